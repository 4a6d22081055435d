// The shown panels of the running commands, their controls, the messages and the journal's calls.
#include "testkit/QARShownPanels.h"

#include <algorithm>
#include <cstddef>
#include <regex>
#include <sstream>

#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/mmui.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// Climbs from the innermost command through its fathers and looks only at each one's direct
// children, so the panel of an inner command wins over that of the command that started it. The
// predicate says what shown means for the toolkit.
template <class Panel, class Shown>
Panel* FindShownPanel(Shown shown) {
  for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
    for (QARCommand* child : command->GetChildren())
      if (auto* panel = dynamic_cast<Panel*>(child); panel && shown(*panel)) return panel;
  return nullptr;
}

// Searches depth first below the command; the command it starts from is not compared itself.
QARVidWidget* FindWidget(QARCommand& from, const std::string& name) {
  for (QARCommand* child : from.GetChildren()) {
    auto* widget = dynamic_cast<QARVidWidget*>(child);
    if (widget && name == widget->GetName()) return widget;
    // Children that are not widgets are entered too, so a widget lying under a plain command is
    // still found.
    if (QARVidWidget* found = FindWidget(*child, name)) return found;
  }
  return nullptr;
}

std::string WithoutAutomationNumbers(const std::string& text) {
  // Only digits right after a letter are replaced: "Pad12" becomes "Pad#", while "Pad.1" and a
  // plain 25 stay as they are. This lets journals be compared whatever numbers the names received.
  return std::regex_replace(text, std::regex("([A-Za-z])[0-9]+"), "$1#");
}

}  // namespace

QARDlgDialog* QARShownClassicPanel() {
  return FindShownPanel<QARDlgDialog>([](QARDlgDialog& panel) { return panel.GetVisibility() == QARDlgShow; });
}

QARVidFraDialog* QARShownWidgetPanel() {
  return FindShownPanel<QARVidFraDialog>([](QARVidFraDialog& panel) { return panel.GetVisibleFlag() != 0; });
}

QARDialog* QARShownClassicControl(const std::string& name) {
  QARDlgDialog* panel = QARShownClassicPanel();
  // Null covers both cases: no classic panel shown, or no control of that name in it.
  return panel ? panel->FindDialog(name.c_str()) : nullptr;
}

QARVidWidget* QARShownWidget(const std::string& name) {
  QARVidFraDialog* panel = QARShownWidgetPanel();
  if (!panel) return nullptr;
  if (QARVidWidget* found = FindWidget(*panel, name)) return found;
  // The applicative widget may have been made elsewhere than in the dialog.
  QARVidWidget* applicative = panel->GetApplicativeWidget();
  if (!applicative) return nullptr;
  // FindWidget skips the widget it starts from, so the applicative widget's own name has to be
  // compared first.
  return name == applicative->GetName() ? applicative : FindWidget(*applicative, name);
}

// Asks only whether the control exists in the shown panel; a hidden widget is present as well.
bool QARShownControlPresent(const QARPanelControl& control, bool widget) {
  return widget ? QARShownWidget(control.widget) != nullptr : QARShownClassicControl(control.classic) != nullptr;
}

bool QARShownControlOffered(const QARPanelControl& control, bool widget) {
  // For a classic control being found is enough; a widget must also have its visible flag set.
  if (!widget) return QARShownClassicControl(control.classic) != nullptr;
  QARVidWidget* shown = QARShownWidget(control.widget);
  return shown && shown->GetVisibleFlag();
}

// In both toolkits a control that is not found counts as not enabled.
bool QARShownControlEnabled(const QARPanelControl& control, bool widget) {
  if (widget) {
    QARVidWidget* shown = QARShownWidget(control.widget);
    return shown && shown->GetEnableFlag();
  }
  QARDialog* dialog = QARShownClassicControl(control.classic);
  return dialog && dialog->GetSensitivity() == QARDlgEnable;
}

bool QARShownControlChecked(const QARPanelControl& button, bool widget) {
  if (widget) {
    auto* shown = QARWidgetControl<QARVidCtlButton>(button.widget);
    return shown && shown->GetCheckState() == QARVidChecked;
  }
  // A classic name may belong to a radio button or a check button, so the radio cast is tried
  // first and the check button answers otherwise. A button that is neither counts as unchecked.
  if (auto* radio = QARClassicControl<QARDlgRadioButton>(button.classic)) return radio->GetState() == QARDlgCheck;
  auto* check = QARClassicControl<QARDlgCheckButton>(button.classic);
  return check && check->GetState() == QARDlgCheck;
}

int QARShownComboLine(const QARPanelControl& combo, bool widget) {
  if (widget) {
    auto* shown = QARWidgetControl<QARVidCtlBaseCombo>(combo.widget);
    // -9 says that the combo was not found, here and in the classic branch.
    return shown ? shown->GetSelectedIndex() : -9;
  }
  auto* shown = QARClassicControl<QARDlgCombo>(combo.classic);
  return shown ? shown->GetSelect() : -9;
}

// An empty field gives 0; -1 means that the field itself was not found.
int QARShownListedCount(const QARPanelControl& field, bool widget) {
  if (widget) {
    auto* list = QARWidgetControl<QARKstVidMultiSelector>(field.widget);
    return list ? list->GetObjectList().Size() : -1;
  }
  auto* list = QARClassicControl<QARZVNUISelectorMulti>(field.classic);
  return list ? list->GetFeatureCount() : -1;
}

bool QARShownOKOffered() {
  // A shown widget panel decides alone; the classic panel is looked at only when there is none.
  if (QARVidFraDialog* panel = QARShownWidgetPanel())
    return panel->HasButton(QARVidButtonOK) && panel->GetButtonEnableFlag(QARVidButtonOK);
  QARDlgDialog* panel = QARShownClassicPanel();
  if (!panel || !panel->HasButton(QARDlgWndBtnOK) || panel->GetButtonSensitivity(QARDlgWndBtnOK) != QARDlgEnable)
    return false;
  // An enabled button is not enough when the panel's father is a panel state command: that
  // command's own OK sensitivity must agree. Other fathers have no say.
  auto* command = dynamic_cast<QARMMUIPanelStateCmd*>(panel->GetFather());
  return !command || command->GetOKSensitivity() == QARDlgEnable;
}

std::vector<std::string> QARShownMessageKeys() { return QARShownMessageKeysSince(0); }

// Taken before an action, this count is the mark to give to QARShownMessageKeysSince afterwards.
size_t QARShownMessageCount() { return QARGetRecords(QARRecordKind::WindowShown).size(); }

std::vector<std::string> QARShownMessageKeysSince(size_t mark) {
  const std::vector<QARRecord> shown = QARGetRecords(QARRecordKind::WindowShown);
  std::vector<std::string> keys;
  // With a mark of 3 and 5 records, those at 3 and 4 are returned. A mark at or past the end gives
  // an empty list.
  for (size_t i = mark; i < shown.size(); ++i) keys.push_back(shown[i].key);
  return keys;
}

// Windows without a key are left out here, whereas QARShownMessageKeys returns an empty string for
// each.
std::vector<std::string> QARShownCatalogKeys() {
  std::vector<std::string> keys;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (!record.key.empty()) keys.push_back(record.key);
  return keys;
}

std::optional<QARRecord> QARShownWindowNamed(const std::string& name) {
  // Later matches overwrite earlier ones, so the most recent window of that name is returned, or
  // nothing if there was none.
  std::optional<QARRecord> found;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (record.subject == name) found = record;
  return found;
}

std::vector<QARRecord> QARShownWindowsNamed(const std::string& name) {
  std::vector<QARRecord> shown;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (record.subject == name) shown.push_back(record);
  return shown;
}

std::vector<std::string> QARJournalCalls(const std::set<std::string>& methods, int first) {
  std::vector<std::string> calls;
  // Journal items are numbered from 1, so first is an item number and the last item is included.
  for (int i = first; i <= QARMacroJournal::GetItemCount(); ++i)
    if (QARCallTrac2* item = QARMacroJournal::GetItem(i); item && methods.count(item->GetMethod()))
      calls.push_back(item->GetMethod());
  return calls;
}

std::string QARJournalLineOf(const std::string& method, int n) {
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  for (int i = 1; i <= QARMacroJournal::GetItemCount(); ++i)
    if (QARCallTrac2* item = QARMacroJournal::GetItem(i); item && item->GetMethod() == method && --n == 0)
      return lines[static_cast<size_t>(i - 1)];
  return {};
}

std::string QARJournalArguments(const std::string& line) {
  // The arguments follow the first blank after the first dot: "Part1.AddPad a, b" gives "a, b". A
  // line without a dot gives npos as the starting point, hence no blank and an empty string.
  const size_t space = line.find(' ', line.find('.'));
  return space == std::string::npos ? std::string() : line.substr(space + 1);
}

std::string QARJournalFirstArgument(const std::string& line) {
  const std::string arguments = QARJournalArguments(line);
  // With no ", " in the text, find gives npos and the whole text is the single argument.
  return arguments.substr(0, arguments.find(", "));
}

// Counts matches as QARJournalLineOf does, but returns the item itself, or null.
QARCallTrac2* QARJournalItemOf(const std::string& method, int n) {
  for (int i = 1; i <= QARMacroJournal::GetItemCount(); ++i)
    if (QARCallTrac2* item = QARMacroJournal::GetItem(i); item && item->GetMethod() == method && --n == 0) return item;
  return nullptr;
}

std::vector<std::string> QARJournalLastLines(size_t count) {
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // The minimum keeps the start inside the list: asking for 10 of 3 lines returns all 3.
  return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

std::string QARJournalSince(size_t mark) {
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  std::string journal;
  for (size_t i = mark; i < lines.size(); ++i) journal += lines[i] + "\n";
  return WithoutAutomationNumbers(journal);
}

std::vector<std::string> QARJournalCallsSince(size_t mark) {
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  std::vector<std::string> calls;
  for (size_t i = mark; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t dot = line.find('.');
    const size_t blank = line.find(' ');
    // A dot before the first blank separates a receiver from its call. "Part1.AddPad Sketch2"
    // becomes "AddPad Sketch#", while in "Offset 1.5" the dot belongs to an argument and the line
    // stays whole.
    const bool received = dot != std::string::npos && (blank == std::string::npos || dot < blank);
    calls.push_back(WithoutAutomationNumbers(received ? line.substr(dot + 1) : line));
  }
  return calls;
}

std::string QARModelFingerprintOfWhatWasMade(QARBaseUnknown* part) {
  std::istringstream lines(QARModelFingerprintWithoutDisplay(part));
  std::string kept;
  size_t skippedIndent = std::string::npos;  // the indent of the dimension being left out
  for (std::string line; std::getline(lines, line);) {
    const size_t indent = line.find_first_not_of(' ');
    // Lines indented deeper than the dimension belong to it and go with it. A blank line has the
    // indent npos, so it is dropped here too.
    if (skippedIndent != std::string::npos && indent > skippedIndent) continue;
    // A line at the same or a smaller indent ends the skipping and is then judged itself, so two
    // dimensions in a row are both left out.
    skippedIndent = line.find(" [DimCst]") != std::string::npos ? indent : std::string::npos;
    if (skippedIndent == std::string::npos) kept += line + "\n";
  }
  return kept;
}

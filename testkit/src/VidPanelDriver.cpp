// Acting on a widget panel's controls and describing them.
#include "testkit/VidPanelDriver.h"

#include <algorithm>
#include <vector>

#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"
#include "qar/vidmodels.h"
#include "qar/widgets.h"
#include "testkit/ControlPaths.h"
#include "testkit/ScriptFailure.h"

namespace {

// What a widget the toolkit refused an action of, without a word, is.
constexpr const char* kRefusedWhenHidden = "hidden or disabled";

// Whether node is panel or lies below it in the command tree.
bool LiesIn(const QARCommand* node, const QARCommand& panel) {
  for (; node; node = node->GetFather())
    if (node == &panel) return true;
  return false;
}

// The widgets made in the dialog, and its applicative widget when it was made elsewhere (once:
// one made in the dialog's tree is found there).
std::vector<QARCommand*> TopWidgets(QARVidFraDialog& panel) {
  std::vector<QARCommand*> top = panel.GetChildren();
  QARVidWidget* applicative = panel.GetApplicativeWidget();
  if (applicative && !LiesIn(applicative, panel)) top.push_back(applicative);
  return top;
}

std::vector<std::string> WidgetLinesOf(const QARVidCtlBaseCombo& combo) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::max(combo.GetLineCount(), 0)));
  for (int i = 0; i < combo.GetLineCount(); ++i) lines.push_back(combo.GetLineText(i).str());
  return lines;
}

std::string Checked(int state) {
  return state == QARVidChecked ? "on" : state == QARVidPartiallyChecked ? "partly" : "off";
}

// The kind and value of a widget as the user sees it; containers have none.
std::string DescribeWidget(QARVidWidget& widget) {
  if (auto* check = dynamic_cast<QARVidCtlCheckBox*>(&widget)) return "check: " + Checked(check->GetCheckState());
  if (auto* radio = dynamic_cast<QARVidCtlRadioButton*>(&widget)) return "radio: " + Checked(radio->GetCheckState());
  if (auto* button = dynamic_cast<QARVidCtlButton*>(&widget)) {
    const std::string label = button->GetLabel().str();
    return label.empty() ? "button" : "button " + Quoted(label);
  }
  if (auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(&widget))
    return "combo: " + Listed(WidgetLinesOf(*combo), {combo->GetSelectedIndex()});
  if (auto* list = dynamic_cast<QARVidCtlListView*>(&widget))
    return "list: " + std::to_string(list->GetRowCount()) + " rows";
  if (auto* editor = dynamic_cast<QARVidCtlEditor*>(&widget)) return "editor: " + Quoted(editor->GetText().str());
  if (auto* parameter = dynamic_cast<QARKstVidParameterFrame*>(&widget))
    return "parameter: " + Quoted(parameter->GetText().str());
  if (auto* label = dynamic_cast<QARVidGPLabel*>(&widget)) return "label " + Quoted(label->GetText().str());
  if (auto* expander = dynamic_cast<QARVidCtlExpander*>(&widget))
    return "expander " + Quoted(expander->GetLabel().str()) +
           (expander->GetExpandedFlag() ? ": expanded" : ": collapsed");
  return {};
}

void PrintWidget(std::ostream& out, QARCommand& node, int depth) {
  auto* widget = dynamic_cast<QARVidWidget*>(&node);
  if (widget) {
    const std::string name = widget->GetName();
    out << std::string(2 * static_cast<size_t>(depth), ' ') << (name.empty() ? "(no name)" : name);
    const std::string value = DescribeWidget(*widget);
    if (!value.empty()) out << " " << value;
    if (!widget->GetEnableFlag()) out << " (disabled)";
    if (!widget->GetVisibleFlag()) out << " (hidden)";
    out << "\n";
  }
  for (QARCommand* child : node.GetChildren()) PrintWidget(out, *child, widget ? depth + 1 : depth);
}

// The named widgets of node and below it, depth first, each with the names of the named widgets it
// lies in.
void CollectWidgetChains(QARCommand& node, ControlChain& parents, std::vector<QARVidWidget*>& widgets,
                         std::vector<ControlChain>& chains) {
  auto* widget = dynamic_cast<QARVidWidget*>(&node);
  const bool named = widget && IsControlName(widget->GetName());
  if (named) {
    parents.push_back(widget->GetName());
    widgets.push_back(widget);
    chains.push_back(parents);
  }
  for (QARCommand* child : node.GetChildren()) CollectWidgetChains(*child, parents, widgets, chains);
  if (named) parents.pop_back();
}

}  // namespace

QARVidFraDialog* VidPanelDriver::FindPanel() {
  for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
    for (QARCommand* child : command->GetChildren())
      if (auto* panel = dynamic_cast<QARVidFraDialog*>(child); panel && panel->GetVisibleFlag()) return panel;
  return nullptr;
}

QARVidFraDialog& VidPanelDriver::Panel() {
  QARVidFraDialog* panel = FindPanel();
  if (!panel) throw ScriptFailure("no widget panel is open");
  return *panel;
}

QARVidWidget& VidPanelDriver::Control(const std::string& name) {
  QARVidFraDialog& panel = Panel();
  ControlChain parents;
  std::vector<QARVidWidget*> widgets;
  std::vector<ControlChain> chains;
  for (QARCommand* top : TopWidgets(panel)) CollectWidgetChains(*top, parents, widgets, chains);
  const std::string none = std::string("widget panel ") + panel.GetName() + " has no widget " + name;
  return *widgets[TheChainNamed(chains, name, none, "widgets")];
}

void VidPanelDriver::Type(const std::string& name, const std::string& text) {
  const Refusal refusal(kRefusedWhenHidden);
  QARVidWidget& widget = Control(name);
  if (auto* parameter = dynamic_cast<QARKstVidParameterFrame*>(&widget)) {
    // A text parameter takes the text as typed, one of those its editor offers when it offers some.
    QARIQvoParm* bound = parameter->GetParameter();
    if (bound && bound->GetMagnitude() == QARParmString) {
      const std::vector<std::string> offered = parameter->GetOfferedTexts();
      if (!offered.empty() && std::find(offered.begin(), offered.end(), text) == offered.end())
        throw ScriptFailure(name + " takes one of " + QuotedNames(offered) + ", not " + text);
      return refusal.Unless(SUCCEEDED(parameter->TypeText(QARUnicodeString(text.c_str()))), name);
    }
    return refusal.Unless(SUCCEEDED(parameter->TypeValue(Number(name, text, bound ? bound->GetUnitSymbol() : ""))),
                          name);
  }
  // The toolkit's own editors are filled by their panels; the user cannot type in them here.
  throw ScriptFailure(name + " takes no typing in the widget toolkit");
}

void VidPanelDriver::Click(const std::string& name) {
  const Refusal refusal(kRefusedWhenHidden);
  QARVidWidget& widget = Control(name);
  if (auto* button = dynamic_cast<QARVidCtlButton*>(&widget)) return refusal.Unless(button->PerformClick(), name);
  if (auto* expander = dynamic_cast<QARVidCtlExpander*>(&widget)) return refusal.Unless(expander->Toggle(), name);
  // A click in a selector's editor makes its field the current one.
  if (auto* selector = dynamic_cast<QARKstVidSelector*>(&widget)) return refusal.Unless(selector->ClickEditor(), name);
  if (auto* list = dynamic_cast<QARKstVidMultiSelector*>(&widget)) return refusal.Unless(list->ClickEditor(), name);
  throw ScriptFailure(name + " is not a button");
}

void VidPanelDriver::Check(const std::string& name, bool on) {
  const Refusal refusal(kRefusedWhenHidden);
  QARVidWidget& widget = Control(name);
  auto* button = dynamic_cast<QARVidCtlButton*>(&widget);
  if (!dynamic_cast<QARVidCtlCheckBox*>(&widget) && !dynamic_cast<QARVidCtlRadioButton*>(&widget))
    throw ScriptFailure(name + " is not a check box");
  if (!on && dynamic_cast<QARVidCtlRadioButton*>(&widget))
    throw ScriptFailure(name + " is a radio button: check another one of its group");
  if ((button->GetCheckState() == QARVidChecked) != on) refusal.Unless(button->PerformClick(), name);
}

void VidPanelDriver::Select(const std::string& name, const std::string& line) {
  const Refusal refusal(kRefusedWhenHidden);
  QARVidWidget& widget = Control(name);
  if (auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(&widget))
    return refusal.Unless(combo->SelectLine(LineNamed(WidgetLinesOf(*combo), line, name)), name);
  // The rows of a list view show data blocks, not texts: they are named by number.
  if (auto* list = dynamic_cast<QARVidCtlListView*>(&widget)) {
    const std::vector<std::string> rows(static_cast<size_t>(list->GetRowCount()));
    return refusal.Unless(list->SelectRows({LineNamed(rows, line, name)}), name);
  }
  // A row of a generic table is picked by a click in its first selector cell, else its first cell.
  if (auto* table = dynamic_cast<QARKstVidGenericTable*>(&widget); table && table->GetNumberOfColumns() > 0) {
    const std::vector<std::string> rows(static_cast<size_t>(table->GetNumberOfRows()));
    const int row = LineNamed(rows, line, name) + 1;
    int column = 1;
    for (int c = 1; c <= table->GetNumberOfColumns(); ++c)
      if (table->GetColumnKind(c) == QARKstVidGenericTable::SelectorColumn) {
        column = c;
        break;
      }
    return refusal.Unless(table->ClickCell(row, table->GetColumnProperty(column)), name);
  }
  throw ScriptFailure(name + " has no lines to select");
}

void VidPanelDriver::Press(Button button) {
  QARVidFraDialog& panel = Panel();
  // The widget dialog's Preview button is its Apply; a dialog without Cancel is left by Close.
  bool pressed = false;
  if (button == Button::OK) pressed = panel.PressOK();
  if (button == Button::Apply) pressed = panel.PressPreview();
  if (button == Button::Cancel)
    pressed = panel.HasButton(QARVidButtonCancel) ? panel.PressCancel() : panel.PressClose();
  if (!pressed)
    throw ScriptFailure(std::string("the ") + ButtonName(button) + " button of widget panel " + panel.GetName() +
                        " is missing, hidden or disabled");
}

void VidPanelDriver::Print(std::ostream& out) {
  QARVidFraDialog* panel = FindPanel();
  if (!panel) {
    out << "panel: none\n";
    return;
  }
  out << "panel: " << panel->GetName() << " " << Quoted(panel->GetTitle().str()) << " (widgets)\n  buttons:";
  const std::pair<int, const char*> buttons[] = {{QARVidButtonOK, "OK"},
                                                 {QARVidButtonPreview, "Preview"},
                                                 {QARVidButtonCancel, "Cancel"},
                                                 {QARVidButtonClose, "Close"}};
  for (const auto& [bit, label] : buttons)
    if (panel->HasButton(bit)) out << " " << label << (panel->GetButtonEnableFlag(bit) ? "" : "(disabled)");
  out << "\n";
  for (QARCommand* top : TopWidgets(*panel)) PrintWidget(out, *top, 1);
}

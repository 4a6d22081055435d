// Acting on a classic panel's controls and describing them.
#include "testkit/ClassicPanelDriver.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"
#include "testkit/ControlPaths.h"
#include "testkit/ScriptFailure.h"

namespace {

// What a control the toolkit refused an action of, without a word, is.
constexpr const char* kRefusedWhenInsensitive = "insensitive";

// Entry i is line i of the control, so a position found in the result can be handed back to
// SelectLine. Multi-column lists take the overload below, which the compiler prefers to this
// template.
template <class List>
std::vector<std::string> LinesOf(const List& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetLineCount(); ++i) {
    QARUnicodeString line;
    list.GetLine(line, i);
    lines.push_back(line.str());
  }
  return lines;
}

// A line of a multi-column list reads as the print shows it: its items joined by " | ".
std::vector<std::string> LinesOf(const QARDlgMultiList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetLineCount(); ++i) {
    std::string line;
    for (int column = 0; column < list.GetColumnCount(); ++column)
      line += (column ? " | " : "") + list.GetColumnItem(column, i).str();
    lines.push_back(line);
  }
  return lines;
}

// The array is sized by the control's own count before it is filled. With nothing selected it is
// empty, and Listed then marks no line.
template <class List>
std::vector<int> SelectedOf(const List& list) {
  std::vector<int> selected(static_cast<size_t>(list.GetSelectCount()));
  list.GetSelect(selected.data(), static_cast<int>(selected.size()));
  return selected;
}

// Any state other than QARDlgCheck reads as "off".
std::string OnOff(int state) { return state == QARDlgCheck ? "on" : "off"; }

// The kind and value of a control as the user sees it; frames and windows have none.
std::string Describe(QARDialog& control) {
  // The first cast that fits decides, so a class derived from another one in this chain has to be
  // tested before its base.
  if (auto* editor = dynamic_cast<QARDlgEditor*>(&control)) return "editor: " + Quoted(editor->GetText().str());
  if (auto* spinner = dynamic_cast<QARDlgSpinner*>(&control)) {
    // Default stream formatting drops trailing zeros and keeps six significant digits: 10.0 prints
    // as 10 and 2.5 as 2.5.
    std::ostringstream value;
    value << spinner->GetValue();
    return "spinner: " + value.str();
  }
  // The selected index is passed as a list of one; an index that is no line of the combo leaves
  // every line unmarked.
  if (auto* combo = dynamic_cast<QARDlgCombo*>(&control))
    return "combo: " + Listed(LinesOf(*combo), {combo->GetSelect()});
  if (auto* list = dynamic_cast<QARDlgSelectorList*>(&control))
    return "list: " + Listed(LinesOf(*list), SelectedOf(*list));
  if (auto* multi = dynamic_cast<QARDlgMultiList*>(&control))
    return "list: " + Listed(LinesOf(*multi), SelectedOf(*multi));
  if (auto* check = dynamic_cast<QARDlgCheckButton*>(&control)) return "check: " + OnOff(check->GetState());
  if (auto* radio = dynamic_cast<QARDlgRadioButton*>(&control)) return "radio: " + OnOff(radio->GetState());
  if (dynamic_cast<QARDlgPushButton*>(&control)) return "button";
  if (dynamic_cast<QARDlgLabel*>(&control)) return "label";
  if (auto* tabs = dynamic_cast<QARDlgTabContainer*>(&control)) {
    QARDlgTabPage* page = tabs->GetSelectedPage();
    return std::string("tabs: ") + (page ? page->GetName() : "none");
  }
  // A window only groups its controls; another control shows its class.
  if (auto* parameter = dynamic_cast<QARQvoParamFrame*>(&control))
    return "parameter: " + Quoted(parameter->GetShownValue().str());
  // The empty text makes PrintControl leave the value out.
  if (dynamic_cast<QARDlgWindow*>(&control)) return {};
  return control.IsA();
}

void PrintControl(std::ostream& out, QARDialog& control, int depth) {
  const std::string name = control.GetName();
  out << std::string(2 * static_cast<size_t>(depth), ' ') << (name.empty() ? "(no name)" : name);
  if (!control.GetTitle().str().empty()) out << " " << Quoted(control.GetTitle().str());
  const std::string value = Describe(control);
  if (!value.empty()) out << " " << value;
  if (control.GetSensitivity() == QARDlgDisable) out << " (insensitive)";
  out << "\n";
  for (QARDialog* child : control.GetDialogChildren()) PrintControl(out, *child, depth + 1);
}

// The named controls below control, depth first, each with the names of the named controls it lies in.
void CollectChains(QARDialog& control, ControlChain& frames, std::vector<QARDialog*>& controls,
                   std::vector<ControlChain>& chains) {
  for (QARDialog* child : control.GetDialogChildren()) {
    const std::string name = child->GetName();
    const bool named = IsControlName(name);
    if (named) {
      frames.push_back(name);
      // controls and chains grow together, so one index serves for both; Control relies on this.
      controls.push_back(child);
      chains.push_back(frames);
    }
    // Unnamed controls are searched too but add no step: a control Length in an unnamed frame
    // inside Frame gets the chain Frame, Length.
    CollectChains(*child, frames, controls, chains);
    // Undoes the push above, so the next sibling starts from the same frames.
    if (named) frames.pop_back();
  }
}

// A missing parameter gives an empty unit, which Number takes as a field without one.
std::string UnitOf(QARIQvoParm* parameter) { return parameter ? parameter->GetUnitSymbol() : ""; }

}  // namespace

// Goes from the innermost command outwards, so the panel of a nested command is found before that
// of the command that started it. Hidden panels are passed over, and the answer is null when none
// is shown.
QARDlgDialog* ClassicPanelDriver::FindPanel() {
  for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
    for (QARCommand* child : command->GetChildren())
      if (auto* panel = dynamic_cast<QARDlgDialog*>(child); panel && panel->GetVisibility() == QARDlgShow) return panel;
  return nullptr;
}

// Looks the panel up again on each call and keeps no pointer, since any action may close it or
// open another.
QARDlgDialog& ClassicPanelDriver::Panel() {
  QARDlgDialog* panel = FindPanel();
  if (!panel) throw ScriptFailure("no panel is open");
  return *panel;
}

// Finds a control by its path in the panel open now. The chains are collected afresh each time, so
// controls added or removed by an earlier action are taken into account.
QARDialog& ClassicPanelDriver::Control(const std::string& name) {
  QARDlgDialog& panel = Panel();
  // "Frame/" is the control without a name in that frame.
  const bool unnamed = name.size() > 1 && name.back() == '/';
  // "Frame/" is looked up as "Frame" and its child with the empty name is taken further down. A
  // lone "/" is too short to count as this form.
  const std::string path = unnamed ? name.substr(0, name.size() - 1) : name;
  ControlChain frames;
  std::vector<QARDialog*> controls;
  std::vector<ControlChain> chains;
  CollectChains(panel, frames, controls, chains);
  const std::string none = std::string("panel ") + panel.GetName() + " has no control " + name;
  // TheChainNamed throws when no chain or several fit, so the index is valid whenever it returns.
  QARDialog* control = controls[TheChainNamed(chains, path, none, "controls")];
  if (unnamed) control = control->FindDialog("");
  if (!control) throw ScriptFailure(none);
  return *control;
}

void ClassicPanelDriver::Type(const std::string& name, const std::string& text) {
  // Has to be made before the action: it counts the message windows open so far, and Unless
  // compares with that count to tell a refusal with a message from a silent one.
  const Refusal refusal(kRefusedWhenInsensitive);
  QARDialog& control = Control(name);
  if (auto* editor = dynamic_cast<QARDlgEditor*>(&control)) return refusal.Unless(editor->Type(text.c_str()), name);
  if (auto* spinner = dynamic_cast<QARDlgSpinner*>(&control))
    return refusal.Unless(spinner->TypeValue(Number(name, text)), name);
  // A parameter accepts its value with or without its unit, for instance "12mm" or "12" when the
  // unit is mm; the spinner above takes a bare number.
  if (auto* parameter = dynamic_cast<QARQvoParamFrame*>(&control))
    return refusal.Unless(parameter->TypeValue(Number(name, text, UnitOf(parameter->GetParameter().get()))), name);
  throw ScriptFailure(name + " is not a text field");
}

void ClassicPanelDriver::Click(const std::string& name) {
  const Refusal refusal(kRefusedWhenInsensitive);
  QARDialog& control = Control(name);
  // Each kind of control has its own way of being clicked; the first cast that fits is used and
  // its answer goes to Unless, which throws if it was refused.
  if (auto* button = dynamic_cast<QARDlgPushButton*>(&control)) return refusal.Unless(button->Push(), name);
  if (auto* check = dynamic_cast<QARDlgCheckButton*>(&control)) return refusal.Unless(check->Click(), name);
  if (auto* radio = dynamic_cast<QARDlgRadioButton*>(&control)) return refusal.Unless(radio->Click(), name);
  // A selector field is clicked to make it the current field.
  if (auto* field = dynamic_cast<QARZVNUISelector*>(&control)) return refusal.Unless(field->Click(), name);
  // An item of a panel's contextual menu is chosen.
  if (auto* item = dynamic_cast<QARDlgPushItem*>(&control)) return refusal.Unless(item->Choose(), name);
  // A multi-column list is double-clicked on its first selected line (on no line without one).
  if (auto* multi = dynamic_cast<QARDlgMultiList*>(&control)) {
    const std::vector<int> selected = SelectedOf(*multi);
    return refusal.Unless(multi->ActivateLine(selected.empty() ? -1 : selected.front()), name);
  }
  throw ScriptFailure(name + " is not a button");
}

void ClassicPanelDriver::Check(const std::string& name, bool on) {
  const Refusal refusal(kRefusedWhenInsensitive);
  QARDialog& control = Control(name);
  const int wanted = on ? QARDlgCheck : QARDlgUncheck;
  if (auto* check = dynamic_cast<QARDlgCheckButton*>(&control)) {
    // A click changes the state, so it is made only when the state is not the wanted one. A button
    // already right passes without a click, even if it is insensitive.
    if (check->GetState() != wanted) refusal.Unless(check->Click(), name);
    return;
  }
  if (auto* radio = dynamic_cast<QARDlgRadioButton*>(&control)) {
    // Thrown whatever the current state is, so asking for "off" fails even on a radio button that
    // is off already.
    if (!on) throw ScriptFailure(name + " is a radio button: check another one of its group");
    if (radio->GetState() != wanted) refusal.Unless(radio->Click(), name);
    return;
  }
  throw ScriptFailure(name + " is not a check button");
}

void ClassicPanelDriver::Select(const std::string& name, const std::string& line) {
  const Refusal refusal(kRefusedWhenInsensitive);
  QARDialog& control = Control(name);
  // LineNamed turns the written line into an index, by text or by number, and throws before
  // anything is selected if there is none.
  if (auto* combo = dynamic_cast<QARDlgCombo*>(&control))
    return refusal.Unless(combo->SelectLine(LineNamed(LinesOf(*combo), line, name)), name);
  if (auto* list = dynamic_cast<QARDlgSelectorList*>(&control))
    return refusal.Unless(list->SelectLine(LineNamed(LinesOf(*list), line, name)), name);
  if (auto* multi = dynamic_cast<QARDlgMultiList*>(&control))
    return refusal.Unless(multi->SelectLine(LineNamed(LinesOf(*multi), line, name)), name);
  if (auto* tabs = dynamic_cast<QARDlgTabContainer*>(&control)) {
    // Pages are found by control name, not by title or number. The cast also turns down a child
    // that is not a page.
    auto* page = dynamic_cast<QARDlgTabPage*>(tabs->FindDialog(line.c_str()));
    if (!page) throw ScriptFailure(name + " has no page " + line);
    return refusal.Unless(tabs->SelectPage(page), name);
  }
  throw ScriptFailure(name + " has no lines to select");
}

void ClassicPanelDriver::Press(Button button) {
  QARDlgDialog& panel = Panel();
  // Apply tries the Preview button when PushApply gives false, so a script can use one word for
  // panels that have either. The failure message still says Apply.
  const bool pressed = button == Button::OK      ? panel.PushOK()
                       : button == Button::Apply ? panel.PushApply() || panel.PushPreview()
                                                 : panel.PushCancel();
  if (!pressed)
    throw ScriptFailure(std::string("the ") + ButtonName(button) + " button of panel " + panel.GetName() +
                        " is missing or insensitive");
}

void ClassicPanelDriver::Print(std::ostream& out) {
  // Uses FindPanel rather than Panel, because having no panel is a result to print here and not a
  // failure.
  QARDlgDialog* panel = FindPanel();
  if (!panel) {
    out << "panel: none\n";
    return;
  }
  out << "panel: " << panel->GetName() << " " << Quoted(panel->GetTitle().str()) << "\n  buttons:";
  const std::pair<QARDlgStyle, const char*> buttons[] = {
      {QARDlgWndBtnOK, "OK"},         {QARDlgWndBtnApply, "Apply"}, {QARDlgWndBtnPreview, "Preview"},
      {QARDlgWndBtnCancel, "Cancel"}, {QARDlgWndBtnClose, "Close"}, {QARDlgWndBtnHelp, "Help"},
  };
  // The order of the table fixes the order in the print; buttons the panel lacks are left out.
  for (const auto& [bit, label] : buttons)
    if (panel->HasButton(bit))
      out << " " << label << (panel->GetButtonSensitivity(bit) == QARDlgDisable ? "(insensitive)" : "");
  out << "\n";
  // Children start at depth 1, under the panel's own line.
  for (QARDialog* child : panel->GetDialogChildren()) PrintControl(out, *child, 1);
}

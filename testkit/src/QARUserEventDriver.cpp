// The random user: each step looks at what runs now (the selector's commands, their current
// states, their open panels) and does one thing a user or the host could do at that moment.
#include "testkit/QARUserEventDriver.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>

#include "qar/agents.h"
#include "qar/ccp.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/handles.h"
#include "qar/indication.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/manipulators.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "qar/updateui.h"
#include "qar/vidcontrols.h"
#include "qar/vidmodels.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

uint32_t QARDecisionTape::Choose(uint32_t count) {
  uint32_t value;
  if (replaying_) {
    value = next_ < replay_.size() ? replay_[next_++] : 0;
  } else {
    value = static_cast<uint32_t>(generator_());
  }
  recorded_.push_back(value);
  return value % count;
}

namespace {

// What dynamic_cast<T*> gives for the object: the user's look at the panels casts every control
// under the running commands to a dozen classes at every step, and a dynamic cast compares the
// names of the classes on the way (they are shared between libraries), most of a robustness
// sequence's time. Its result depends only on the object's class and on where the pointer lies in
// the object, so each is cast once and its offset kept.
template <class Pointer, class From>
Pointer ClassCast(From* object) {
  if (!object) return nullptr;
  struct Key {
    const std::type_info* type;
    std::ptrdiff_t at;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const void*>()(key.type) ^ static_cast<size_t>(key.at); }
  };
  static std::unordered_map<Key, std::optional<std::ptrdiff_t>, KeyHash> offsets;
  const char* const here = reinterpret_cast<const char*>(object);
  const Key key{&typeid(*object), here - static_cast<const char*>(dynamic_cast<const void*>(object))};
  auto [known, added] = offsets.try_emplace(key);
  if (added)
    if (Pointer cast = dynamic_cast<Pointer>(object)) known->second = reinterpret_cast<const char*>(cast) - here;
  return known->second ? reinterpret_cast<Pointer>(const_cast<char*>(here + *known->second)) : nullptr;
}

// The state commands of the running chain, outermost first: each running command, then the
// command running in its current state, and so on down.
std::vector<QARStateCommand*> RunningStateCommands() {
  std::vector<QARStateCommand*> chain;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) {
    for (int guard = 0; running && guard < 32; ++guard) {
      auto* state = ClassCast<QARStateCommand*>(running);
      if (!state) break;
      chain.push_back(state);
      QARCommand* inner = nullptr;
      if (QARDialogState* current = state->GetCurrentState())
        for (QARDialogAgent* agent : current->GetDialogAgents())
          if (ClassCast<QARStateCommand*>(agent)) inner = agent;
      running = inner;
    }
  }
  return chain;
}

bool IsInTree(const QARCommand* command, const QARCommand* wanted, int depth = 0) {
  if (command == wanted) return true;
  if (depth > 32) return false;
  for (const QARCommand* child : command->GetChildren())
    if (IsInTree(child, wanted, depth + 1)) return true;
  return false;
}

// Whether command is one of the running commands or lies under one of them.
bool IsLiveCommand(const QARCommand* command) {
  for (const QARCommand* running : QARCommandSelector::Get().GetRunningCommands())
    if (IsInTree(running, command)) return true;
  return false;
}

// The objects of class T under the running commands, at any depth.
template <class T>
void CollectUnder(QARCommand* command, std::vector<T*>& found, int depth = 0) {
  if (!command || depth > 32) return;
  if (auto* wanted = ClassCast<T*>(command)) found.push_back(wanted);
  for (QARCommand* child : command->GetChildren()) CollectUnder(child, found, depth + 1);
}
template <class T>
std::vector<T*> OpenUnderRunningCommands() {
  std::vector<T*> found;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) CollectUnder(running, found);
  return found;
}

// Whether a control lies in a window the host does not show: the panel of a command that a
// command started over it hid, a sub-panel not opened yet. A user acts on none of its controls.
bool IsInHiddenWindow(QARDialog* dialog) {
  for (QARDialog* at = dialog; at; at = at->GetDialogParent())
    if (ClassCast<QARDlgDialog*>(at) && at->GetVisibility() != QARDlgShow) return true;
  return false;
}

// Every window and control open under the running commands.
std::vector<QARDialog*> OpenDialogs() { return OpenUnderRunningCommands<QARDialog>(); }

// The same, those of the windows not shown left out: what the user sees.
std::vector<QARDialog*> ShownDialogs() {
  std::vector<QARDialog*> dialogs = OpenDialogs();
  std::erase_if(dialogs, IsInHiddenWindow);
  return dialogs;
}

// The class of the state command nearest above each window and control open under the running
// commands: the command whose panel it is, whichever command started that one.
void CollectPanelOwners(QARCommand* command, const char* owner, std::map<const QARCommand*, std::string>& owners,
                        int depth = 0) {
  if (!command || depth > 32) return;
  if (ClassCast<QARDialog*>(command) || ClassCast<QARVidWidget*>(command))
    owners.emplace(command, owner);
  else if (ClassCast<QARStateCommand*>(command))
    owner = command->IsA();
  for (QARCommand* child : command->GetChildren()) CollectPanelOwners(child, owner, owners, depth + 1);
}
std::map<const QARCommand*, std::string> OpenPanelOwners() {
  std::map<const QARCommand*, std::string> owners;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) CollectPanelOwners(running, "", owners);
  return owners;
}

// What users type into number fields, the hostile values included, by families: a draw chooses
// a family, and the same draw then gives the family's member. The huge values come with the
// largest number and those just past the host's ranges: the model's size, an angle's domain, an
// integer's type. Each family but the first hostile ones is marked by what it plays (an ordinary
// value in range, a tiny one, infinity, a formula).
template <class Value>
struct TypedFamily {
  std::vector<Value> members;
  const char* mark;
};
template <class Value>
const Value& TypedFrom(const std::vector<TypedFamily<Value>>& families, QARDecisionTape& tape, QARUserStep& step) {
  const auto count = static_cast<uint32_t>(families.size());
  const TypedFamily<Value>& family = families[tape.Choose(count)];
  if (family.mark) step.marks.emplace_back(family.mark);
  return family.members[(tape.Recorded().back() / count) % family.members.size()];
}

constexpr const char* kInRange = "typed in range";
constexpr const char* kTiny = "typed tiny";
constexpr const char* kInfinity = "typed infinity";

const std::string& TypedText(QARDecisionTape& tape, QARUserStep& step) {
  static const std::vector<TypedFamily<std::string>> texts = {
      {{"0"}, nullptr},
      {{"-1"}, nullptr},
      {{"10"}, nullptr},
      {{"1e300", "1e308"}, nullptr},
      {{"-1e300", "-1e308"}, nullptr},
      {{"nan"}, nullptr},
      {{""}, nullptr},
      {{"abc"}, nullptr},
      {{"25.5mm"}, nullptr},
      {{"5", "2.5", "12mm", "30deg", "1.5"}, kInRange},
      {{"1e-9", "0.0001mm", "1e-300"}, kTiny},
      {{"inf", "-inf", "1e999"}, kInfinity},
      {{"=10+5", "=2*Pad.1\\FirstLimit\\Length", "10mm+5mm"}, "typed formula"}};
  return TypedFrom(texts, tape, step);
}

double TypedValue(QARDecisionTape& tape, QARUserStep& step) {
  static const std::vector<TypedFamily<double>> values = {
      {{0.0}, nullptr},
      {{-1.0}, nullptr},
      {{10.0}, nullptr},
      {{1e300, 1e308, 1.5 * kQARModelSize, kQARAngleDomain + 40.0, 3e9}, nullptr},
      {{-1e300, -1e308, -1.5 * kQARModelSize, -kQARAngleDomain - 40.0, -3e9}, nullptr},
      {{std::numeric_limits<double>::quiet_NaN()}, nullptr},
      {{5.0, 2.5, 12.0, 30.0, 1.5}, kInRange},
      {{1e-9, 1e-4, 1e-300}, kTiny},
      {{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}, kInfinity}};
  return TypedFrom(values, tape, step);
}

// Whether a control lies on a page of a tab container that is not shown.
bool IsOnHiddenPage(QARDialog* dialog) {
  for (QARDialog* at = dialog; at; at = at->GetDialogParent()) {
    auto* page = ClassCast<QARDlgTabPage*>(at);
    auto* tabs = page ? ClassCast<QARDlgTabContainer*>(page->GetDialogParent()) : nullptr;
    if (!tabs) continue;
    QARDlgTabPage* shown = tabs->GetSelectedPage();
    if (!shown)
      for (QARDialog* child : tabs->GetDialogChildren())
        if ((shown = ClassCast<QARDlgTabPage*>(child))) break;
    if (shown != page) return true;
  }
  return false;
}

// What a user can act on in a classic panel: sensitive controls that take an action (labels and
// frames take none; a parameter frame is an editor).
bool IsActionableControl(QARDialog* dialog) {
  if (dialog->GetSensitivity() != QARDlgEnable) return false;
  return ClassCast<QARDlgEditor*>(dialog) || ClassCast<QARDlgSpinner*>(dialog) || ClassCast<QARDlgCombo*>(dialog) ||
         ClassCast<QARDlgCheckButton*>(dialog) || ClassCast<QARDlgRadioButton*>(dialog) ||
         ClassCast<QARDlgPushButton*>(dialog) || ClassCast<QARDlgDialog*>(dialog) ||
         ClassCast<QARQvoParamFrame*>(dialog) || ClassCast<QARDlgSelectorList*>(dialog) ||
         ClassCast<QARDlgMultiList*>(dialog) || ClassCast<QARDlgTabContainer*>(dialog) ||
         ClassCast<QARZVNUISelectorMulti*>(dialog);
}

// The actionable controls of the open panels, those on the pages not shown left out: a user sees
// only the page the tab container shows.
std::vector<QARDialog*> ActionableControls(const std::vector<QARDialog*>& open, int* hidden = nullptr) {
  std::vector<QARDialog*> dialogs = open;
  std::erase_if(dialogs, [](QARDialog* d) { return !IsActionableControl(d); });
  const size_t actionable = dialogs.size();
  std::erase_if(dialogs, IsOnHiddenPage);
  if (hidden) *hidden = static_cast<int>(actionable - dialogs.size());
  return dialogs;
}

// The same in a widget panel: enabled widgets that take an action.
std::vector<QARVidWidget*> ActionableWidgets() {
  std::vector<QARVidWidget*> widgets = OpenUnderRunningCommands<QARVidWidget>();
  std::erase_if(widgets, [](QARVidWidget* w) {
    return !w->GetEnableFlag() || (!ClassCast<QARVidCtlButton*>(w) && !ClassCast<QARVidCtlBaseCombo*>(w) &&
                                   !ClassCast<QARVidCtlExpander*>(w) && !ClassCast<QARKstVidParameterFrame*>(w) &&
                                   !ClassCast<QARKstVidSelectorBase*>(w) && !ClassCast<QARVidFraDialog*>(w) &&
                                   !ClassCast<QARVidCtlListView*>(w));
  });
  return widgets;
}

// Whether an agent of a running state takes picks.
bool AnAgentTakesPicks() {
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents())
        if (ClassCast<QARPathElementAgent*>(agent)) return true;
  return false;
}

// Whether an indication agent of a running state waits for a double click in the view.
bool ADoubleClickIsAwaited() {
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents())
        if (ClassCast<QARIndicationAgent*>(agent) && (agent->GetBehavior() & QARAgentBhvDoubleClick) &&
            !agent->IsOutputSet())
          return true;
  return false;
}

// The profiles of the part's features that a command can be run on.
std::vector<QARSpecObject*> EditableProfiles(QARSpecObject* object) {
  std::vector<QARSpecObject*> found;
  std::vector<QARSpecObject*> pending = {object};
  while (!pending.empty()) {
    QARSpecObject* next = pending.back();
    pending.pop_back();
    if (next->IsSubTypeOf("Profile") && QARIZVNRunCommand_var(next)) found.push_back(next);
    for (const auto& child : next->GetChildren()) pending.push_back(child.get());
  }
  return found;
}

// Every selection line of a list, or one past them.
template <class List>
int AnyLine(List* list, QARDecisionTape& tape) {
  return static_cast<int>(tape.Choose(static_cast<uint32_t>(list->GetLineCount() + 1)));
}

// The editions the edit agents of the running commands' states have open (the sketcher on a
// sketch, say), during which the commands that started them wait.
std::vector<QAREditAgent*> OpenEditions() {
  std::vector<QAREditAgent*> editions;
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents())
        if (auto* edition = ClassCast<QAREditAgent*>(agent); edition && edition->IsEditing())
          editions.push_back(edition);
  return editions;
}

QARUserStep Idle(const std::string& kind, const std::string& text) { return {kind, text, "", "", true, "", {}}; }
QARUserStep Done(const std::string& kind, const std::string& text, const std::string& control = "") {
  return {kind, text, "", control, false, "", {}};
}
QARUserStep Fault(const std::string& fault, const std::string& text) {
  return {"fault", text, fault, "", false, "", {}};
}
// The answer the user gives to the next question.
QARUserStep Answered(bool yes) {
  const std::string answer = yes ? "Yes" : "No";
  QARUserStep step = Fault("question answered " + answer, "fault: the next question is answered " + answer);
  step.marks.push_back("question answered " + answer);
  return step;
}

// The notification a standard button of a dialog box sends its command.
std::string ButtonNotification(QARDlgStyle button) {
  if (button == QARDlgWndBtnOK) return "QARDlgDiaOKNotification";
  if (button == QARDlgWndBtnCancel) return "QARDlgDiaCANCELNotification";
  if (button == QARDlgWndBtnClose) return "QARDlgDiaCLOSENotification";
  if (button == QARDlgWndBtnHelp) return "QARDlgDiaHELPNotification";
  if (button == QARDlgWndBtnApply) return "QARDlgDiaAPPLYNotification";
  if (button == QARDlgWndBtnPreview) return "QARDlgDiaPREVIEWNotification";
  return "QARDlgWindCloseNotification";  // the window closed from its frame
}

// Whether a feature of the part refers to feature: a cut or a delete of it would leave that
// reference dangling, which the host's edit menu resolves with the user first.
bool IsReferenced(QARSpecObject* object, const QARSpecObject* feature) {
  auto refers = [feature](const QARBaseUnknown_var& value) { return QARSpecObject::From(value.get()) == feature; };
  for (const auto& [key, value] : object->GetOwnAttributes()) {
    if (const auto* single = std::get_if<QARBaseUnknown_var>(&value); single && refers(*single)) return true;
    if (const auto* list = std::get_if<QARSpecObjectList>(&value);
        list && std::any_of(list->begin(), list->end(), refers))
      return true;
  }
  return std::any_of(object->GetChildren().begin(), object->GetChildren().end(),
                     [feature](const auto& child) { return IsReferenced(child.get(), feature); });
}

// A pick's description names an edge chain after this.
constexpr const char* kChain = ":chain";
bool IsChain(const std::string& what) { return what.find(kChain) != std::string::npos; }

template <class... Controls>
bool IsOneOf(QARCommand* command) {
  return (... || (ClassCast<Controls*>(command) != nullptr));
}

// Whether a window, control or agent under a command sends notifications of a class: the dialog
// toolkit's come from the controls that send them (a button its press, a dialog box its standard
// buttons), the library's from its panels, widgets and agents.
bool Sends(QARCommand* sender, const std::string& className) {
  static const std::map<std::string, bool (*)(QARCommand*)> toolkit = {
      {"QARDlgPushBActivateNotification", &IsOneOf<QARDlgPushButton>},
      {"QARDlgChkBModifyNotification", &IsOneOf<QARDlgCheckButton>},
      {"QARDlgRadBModifyNotification", &IsOneOf<QARDlgRadioButton>},
      {"QARDlgComboSelectNotification", &IsOneOf<QARDlgCombo>},
      {"QARDlgEditModifyNotification", &IsOneOf<QARDlgEditor, QARQvoParamFrame, QARDlgSpinner>},
      {"QARDlgSpinnerModifyNotification", &IsOneOf<QARDlgSpinner>},
      {"QARDlgListSelectNotification", &IsOneOf<QARDlgSelectorList, QARDlgMultiList>},
      {"QARDlgListClickNotification", &IsOneOf<QARDlgSelectorList, QARDlgMultiList, QARZVNUISelector>},
      {"QARDlgTabSelectNotification", &IsOneOf<QARDlgTabContainer>},
      {"QARDlgDiaOKNotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgDiaAPPLYNotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgDiaCANCELNotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgDiaHELPNotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgDiaPREVIEWNotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgDiaCLOSENotification", &IsOneOf<QARDlgDialog>},
      {"QARDlgWindCloseNotification", &IsOneOf<QARDlgDialog>},
  };
  if (auto it = toolkit.find(className); it != toolkit.end()) return it->second(sender);
  return IsOneOf<QARDlgDialog, QARVidWidget, QARDialogAgent>(sender) && !ClassCast<QARManipulator*>(sender);
}

// The manipulators of the object agents under the running commands that the view shows (those
// associated with a representation).
std::vector<QARManipulator*> ShownManipulators() {
  std::vector<QARManipulator*> manipulators = OpenUnderRunningCommands<QARManipulator>();
  std::erase_if(manipulators, [](QARManipulator* m) { return !m->GetAssociatedRep(); });
  return manipulators;
}

// The dimensions of the part (the dimension constraints its dimension provider made).
void CollectDimensions(QARSpecObject* object, std::vector<QARSpecObject*>& found) {
  if (object->IsSubTypeOf("DimCst")) found.push_back(object);
  for (const auto& child : object->GetChildren()) CollectDimensions(child.get(), found);
}

// A field of an open panel with the items of its contextual menu, as the user reads them.
struct FieldMenu {
  QARCommand* field;
  std::vector<std::string> items;
};
std::vector<FieldMenu> FieldMenus(const std::vector<QARDialog*>& dialogs, const std::vector<QARVidWidget*>& widgets) {
  std::vector<FieldMenu> menus;
  auto add = [&menus](QARCommand* field, std::vector<std::string> items) {
    if (!items.empty()) menus.push_back({field, std::move(items)});
  };
  auto itemsOf = [](const QARGuiContextualMenuData& menu) {
    std::vector<std::string> items;
    for (const auto& [category, item] : menu.GetItems()) items.push_back(item);
    return items;
  };
  for (QARVidWidget* widget : widgets)
    if (auto* selector = ClassCast<QARKstVidSelectorBase*>(widget))
      add(selector, itemsOf(selector->GetContextualMenu()));
  for (QARDialog* dialog : dialogs) {
    if (dialog->GetSensitivity() != QARDlgEnable || IsOnHiddenPage(dialog)) continue;
    if (auto* list = ClassCast<QARDlgSelectorList*>(dialog)) add(list, itemsOf(list->GetContextualMenu()));
    if (auto* field = ClassCast<QARZVNUISelector*>(dialog)) {
      std::vector<std::string> items;
      for (const auto& [item, category] : field->GetContextualItems()) items.push_back(item);
      if (auto* list = ClassCast<QARZVNUISelectorList*>(field))
        items.insert(items.end(), list->GetContextualMenu().begin(), list->GetContextualMenu().end());
      add(field, std::move(items));
    }
  }
  return menus;
}

// What the host does when the user chooses one of its own items in a field's menu: the default
// selection, and the removal of what the field holds. Its other items start creation commands of
// the host (points, lines, planes, extrapolations), which the platform does not play: false.
bool ChooseHostItem(QARCommand* field, const std::string& item) {
  if (item == "QARZVNDefaultSelMenu" || item == "QARZVNForceDefaultSelMenu")
    if (auto* selector = ClassCast<QARKstVidSelector*>(field)) return selector->ChooseDefaultSelection();
  if (item != "QARZVNRemoveMenu") return false;
  if (auto* selector = ClassCast<QARKstVidSelector*>(field)) return selector->ClickIndicatorRemoveButton();
  if (auto* multi = ClassCast<QARKstVidMultiSelector*>(field)) {
    QARRawCollint first;
    first.Append(1);
    return multi->ClickRemoveButton(first);
  }
  if (auto* multi = ClassCast<QARZVNUISelectorMulti*>(field)) {
    if (!multi->PushBag() || !multi->GetZVNSelectorList()) return false;
    multi->GetZVNSelectorList()->SelectLine(0);
    const bool removed = multi->RemoveSelected();
    if (multi->IsListPanelOpen()) multi->PushClose();
    return removed;
  }
  return false;
}

}  // namespace

QARUserEventDriver::QARUserEventDriver(Scene scene, NotificationMaker maker, QARDecisionTape& tape)
    : scene_(std::move(scene)), maker_(std::move(maker)), tape_(tape) {
  if (scene_.part) CollectDimensions(scene_.part, sceneDimensions_);
}

void QARUserEventDriver::NoteSeenControls() {
  std::set<std::string> available;
  const std::map<const QARCommand*, std::string> owners = OpenPanelOwners();
  auto note = [&](const QARCommand* control, const std::string& name) {
    available.insert(name);
    if (auto owner = owners.find(control); owner != owners.end()) panelOwners_[name] = owner->second;
  };
  // What the panels show now, looked at once for the whole step.
  dialogs_ = ShownDialogs();
  controls_ = ActionableControls(dialogs_, &hiddenControls_);
  widgets_ = ActionableWidgets();
  for (QARDialog* dialog : controls_) note(dialog, dialog->GetName());
  for (QARVidWidget* widget : widgets_) note(widget, std::string("widget ") + widget->GetName());
  for (QARKstVidGenericTable* table : OpenUnderRunningCommands<QARKstVidGenericTable>())
    for (int column = 1; column <= table->GetNumberOfColumns(); ++column) {
      const QARString property = table->GetColumnProperty(column);
      const QARListPtr<QARVidWidget> cells = table->GetListOfItemForProperty(property);
      for (int row = 1; row <= cells.Size(); ++row)
        cellColumns_[std::string("widget ") + cells[row]->GetName()] =
            std::string("widget ") + property.str() + " (a row)";
    }
  std::erase_if(opened_, [&available](const std::string& name) { return !available.contains(name); });
  // A panel that opens makes nothing stand out; what appears in an open one does.
  if (!available_.empty())
    for (const std::string& name : available)
      if (!available_.contains(name)) opened_.insert(name);
  seenControls_.insert(available.begin(), available.end());
  available_ = std::move(available);
}

std::string QARUserEventDriver::CountedName(const std::string& name) const {
  const auto cell = cellColumns_.find(name);
  return cell == cellColumns_.end() ? name : cell->second;
}

std::set<std::string> QARUserEventDriver::Counted(const std::set<std::string>& names) const {
  std::set<std::string> counted;
  for (const std::string& name : names) counted.insert(CountedName(name));
  return counted;
}

std::map<std::string, std::string> QARUserEventDriver::PanelOwners() const {
  std::map<std::string, std::string> owners;
  for (const auto& [name, owner] : panelOwners_) owners[CountedName(name)] = owner;
  return owners;
}

QARUserStep QARUserEventDriver::Preselect() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor || scene_.pickables.empty() || tape_.Choose(4) != 0) return Idle("preselection", "");
  const uint32_t count = 1 + tape_.Choose(3);
  std::string text = "preselect";
  int selected = 0;
  bool chain = false;
  for (uint32_t i = 0; i < count; ++i) {
    const Pickable& pickable = scene_.pickables[tape_.Choose(static_cast<uint32_t>(scene_.pickables.size()))];
    std::string what;
    QARPathElement* path = PathOf(pickable, what);
    if (!path) continue;
    editor->GetCSO()->AddElement(path);
    path->Release();
    text += " " + what;
    chain = chain || IsChain(what);
    ++selected;
  }
  if (selected == 0) return Idle("preselection", "");
  QARUserStep step = Done("preselection", text);
  step.marks.emplace_back("preselected");
  if (selected > 1) step.marks.emplace_back("several preselected");
  if (chain) step.marks.emplace_back("edge chain preselected");
  return step;
}

QARUserStep QARUserEventDriver::Step() {
  NoteSeenControls();
  // The control a step acted on is reached, and no longer stands out as just opened.
  auto reached = [this](QARUserStep step) {
    if (!step.control.empty()) reachedControls_.insert(step.control);
    opened_.erase(step.control);
    return step;
  };
  // A user who sees a field open in the panel goes to it one step in two: a field the panel enables
  // late (once another holds a value) is then acted on before the sequence ends.
  const bool controlOpened =
      std::any_of(controls_.begin(), controls_.end(), [this](QARDialog* d) { return opened_.contains(d->GetName()); });
  const bool widgetOpened = std::any_of(widgets_.begin(), widgets_.end(), [this](QARVidWidget* w) {
    return opened_.contains(std::string("widget ") + w->GetName());
  });
  if ((controlOpened || widgetOpened) && tape_.Choose(2) == 0) {
    onlyOpened_ = true;
    const bool widget = widgetOpened && (!controlOpened || tape_.Choose(2) == 0);
    QARUserStep step = widget ? ActOnWidget() : ActOnControl();
    onlyOpened_ = false;
    return reached(std::move(step));
  }
  // Users spend their time in the panel and the view; host faults, Escape and a new command in
  // the middle are rare. Only what the current state accepts is drawn, so steps are rarely idle.
  using Action = QARUserStep (QARUserEventDriver::*)();
  struct Choice {
    Action action;
    uint32_t weight;
  };
  const bool panelOpen = !controls_.empty() || !widgets_.empty();
  const bool handlesShown = !OpenUnderRunningCommands<QARAuiBasicHandle>().empty();
  bool accepted = false;
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents()) accepted = accepted || !agent->GetAcceptances().empty();
  const bool running = !QARCommandSelector::Get().GetRunningCommands().empty();
  const bool picks = AnAgentTakesPicks() && !scene_.pickables.empty();
  const std::vector<Choice> choices = {
      {&QARUserEventDriver::SendAcceptedNotification, accepted ? 6u : 0u},
      {&QARUserEventDriver::Pick, picks ? 8u : 0u},
      {&QARUserEventDriver::PickSeveral, picks ? 2u : 0u},
      {&QARUserEventDriver::ActOnControl, controls_.empty() ? 0u : 16u},
      {&QARUserEventDriver::ActOnWidget, widgets_.empty() ? 0u : 16u},
      {&QARUserEventDriver::ActOnHandle, handlesShown ? 4u : 0u},
      {&QARUserEventDriver::ChooseInHandleMenu, handlesShown ? 4u : 0u},
      {&QARUserEventDriver::ActOnManipulator, ShownManipulators().empty() ? 0u : 3u},
      {&QARUserEventDriver::DoubleClickInView, ADoubleClickIsAwaited() ? 3u : 0u},
      {&QARUserEventDriver::ActOnDimension, ShownDimensions().empty() ? 0u : 2u},
      {&QARUserEventDriver::ChooseContextualItem, panelOpen && !FieldMenus(dialogs_, widgets_).empty() ? 3u : 0u},
      {&QARUserEventDriver::EditProfile, running ? 2u : 0u},
      {&QARUserEventDriver::UseEditMenu, running ? 1u : 0u},
      {&QARUserEventDriver::ChangeSetting, running && !scene_.settings.empty() ? 1u : 0u},
      {&QARUserEventDriver::InjectHostFault, 4u},
      {&QARUserEventDriver::Escape, running ? 1u : 0u},
      {&QARUserEventDriver::StartAnotherCommand, scene_.otherCommands.empty() ? 0u : 1u},
      // A user who opened an edition from a panel soon leaves it for the panel again.
      {&QARUserEventDriver::LeaveEdition, OpenEditions().empty() ? 0u : 16u},
  };
  uint32_t total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  uint32_t drawn = tape_.Choose(total);
  for (const Choice& choice : choices) {
    if (drawn >= choice.weight) {
      drawn -= choice.weight;
      continue;
    }
    return reached((this->*choice.action)());
  }
  return InjectHostFault();
}

QARUserStep QARUserEventDriver::SendAcceptedNotification() {
  struct Candidate {
    QARStateCommand* command;
    QARCommand* sender;
    std::string className;
  };
  std::vector<Candidate> candidates;
  for (QARStateCommand* command : RunningStateCommands()) {
    QARDialogState* state = command->GetCurrentState();
    if (!state) continue;
    for (QARDialogAgent* agent : state->GetDialogAgents())
      for (const QARDialogAgent::Acceptance& acceptance : agent->GetAcceptances())
        candidates.push_back({command, acceptance.sender, acceptance.className});
  }
  if (candidates.empty()) return Idle("notify", "notify: nothing accepted");
  const Candidate& chosen = candidates[tape_.Choose(static_cast<uint32_t>(candidates.size()))];
  // An acceptance names its sender by identity only: a sender that is gone cannot send.
  QARCommand* sender = chosen.sender;
  if (sender && !IsLiveCommand(sender)) return Idle("notify", "notify: the sender of " + chosen.className + " is gone");
  if (!sender) {
    // Any sender that can send it: the command itself, or one of its windows, controls and agents
    // that sends notifications of that class.
    std::vector<QARCommand*> senders = {chosen.command};
    std::vector<QARCommand*> under;
    CollectUnder(chosen.command, under);
    for (QARCommand* command : under)
      if (command != chosen.command && Sends(command, chosen.className)) senders.push_back(command);
    sender = senders[tape_.Choose(static_cast<uint32_t>(senders.size()))];
  }
  QARNotification* notification = maker_(chosen.className);
  if (!notification) return Idle("notify", "notify: cannot make " + chosen.className);
  const std::string done = "notify " + chosen.className + " from " + sender->GetName();
  sender->SendNotification(chosen.command, notification);  // may end the sender
  QARUserStep step = Done("notify", done);
  step.notification = chosen.className;
  return step;
}

QARPathElement* QARUserEventDriver::PathOf(const Pickable& pickable, std::string& what) {
  const size_t cells = pickable.cellLabels.size();
  const uint32_t which = tape_.Choose(static_cast<uint32_t>(cells + pickable.edgeChains.size() + 1));
  what = pickable.feature->GetName().str();
  if (which == 0) return QARPickPathOfFeature(pickable.feature);
  if (which <= cells) {
    const std::string& label = pickable.cellLabels[which - 1];
    what += ":" + label;
    return QARPickPathOfCell(pickable.feature, label.c_str());
  }
  const std::vector<std::string>& chain = pickable.edgeChains[which - 1 - cells];
  what += std::string(kChain);
  for (const std::string& label : chain) what += " " + label;
  return QARPickPathOfEdgeChain(pickable.feature, chain);
}

QARUserStep QARUserEventDriver::Pick() {
  if (scene_.pickables.empty()) return Idle("pick", "pick: nothing to pick");
  const Pickable& pickable = scene_.pickables[tape_.Choose(static_cast<uint32_t>(scene_.pickables.size()))];
  std::string what;
  QARPathElement* path = PathOf(pickable, what);
  if (!path) return Idle("pick", "pick: no path to " + what);
  QARCommandSelector::Get().OfferPick(path);
  path->Release();
  QARUserStep step = Done("pick", "pick " + what);
  if (IsChain(what)) step.marks.emplace_back("edge chain picked");
  return step;
}

QARUserStep QARUserEventDriver::PickSeveral() {
  if (scene_.pickables.empty()) return Idle("pick", "pick: nothing to pick");
  // Several objects picked in one gesture (a trap in the view, say): one user event offers each.
  const uint32_t count = 2 + tape_.Choose(2);
  std::string text = "pick at once";
  {
    QARUserEvent gesture;
    for (uint32_t i = 0; i < count; ++i) {
      const Pickable& pickable = scene_.pickables[tape_.Choose(static_cast<uint32_t>(scene_.pickables.size()))];
      std::string what;
      QARPathElement* path = PathOf(pickable, what);
      if (!path) continue;
      QARCommandSelector::Get().OfferPick(path);
      path->Release();
      text += " " + what;
    }
  }
  QARUserStep step = Done("pick", text);
  step.marks.emplace_back("several objects picked");
  return step;
}

double QARUserEventDriver::TypedNumber(QARIQvoParm* parameter, QARUserStep& step) {
  double lower = 0.0, upper = 0.0;
  int lowerKind = QARParmNoLimit, upperKind = QARParmNoLimit;
  if (parameter && tape_.Choose(6) == 0 && SUCCEEDED(parameter->GetValueRange(lower, lowerKind, upper, upperKind))) {
    std::vector<double> ends;
    if (lowerKind != QARParmNoLimit) ends.push_back(lower);
    if (upperKind != QARParmNoLimit) ends.push_back(upper);
    if (!ends.empty()) {
      step.marks.emplace_back("typed range end");
      return ends[tape_.Choose(static_cast<uint32_t>(ends.size()))];
    }
  }
  return TypedValue(tape_, step);
}

QARUserStep QARUserEventDriver::ActOnControl() {
  const int hidden = hiddenControls_;
  const std::vector<QARDialog*> dialogs = controls_;
  if (dialogs.empty()) return Idle("classic control", "control: no panel");
  QARDialog* dialog = ChooseControl(dialogs, [](QARDialog* d) { return std::string(d->GetName()); });
  const std::string name = dialog->GetName();
  QARUserStep marks;
  if (hidden > 0) marks.marks.emplace_back("hidden-page controls left alone");
  auto done = [&name, &marks](const std::string& text, const char* mark = nullptr) {
    QARUserStep step = Done("classic control", text, name);
    step.marks = marks.marks;
    if (mark) step.marks.emplace_back(mark);
    return step;
  };
  if (auto* editor = ClassCast<QARDlgEditor*>(dialog)) {
    const std::string& text = TypedText(tape_, marks);
    editor->Type(QARUnicodeString(text.c_str()));
    return done("type '" + text + "' in " + name);
  }
  if (auto* frame = ClassCast<QARQvoParamFrame*>(dialog)) {
    const double value = TypedNumber(frame->GetParameter().get(), marks);
    frame->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (auto* spinner = ClassCast<QARDlgSpinner*>(dialog)) {
    if (tape_.Choose(2) == 0) {
      const int steps = tape_.Choose(2) == 0 ? 1 : -1;
      spinner->Spin(steps);
      return done("spin " + name + (steps > 0 ? " up" : " down"));
    }
    const double value = TypedValue(tape_, marks);
    spinner->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (auto* field = ClassCast<QARZVNUISelectorMulti*>(dialog)) {
    // The bag button opens the field's list panel; its buttons close it, or remove or replace the
    // entries selected in its list.
    if (!field->IsListPanelOpen()) {
      if (!field->PushBag()) return done("open the list of " + name + ": refused");
      // The user opens the list to choose among its entries: a line of it, at once.
      QARDlgSelectorList* list = field->GetZVNSelectorList();
      if (!list || !IsLiveCommand(list))
        return done("open the list of " + name, "multi-selector list opened or closed");
      const int line = AnyLine(list, tape_);
      list->SelectLine(line);
      QARUserStep step = done("open the list of " + name + ", select its line " + std::to_string(line),
                              "multi-selector list opened or closed");
      // The step acted on the field and on its list.
      reachedControls_.insert(name);
      opened_.erase(name);
      step.control = list->GetName();
      return step;
    }
    switch (tape_.Choose(3)) {
      case 0:
        return done("close the list of " + name, field->PushClose() ? "multi-selector list opened or closed" : nullptr);
      case 1:
        return done("remove the selected entries of " + name,
                    field->RemoveSelected() ? "multi-selector remove clicked" : nullptr);
      default:
        return done("replace the selected entries of " + name,
                    field->ReplaceSelected() ? "multi-selector replace clicked" : nullptr);
    }
  }
  if (auto* combo = ClassCast<QARDlgCombo*>(dialog)) {
    // One past the last line too: a user cannot, but a stale combo can be asked for it.
    const int line = AnyLine(combo, tape_);
    combo->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* list = ClassCast<QARDlgSelectorList*>(dialog)) {
    if (tape_.Choose(3) == 0) {
      list->Click();
      return done("click in " + name);
    }
    const int line = AnyLine(list, tape_);
    list->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* multi = ClassCast<QARDlgMultiList*>(dialog)) {
    const int line = AnyLine(multi, tape_);
    if (tape_.Choose(2) == 0) {
      multi->AddLineToSelection(line);
      return done("add line " + std::to_string(line) + " to " + name);
    }
    multi->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* tabs = ClassCast<QARDlgTabContainer*>(dialog)) {
    // A user mostly clicks the tab of a page not shown, to see it; now and then the shown one again.
    std::vector<QARDlgTabPage*> pages;
    for (QARDialog* child : tabs->GetDialogChildren())
      if (auto* page = ClassCast<QARDlgTabPage*>(child)) pages.push_back(page);
    if (pages.size() > 1 && tape_.Choose(4) != 0)
      std::erase_if(pages, [shown = tabs->GetSelectedPage() ? tabs->GetSelectedPage() : pages.front()](
                               QARDlgTabPage* page) { return page == shown; });
    if (pages.empty()) return done("tabs of " + name + ": no page");
    QARDlgTabPage* page = pages[tape_.Choose(static_cast<uint32_t>(pages.size()))];
    const std::string pageName = page->GetName();
    tabs->SelectPage(page);
    return done("select page " + pageName + " of " + name);
  }
  if (auto* check = ClassCast<QARDlgCheckButton*>(dialog)) {
    check->Click();
    return done("click " + name);
  }
  if (auto* radio = ClassCast<QARDlgRadioButton*>(dialog)) {
    radio->Click();
    return done("click " + name);
  }
  if (auto* push = ClassCast<QARDlgPushButton*>(dialog)) {
    push->Push();
    return done("push " + name);
  }
  auto* box = static_cast<QARDlgDialog*>(dialog);
  // What a standard button sends its command, for the ending of a press that ends it.
  auto pressed = [&done](const std::string& text, const char* mark, QARDlgStyle button) {
    QARUserStep step = done(text, mark);
    step.notification = ButtonNotification(button);
    return step;
  };
  // Apply and Preview mostly; Close, Help and Enter, which often end the command, now and then.
  switch (const uint32_t button = tape_.Choose(9); button < 6 ? button % 2 : button - 4) {
    case 0:
      box->PushApply();
      return done("apply in " + name);
    case 1:
      box->PushPreview();
      return done("preview in " + name);
    case 2:
      if (box->PushClose()) return pressed("close " + name, "Close pressed", QARDlgWndBtnClose);
      // Without a Close button the user closes the window from its frame.
      box->CloseWindow();
      return pressed("close " + name + " from its frame", "Close pressed", 0);
    case 3:
      return box->PushHelp() ? pressed("help in " + name, "Help pressed", QARDlgWndBtnHelp)
                             : done("help in " + name + ": no Help button");
    default: {
      const QARDlgStyle button = box->GetDefaultButton();
      return box->PressEnter() ? pressed("enter in " + name, "Enter pressed", button)
                               : done("enter in " + name + ": no default button");
    }
  }
}

QARUserStep QARUserEventDriver::ActOnWidget() {
  const std::vector<QARVidWidget*> widgets = widgets_;
  if (widgets.empty()) return Idle("widget", "widget: no widget panel");
  QARVidWidget* widget = ChooseControl(widgets, [](QARVidWidget* w) { return std::string("widget ") + w->GetName(); });
  const std::string name = std::string("widget ") + widget->GetName();
  QARUserStep marks;
  auto done = [&name, &marks](const std::string& text, const char* mark = nullptr) {
    QARUserStep step = Done("widget", text, name);
    step.marks = marks.marks;
    if (mark) step.marks.emplace_back(mark);
    return step;
  };
  if (auto* button = ClassCast<QARVidCtlButton*>(widget)) {
    button->PerformClick();
    return done("click " + name);
  }
  if (auto* combo = ClassCast<QARVidCtlBaseCombo*>(widget)) {
    const int line = AnyLine(combo, tape_);
    combo->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* expander = ClassCast<QARVidCtlExpander*>(widget)) {
    expander->Toggle();
    return done("toggle " + name);
  }
  if (auto* frame = ClassCast<QARKstVidParameterFrame*>(widget)) {
    if (tape_.Choose(8) == 0) {
      // A formula in place of a value, which the editor takes as text.
      static const char* const kFormulas[] = {"=10+5", "=2*Pad.1\\FirstLimit\\Length", "10mm+5mm"};
      const char* formula = kFormulas[tape_.Choose(static_cast<uint32_t>(std::size(kFormulas)))];
      frame->TypeText(QARUnicodeString(formula));
      return done("type '" + std::string(formula) + "' in " + name, "typed formula");
    }
    const double value = TypedNumber(frame->GetParameter(), marks);
    frame->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (ClassCast<QARKstVidSelectorBase*>(widget)) return ActOnSelector(widget, name);
  if (auto* list = ClassCast<QARVidCtlListView*>(widget)) {
    // None, one row, or two (a row past the end too).
    const int rows = list->GetRowCount();
    std::vector<int> chosen;
    for (uint32_t count = tape_.Choose(3); count > 0; --count)
      chosen.push_back(static_cast<int>(tape_.Choose(static_cast<uint32_t>(rows + 1))));
    list->SelectRows(chosen);
    return done("select " + std::to_string(chosen.size()) + " rows of " + name);
  }
  auto* dialog = static_cast<QARVidFraDialog*>(widget);
  if (tape_.Choose(3) == 0) {
    // The widget dialog's Close sends what a classic dialog's does; without a Close button the
    // user closes the window from its frame.
    const bool button = dialog->PressClose();
    if (!button && !dialog->Close()) return done("close " + name + ": not shown");
    QARUserStep step = done("close " + name + (button ? "" : " from its frame"), "Close pressed");
    step.notification = ButtonNotification(button ? QARDlgWndBtnClose : 0);
    return step;
  }
  dialog->PressPreview();
  return done("preview in " + name);
}

QARUserStep QARUserEventDriver::ActOnSelector(QARCommand* widget, const std::string& name) {
  // The mark of a gesture the field took.
  auto done = [&name](const std::string& text, bool took, const char* mark) {
    QARUserStep step = Done("widget", text + (took ? "" : ": refused"), name);
    if (took && mark) step.marks.emplace_back(mark);
    return step;
  };
  if (auto* single = ClassCast<QARKstVidSelector*>(widget)) {
    switch (tape_.Choose(6)) {
      case 0:
      case 1:
        return done("click selector " + name, single->ClickEditor(), nullptr);
      case 2:
        return done("double-click selector " + name, single->DoubleClickEditor(), "selector double-clicked");
      case 3:
        return done("click the indicator of " + name, single->ClickIndicator(), "selector indicator clicked");
      case 4:
        return done("click the remove button of " + name, single->ClickIndicatorRemoveButton(),
                    "selector remove clicked");
      default:
        return done("click the replace button of " + name, single->ClickIndicatorReplaceButton(),
                    "selector replace clicked");
    }
  }
  auto* multi = static_cast<QARKstVidMultiSelector*>(widget);
  // Positions of the list from 1, one past its end too.
  const auto entries = static_cast<uint32_t>(multi->GetObjectList().Size());
  switch (tape_.Choose(5)) {
    case 0:
      return done("click multi-selector " + name, multi->ClickEditor(), "multi-selector editor clicked");
    case 1:
      if (multi->GetPopUpListVisibility())
        return done("close the list of " + name, multi->CloseList(), "multi-selector list opened or closed");
      return done("open the list of " + name, multi->OpenList(), "multi-selector list opened or closed");
    case 2: {
      QARRawCollint positions;
      std::string shown;
      for (uint32_t count = 1 + tape_.Choose(2); count > 0; --count) {
        positions.Append(static_cast<int>(1 + tape_.Choose(entries + 1)));
        shown += " " + std::to_string(positions[positions.Size()]);
      }
      return done("remove" + shown + " from " + name, multi->ClickRemoveButton(positions),
                  "multi-selector remove clicked");
    }
    case 3: {
      const int position = static_cast<int>(1 + tape_.Choose(entries + 1));
      return done("replace " + std::to_string(position) + " of " + name, multi->ClickReplaceButton(position),
                  "multi-selector replace clicked");
    }
    default: {
      QARKstVidGenericTable* table = multi->GetMultiTable();
      if (!table || table->GetNumberOfColumns() == 0) return done("no table in " + name, false, nullptr);
      const int column = static_cast<int>(1 + tape_.Choose(static_cast<uint32_t>(table->GetNumberOfColumns())));
      const QARString property = table->GetColumnProperty(column);
      const int row =
          static_cast<int>(1 + tape_.Choose(static_cast<uint32_t>(multi->GetNumberOfRowsInMultiTable() + 1)));
      const std::string where = " row " + std::to_string(row) + " of " + name;
      switch (tape_.Choose(3)) {
        case 0:
          return done("click label " + std::string(property.str()) + where,
                      multi->ClickLabelInMultiTable(row, property), "multi-selector table clicked");
        case 1:
          return done("click button " + std::string(property.str()) + where,
                      multi->ClickButtonInMultiTable(row, property), "multi-selector table clicked");
        default:
          return done("remove" + where, multi->RemoveRowByUser(row), "multi-selector table row removed");
      }
    }
  }
}

namespace {

const double kMoves[] = {-10.0, 5.0, 90.0, 400.0, -1e6, std::numeric_limits<double>::quiet_NaN()};

// One step of a drag of the handle by move, in the manner of its kind; false for a kind that is
// not dragged.
bool DragOnce(QARAuiBasicHandle* handle, double move) {
  if (auto* translator = ClassCast<QARAuiTranslator*>(handle)) return translator->DragBy(move), true;
  if (auto* rotator = ClassCast<QARAuiRotator*>(handle)) return rotator->DragBy(move), true;
  if (auto* plane = ClassCast<QARAuiPlaneTranslator*>(handle))
    return plane->DragBy(QARMathVector(move, move, 0.0)), true;
  if (auto* compass = ClassCast<QARAuiDynamicSectionor*>(handle)) return compass->DragAlongNormal(move), true;
  return false;
}

}  // namespace

QARUserStep QARUserEventDriver::ActOnHandle() {
  std::vector<QARAuiBasicHandle*> handles = OpenUnderRunningCommands<QARAuiBasicHandle>();
  if (handles.empty()) return Idle("handle", "handle: none shown");
  QARAuiBasicHandle* handle = handles[tape_.Choose(static_cast<uint32_t>(handles.size()))];
  const std::string name = handle->GetName();
  auto click = [&] {
    // The device's modifier keys: none, the multi-selection key, shift, control.
    static const int kModifiers[] = {0, 4, 1, 2};
    const int modifiers = kModifiers[tape_.Choose(static_cast<uint32_t>(std::size(kModifiers)))];
    handle->Click(modifiers);
    if (modifiers == 0) return Done("handle", "click handle " + name);
    QARUserStep step = Done("handle", "click handle " + name + " with modifiers " + std::to_string(modifiers));
    step.marks.emplace_back("click with modifier");
    return step;
  };
  switch (tape_.Choose(8)) {
    case 0:
    case 1:
      return click();
    case 2: {
      auto* arrows = ClassCast<QARAuiMultiInvertor*>(handle);
      if (!arrows) return click();
      // One of its arrows, or one it lacks.
      const int index = static_cast<int>(tape_.Choose(static_cast<uint32_t>(arrows->GetNbPoints() + 2)));
      const bool took = arrows->ClickSub(index);
      QARUserStep step = Done("handle", "click arrow " + std::to_string(index) + " of handle " + name);
      if (took) step.marks.emplace_back("single arrow clicked");
      return step;
    }
    case 3:
    case 4:
      return DragInSteps(handle, name);
    default: {
      const double move = kMoves[tape_.Choose(static_cast<uint32_t>(std::size(kMoves)))];
      if (!DragOnce(handle, move)) return click();
      return Done("handle", "drag handle " + name + " by " + std::to_string(move));
    }
  }
}

QARUserStep QARUserEventDriver::DragInSteps(QARCommand* dragged, const std::string& name) {
  auto* handle = static_cast<QARAuiBasicHandle*>(dragged);
  if (!handle->BeginDrag()) return Done("handle", "press handle " + name + ": it takes no drag");
  std::string text = "drag handle " + name + " by";
  for (uint32_t moves = 2 + tape_.Choose(3); moves > 0 && IsLiveCommand(handle); --moves) {
    const double move = kMoves[tape_.Choose(static_cast<uint32_t>(std::size(kMoves)))];
    DragOnce(handle, move);
    text += " " + std::to_string(move);
  }
  // The release, unless a step of the drag ended the handle's command.
  if (IsLiveCommand(handle)) handle->EndDrag();
  QARUserStep step = Done("handle", text + ", release");
  step.marks.emplace_back("multi-step drag");
  return step;
}

QARUserStep QARUserEventDriver::ActOnManipulator() {
  const std::vector<QARManipulator*> manipulators = ShownManipulators();
  if (manipulators.empty()) return Idle("manipulator", "manipulator: none shown");
  QARManipulator* manipulator = manipulators[tape_.Choose(static_cast<uint32_t>(manipulators.size()))];
  const std::string name = manipulator->GetFather() ? manipulator->GetFather()->GetName() : manipulator->GetName();
  auto done = [&name](const std::string& text, const char* mark) {
    QARUserStep step = Done("manipulator", text + " " + name);
    step.marks.emplace_back(mark);
    return step;
  };
  switch (tape_.Choose(5)) {
    case 0:
      // The pointer comes over it, moves on it and leaves it, unless its agent went meanwhile.
      manipulator->Preactivate();
      if (IsLiveCommand(manipulator)) manipulator->MoveTo(QARMathPoint(10.0, 5.0, 20.0));
      if (IsLiveCommand(manipulator)) manipulator->EndPreactivate();
      return done("hover the manipulator of", "manipulator hovered");
    case 1:
      manipulator->Click();
      return done("click the manipulator of", "manipulator clicked");
    case 2: {
      std::vector<QARMathTransformation> steps;
      for (uint32_t count = 1 + tape_.Choose(3); count > 0; --count) {
        const double move = kMoves[tape_.Choose(static_cast<uint32_t>(std::size(kMoves)))];
        steps.emplace_back(QARMathVector(move, 0.0, 0.0));
      }
      manipulator->Drag(steps);
      return done("drag in " + std::to_string(steps.size()) + " steps the manipulator of", "manipulator dragged");
    }
    case 3:
      manipulator->DoubleClick();
      return done("double-click the manipulator of", "manipulator double-clicked");
    default:
      manipulator->RightClick();
      return done("right-click the manipulator of", "manipulator right-clicked");
  }
}

std::vector<QARSpecObject*> QARUserEventDriver::ShownDimensions() const {
  // The view shows the dimensions of the feature in work (the part's current feature, which a
  // definition command makes of its feature) and those the running commands showed.
  QARIPrtPart_var tree(scene_.part);
  const QARSpecObject* inWork = tree ? QARSpecObject::From(tree->GetCurrentFeature().get()) : nullptr;
  std::vector<QARSpecObject*> shown;
  if (scene_.part) CollectDimensions(scene_.part, shown);
  std::erase_if(shown, [&](QARSpecObject* dimension) {
    return dimension->GetFatherObject() != inWork &&
           std::find(sceneDimensions_.begin(), sceneDimensions_.end(), dimension) != sceneDimensions_.end();
  });
  return shown;
}

QARUserStep QARUserEventDriver::ActOnDimension() {
  const std::vector<QARSpecObject*> dimensions = ShownDimensions();
  if (dimensions.empty()) return Idle("dimension", "dimension: none shown");
  QARSpecObject* dimension = dimensions[tape_.Choose(static_cast<uint32_t>(dimensions.size()))];
  QARSpecObject* owner = dimension->GetFatherObject();
  const std::string name = (owner ? owner->GetName().str() + "/" : std::string()) + dimension->GetName().str();
  if (tape_.Choose(2) == 0) {
    QARPathElement* path = QARPickPathOfFeature(dimension);
    QARCommandSelector::Get().OfferPick(path);
    path->Release();
    QARUserStep step = Done("dimension", "pick dimension " + name);
    step.marks.emplace_back("dimension picked");
    return step;
  }
  static const double kDimensionMoves[] = {-2.0, 0.5, 3.0, 50.0, -1e6};
  QARDimensionDrag drag(dimension);
  if (!drag.BeginDrag()) return Done("dimension", "press dimension " + name + ": it takes no drag");
  std::string text = "drag dimension " + name + " by";
  for (uint32_t moves = 1 + tape_.Choose(3); moves > 0; --moves) {
    const double move = kDimensionMoves[tape_.Choose(static_cast<uint32_t>(std::size(kDimensionMoves)))];
    drag.DragBy(move);
    text += " " + std::to_string(move);
  }
  drag.EndDrag();
  QARUserStep step = Done("dimension", text + ", release");
  step.marks.emplace_back("dimension dragged");
  return step;
}

QARUserStep QARUserEventDriver::ChooseInHandleMenu() {
  std::vector<QARAuiBasicHandle*> handles = OpenUnderRunningCommands<QARAuiBasicHandle>();
  if (handles.empty()) return Idle("handle menu", "handle menu: none shown");
  QARAuiBasicHandle* handle = handles[tape_.Choose(static_cast<uint32_t>(handles.size()))];
  const std::string name = handle->GetName();
  // The user looks at the menu first, then right-clicks again and chooses one of its items (or
  // closes it).
  handle->RightClick();
  if (!IsLiveCommand(handle)) return Done("handle menu", "right-click handle " + name);
  std::vector<std::string> items;
  if (QARDlgContextualMenu* menu = handle->GetLastContextualMenu())
    for (QARDialog* item : menu->GetDialogChildren())
      if (item->GetSensitivity() == QARDlgEnable) items.push_back(item->GetName());
  const uint32_t which = tape_.Choose(static_cast<uint32_t>(items.size() + 1));
  if (which == items.size()) return Done("handle menu", "right-click handle " + name + ", no choice");
  handle->RightClick(items[which].c_str());
  return Done("handle menu", "right-click handle " + name + ", choose " + items[which]);
}

QARUserStep QARUserEventDriver::ChooseContextualItem() {
  // The user opens a field's menu, reads it and chooses one of its items, or closes it: the
  // library's items send their notification up from the field, the host's act on the field as
  // the host does.
  const std::vector<FieldMenu> menus = FieldMenus(dialogs_, widgets_);
  if (menus.empty()) return Idle("contextual item", "contextual item: no field offers a menu");
  const FieldMenu& menu = menus[tape_.Choose(static_cast<uint32_t>(menus.size()))];
  const std::string field = menu.field->GetName();
  const uint32_t which = tape_.Choose(static_cast<uint32_t>(menu.items.size() + 1));
  QARUserStep step = Done("contextual item", "open the menu of " + field + ", close it");
  step.marks.emplace_back("field menu read");
  if (which == menu.items.size()) return step;
  const std::string& item = menu.items[which];
  step.text = "choose " + item + " in the menu of " + field;
  const std::vector<std::string>& library = scene_.contextualItems;
  if (std::find(library.begin(), library.end(), item) != library.end()) {
    if (QARChooseMenuItem(menu.field, item.c_str())) step.marks.emplace_back("library item chosen in its field");
    return step;
  }
  step.marks.emplace_back("host item chosen in a field");
  if (!ChooseHostItem(menu.field, item)) step.text += " (the host's command of it is not played)";
  return step;
}

QARUserStep QARUserEventDriver::UseEditMenu() {
  // The edit menu on a feature of the scene, in the middle of the command: the user copies, cuts
  // or deletes it, pastes what was copied into the body, or undoes the last change.
  const uint32_t gesture = tape_.Choose(5);
  auto done = [](const std::string& text, const char* mark) {
    QARUserStep step = Done("edit menu", text);
    step.marks.emplace_back(mark);
    return step;
  };
  if (gesture == 0) {
    QARCommandSelector::Get().UndoLastChange();
    return done("undo", "undo during a command");
  }
  if (gesture == 1) {
    QARSpecObject* into = scene_.pasteTarget;
    if (!into) return Idle("edit menu", "paste: nowhere to paste");
    QARListValQARBaseUnknown_var pasted;
    const HRESULT result = QARPasteFeatures(into, pasted);
    return done("paste into " + into->GetName().str() + (result == S_OK ? "" : ": nothing to paste"),
                "paste during a command");
  }
  std::vector<QARSpecObject*> features;
  for (const Pickable& pickable : scene_.pickables)
    if (pickable.feature->GetFatherObject()) features.push_back(pickable.feature);
  if (features.empty()) return Idle("edit menu", "edit menu: no feature");
  QARSpecObject* feature = features[tape_.Choose(static_cast<uint32_t>(features.size()))];
  const std::string name = feature->GetName().str();
  QARListValQARBaseUnknown_var elements;
  elements.Append(QARBaseUnknown_var(feature));
  QARUnicodeString message;
  if (gesture == 2) {
    const HRESULT result = QARCopyFeatures(elements, message);
    return done("copy " + name + (result == S_OK ? "" : ": refused"), "copy during a command");
  }
  // A feature that holds others, or that others refer to, stays: what the scene lists under it
  // would go with it, and the host asks the user what to do with the features that use it.
  if (!feature->GetChildren().empty() || IsReferenced(scene_.part, feature))
    return Idle("edit menu", "cut or delete: " + name + " holds features or is used");
  const bool cut = gesture == 3;
  const HRESULT result = cut ? QARCutFeatures(elements, message) : QARDeleteFeatures(elements, message);
  if (result == S_OK) Forget(feature);
  return done(std::string(cut ? "cut " : "delete ") + name + (result == S_OK ? "" : ": refused"),
              cut ? "cut during a command" : "delete during a command");
}

void QARUserEventDriver::Forget(QARSpecObject* feature) {
  std::erase_if(scene_.pickables, [feature](const Pickable& pickable) { return pickable.feature == feature; });
  std::erase(scene_.updatable, feature);
}

QARUserStep QARUserEventDriver::ChangeSetting() {
  if (scene_.settings.empty()) return Idle("setting", "setting: none");
  const Setting& setting = scene_.settings[tape_.Choose(static_cast<uint32_t>(scene_.settings.size()))];
  *setting.value = *setting.value ? 0 : 1;
  QARUserStep step = Done("setting", "turn " + setting.name + (*setting.value ? " on" : " off"));
  step.marks.emplace_back("setting changed");
  return step;
}

QARUserStep QARUserEventDriver::EditProfile() {
  const std::vector<QARSpecObject*> profiles = EditableProfiles(scene_.part);
  if (profiles.empty()) return Idle("profile", "profile: none");
  QARSpecObject* profile = profiles[tape_.Choose(static_cast<uint32_t>(profiles.size()))];
  QARBaseUnknown_var edited(profile);
  QARSpecObject* father = QARSpecObject::From(profile->GetFather().get());
  const std::string owner = father ? father->GetName().str() : "?";
  QARCommand* command = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  if (!command) return Done("profile", "profile of " + owner + ": no command");
  QARCommandSelector::Get().StartCommand(command);
  return Done("profile", "edit the profile of " + owner);
}

QARUserStep QARUserEventDriver::InjectHostFault() {
  std::vector<QARSpecObject*> updatable = scene_.updatable;
  if (QARIPrtPart_var part = QARIPrtPart_var(scene_.part))
    if (QARSpecObject* current = QARSpecObject::From(part->GetCurrentFeature().get())) updatable.push_back(current);
  auto anyUpdatable = [&]() { return updatable[tape_.Choose(static_cast<uint32_t>(updatable.size()))]; };
  switch (tape_.Choose(11)) {
    case 0:
      QARDlgQueueModalAnswer(QARDlgNoAnswer);
      return Answered(false);
    case 10:
      QARDlgQueueModalAnswer(QARDlgYesAnswer);
      return Answered(true);
    case 1: {
      if (updatable.empty()) return Idle("fault", "fault: nothing to fail");
      QARSpecObject* feature = anyUpdatable();
      QARMfUpdateControl::FailNextUpdates(feature, QARUnicodeString("injected failure"));
      return Fault("update fails", "fault: the next update of " + feature->GetName().str() + " fails");
    }
    case 2: {
      if (updatable.empty()) return Idle("fault", "fault: nothing to interrupt");
      QARSpecObject* feature = anyUpdatable();
      QARMfUpdateControl::InterruptNextUpdate(feature);
      return Fault("update interrupted", "fault: the next update of " + feature->GetName().str() + " is interrupted");
    }
    case 3: {
      if (scene_.removableInterfaces.empty()) return Idle("fault", "fault: no interface to remove");
      const std::string& name =
          scene_.removableInterfaces[tape_.Choose(static_cast<uint32_t>(scene_.removableInterfaces.size()))];
      QARSwitchInterfaceOff(scene_.part, name.c_str());
      return Fault("interface missing", "fault: the part loses " + name);
    }
    case 4:
      QARDlgFailNextWindowCreation();
      return Fault("window not made", "fault: the next window cannot be made");
    case 5:
      QARPrtFactoryControl::RefuseNextCreations();
      return Fault("factory makes nothing", "fault: the factory makes nothing next");
    case 6:
      QARPrtUpdateCom::FailNextCreation();
      return Fault("update command not made", "fault: the next update command cannot be made");
    case 7:
      QARUpdateUI::FailNextCreation();
      return Fault("update object not made", "fault: the next update object cannot be made");
    case 8:
      QARColorPathElement::FailNextCreation();
      return Fault("highlight not made", "fault: the next highlight path cannot be made");
    default:
      QARVidSetEventFactoryAbsent(true);
      return Fault("widget events absent", "fault: the widget toolkit's events are gone");
  }
}

QARUserStep QARUserEventDriver::DoubleClickInView() {
  if (!QAROfferDoubleClick()) return Idle("double click", "double click in the view: nothing took it");
  return Done("double click", "double click in the view");
}

QARUserStep QARUserEventDriver::Escape() {
  QARCommandSelector::Get().CancelInnermostCommand();
  return Done("escape", "escape");
}

QARUserStep QARUserEventDriver::LeaveEdition() {
  const std::vector<QAREditAgent*> editions = OpenEditions();
  if (editions.empty()) return Idle("leave edition", "leave edition: none open");
  QAREditAgent* edition = editions[tape_.Choose(static_cast<uint32_t>(editions.size()))];
  const std::string name = edition->GetName();
  edition->EndEdition();
  return Done("leave edition", "leave the edition of " + name);
}

QARUserStep QARUserEventDriver::StartAnotherCommand() {
  if (scene_.otherCommands.empty()) return Idle("start", "start: no other command");
  const std::string& name = scene_.otherCommands[tape_.Choose(static_cast<uint32_t>(scene_.otherCommands.size()))];
  startedAnother_ = true;
  QARCommandSelector::Get().StartCommand(name.c_str());
  return Done("start", "start " + name);
}

// OK in one of the panels of a command, as the user presses it; answers what was pressed, or
// nothing when no panel took the press.
std::string PressOKIn(QARCommand* command) {
  std::vector<QARVidFraDialog*> widgetPanels;
  CollectUnder(command, widgetPanels);
  for (QARVidFraDialog* dialog : widgetPanels) {
    const std::string name = dialog->GetName();  // the press may end the command and its panel with it
    if (dialog->PressOK()) return "OK in widget " + name;
  }
  std::vector<QARDialog*> dialogs;
  CollectUnder(command, dialogs);
  for (QARDialog* dialog : dialogs) {
    auto* box = ClassCast<QARDlgDialog*>(dialog);
    if (!box || !box->HasButton(QARDlgWndBtnOK)) continue;
    const std::string name = box->GetName();
    if (box->PushOK()) return "OK in " + name;
  }
  return {};
}

std::vector<std::string> QARUserEventDriver::LeaveStacked(bool ok) {
  constexpr int kMostStacked = 8;
  std::vector<std::string> left;
  for (int stacked = 0; stacked < kMostStacked && QARCommandSelector::Get().GetRunningCommands().size() > 1;
       ++stacked) {
    QARCommand* innermost = QARCommandSelector::Get().GetRunningCommands().back();
    if (std::string pressed = ok ? PressOKIn(innermost) : std::string();
        !pressed.empty() && !QARCommandSelector::Get().IsRunning(innermost)) {
      left.push_back(pressed + " of the stacked command");
      continue;
    }
    QARCommandSelector::Get().CancelInnermostCommand();
    left.push_back("escape the stacked command");
  }
  // An edition opened from the command's panel stands in front of it too.
  for (QAREditAgent* edition : OpenEditions()) {
    left.push_back(std::string("leave the edition of ") + edition->GetName());
    edition->EndEdition();
  }
  return left;
}

std::string QARUserEventDriver::End(bool ok) {
  for (QARVidFraDialog* dialog : OpenUnderRunningCommands<QARVidFraDialog>()) {
    const std::string name = dialog->GetName();  // the press may end the command and its panel with it
    if (ok ? dialog->PressOK() : dialog->PressCancel()) return std::string(ok ? "OK" : "Cancel") + " in widget " + name;
  }
  std::vector<QARDialog*> dialogs = OpenDialogs();
  for (QARDialog* dialog : dialogs) {
    auto* box = ClassCast<QARDlgDialog*>(dialog);
    if (!box || !box->HasButton(ok ? QARDlgWndBtnOK : QARDlgWndBtnCancel)) continue;
    const std::string name = box->GetName();  // the press may end the command and its panel with it
    if (ok ? box->PushOK() : box->PushCancel()) return std::string(ok ? "OK" : "Cancel") + " in " + name;
  }
  if (!ok) {
    QARCommandSelector::Get().CancelInnermostCommand();
    return "escape";
  }
  return "OK: no panel";
}

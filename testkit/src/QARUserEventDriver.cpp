// The random user: each step looks at what runs now (the selector's commands, their current
// states, their open panels) and does one thing a user or the host could do at that moment.
#include "testkit/QARUserEventDriver.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/handles.h"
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

// The state commands of the running chain, outermost first: each running command, then the
// command running in its current state, and so on down.
std::vector<QARStateCommand*> RunningStateCommands() {
  std::vector<QARStateCommand*> chain;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) {
    for (int guard = 0; running && guard < 32; ++guard) {
      auto* state = dynamic_cast<QARStateCommand*>(running);
      if (!state) break;
      chain.push_back(state);
      QARCommand* inner = nullptr;
      if (QARDialogState* current = state->GetCurrentState())
        for (QARDialogAgent* agent : current->GetDialogAgents())
          if (dynamic_cast<QARStateCommand*>(agent)) inner = agent;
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
void Collect(QARCommand* command, std::vector<T*>& found, int depth = 0) {
  if (!command || depth > 32) return;
  if (auto* wanted = dynamic_cast<T*>(command)) found.push_back(wanted);
  for (QARCommand* child : command->GetChildren()) Collect(child, found, depth + 1);
}
template <class T>
std::vector<T*> OpenUnderRunningCommands() {
  std::vector<T*> found;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) Collect(running, found);
  return found;
}

// Every window and control open under the running commands.
std::vector<QARDialog*> OpenDialogs() { return OpenUnderRunningCommands<QARDialog>(); }

// The class of the state command nearest above each window and control open under the running
// commands: the command whose panel it is, whichever command started that one.
void CollectPanelOwners(QARCommand* command, const char* owner, std::map<const QARCommand*, std::string>& owners,
                        int depth = 0) {
  if (!command || depth > 32) return;
  if (dynamic_cast<QARDialog*>(command) || dynamic_cast<QARVidWidget*>(command))
    owners.emplace(command, owner);
  else if (dynamic_cast<QARStateCommand*>(command))
    owner = command->IsA();
  for (QARCommand* child : command->GetChildren()) CollectPanelOwners(child, owner, owners, depth + 1);
}
std::map<const QARCommand*, std::string> OpenPanelOwners() {
  std::map<const QARCommand*, std::string> owners;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) CollectPanelOwners(running, "", owners);
  return owners;
}

// What users type into number fields, the hostile values included, by families: a draw chooses
// a family as it chose the value when each family was one value, and the same draw then gives
// the family's member, so that a seed's decisions stay what they were. The huge values come with
// the largest number and those just past the host's ranges: the model's size, an angle's domain,
// an integer's type.
template <class Value>
const Value& TypedFrom(const std::vector<std::vector<Value>>& families, QARDecisionTape& tape) {
  const auto count = static_cast<uint32_t>(families.size());
  const std::vector<Value>& family = families[tape.Choose(count)];
  return family[(tape.Recorded().back() / count) % family.size()];
}

const std::string& TypedText(QARDecisionTape& tape) {
  static const std::vector<std::vector<std::string>> texts = {
      {"0"}, {"-1"}, {"10"}, {"1e300", "1e308"}, {"-1e300", "-1e308"}, {"nan"}, {""}, {"abc"}, {"25.5mm"}};
  return TypedFrom(texts, tape);
}

double TypedValue(QARDecisionTape& tape) {
  static const std::vector<std::vector<double>> values = {
      {0.0},
      {-1.0},
      {10.0},
      {1e300, 1e308, 1.5 * kQARModelSize, kQARAngleDomain + 40.0, 3e9},
      {-1e300, -1e308, -1.5 * kQARModelSize, -kQARAngleDomain - 40.0, -3e9},
      {std::numeric_limits<double>::quiet_NaN()}};
  return TypedFrom(values, tape);
}

// What a user can act on in a classic panel: sensitive controls that take an action (labels and
// frames take none; a parameter frame is an editor).
bool IsActionableControl(QARDialog* dialog) {
  if (dialog->GetSensitivity() != QARDlgEnable) return false;
  return dynamic_cast<QARDlgEditor*>(dialog) || dynamic_cast<QARDlgSpinner*>(dialog) ||
         dynamic_cast<QARDlgCombo*>(dialog) || dynamic_cast<QARDlgCheckButton*>(dialog) ||
         dynamic_cast<QARDlgRadioButton*>(dialog) || dynamic_cast<QARDlgPushButton*>(dialog) ||
         dynamic_cast<QARDlgDialog*>(dialog) || dynamic_cast<QARQvoParamFrame*>(dialog) ||
         dynamic_cast<QARDlgSelectorList*>(dialog) || dynamic_cast<QARDlgMultiList*>(dialog) ||
         dynamic_cast<QARDlgTabContainer*>(dialog);
}

std::vector<QARDialog*> ActionableControls() {
  std::vector<QARDialog*> dialogs = OpenDialogs();
  std::erase_if(dialogs, [](QARDialog* d) { return !IsActionableControl(d); });
  return dialogs;
}

// The same in a widget panel: enabled widgets that take an action.
std::vector<QARVidWidget*> ActionableWidgets() {
  std::vector<QARVidWidget*> widgets = OpenUnderRunningCommands<QARVidWidget>();
  std::erase_if(widgets, [](QARVidWidget* w) {
    return !w->GetEnableFlag() || (!dynamic_cast<QARVidCtlButton*>(w) && !dynamic_cast<QARVidCtlBaseCombo*>(w) &&
                                   !dynamic_cast<QARVidCtlExpander*>(w) && !dynamic_cast<QARKstVidParameterFrame*>(w) &&
                                   !dynamic_cast<QARKstVidSelector*>(w) && !dynamic_cast<QARVidFraDialog*>(w) &&
                                   !dynamic_cast<QARVidCtlListView*>(w));
  });
  return widgets;
}

// Whether an agent of a running state takes picks.
bool AnAgentTakesPicks() {
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents())
        if (dynamic_cast<QARPathElementAgent*>(agent)) return true;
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
        if (auto* edition = dynamic_cast<QAREditAgent*>(agent); edition && edition->IsEditing())
          editions.push_back(edition);
  return editions;
}

QARUserStep Idle(const std::string& kind, const std::string& text) { return {kind, text, "", "", true, ""}; }
QARUserStep Done(const std::string& kind, const std::string& text, const std::string& control = "") {
  return {kind, text, "", control, false, ""};
}
QARUserStep Fault(const std::string& fault, const std::string& text) { return {"fault", text, fault, "", false, ""}; }

}  // namespace

QARUserEventDriver::QARUserEventDriver(Scene scene, NotificationMaker maker, QARDecisionTape& tape)
    : scene_(std::move(scene)), maker_(std::move(maker)), tape_(tape) {}

void QARUserEventDriver::NoteSeenControls() {
  std::set<std::string> available;
  const std::map<const QARCommand*, std::string> owners = OpenPanelOwners();
  auto note = [&](const QARCommand* control, const std::string& name) {
    available.insert(name);
    if (auto owner = owners.find(control); owner != owners.end()) panelOwners_[name] = owner->second;
  };
  for (QARDialog* dialog : ActionableControls()) note(dialog, dialog->GetName());
  for (QARVidWidget* widget : ActionableWidgets()) note(widget, std::string("widget ") + widget->GetName());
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

QARUserStep QARUserEventDriver::Step() {
  NoteSeenControls();
  // Users spend their time in the panel and the view; host faults, Escape and a new command in
  // the middle are rare. Only what the current state accepts is drawn, so steps are rarely idle.
  using Action = QARUserStep (QARUserEventDriver::*)();
  struct Choice {
    Action action;
    uint32_t weight;
  };
  const bool panelOpen = !ActionableControls().empty() || !ActionableWidgets().empty();
  const bool handlesShown = !OpenUnderRunningCommands<QARAuiBasicHandle>().empty();
  bool accepted = false;
  for (QARStateCommand* command : RunningStateCommands())
    if (QARDialogState* state = command->GetCurrentState())
      for (QARDialogAgent* agent : state->GetDialogAgents()) accepted = accepted || !agent->GetAcceptances().empty();
  const bool running = !QARCommandSelector::Get().GetRunningCommands().empty();
  const std::vector<Choice> choices = {
      {&QARUserEventDriver::SendAcceptedNotification, accepted ? 6u : 0u},
      {&QARUserEventDriver::Pick, AnAgentTakesPicks() && !scene_.pickables.empty() ? 8u : 0u},
      {&QARUserEventDriver::ActOnControl, ActionableControls().empty() ? 0u : 16u},
      {&QARUserEventDriver::ActOnWidget, ActionableWidgets().empty() ? 0u : 16u},
      {&QARUserEventDriver::ActOnHandle, handlesShown ? 4u : 0u},
      {&QARUserEventDriver::ChooseInHandleMenu, handlesShown ? 4u : 0u},
      {&QARUserEventDriver::ChooseContextualItem, panelOpen && !scene_.contextualItems.empty() ? 2u : 0u},
      {&QARUserEventDriver::EditProfile, running ? 2u : 0u},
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
    QARUserStep step = (this->*choice.action)();
    if (!step.control.empty()) reachedControls_.insert(step.control);
    opened_.erase(step.control);
    return step;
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
    // Any sender: the command itself or one of its windows.
    std::vector<QARDialog*> dialogs;
    Collect(chosen.command, dialogs);
    const uint32_t pick = tape_.Choose(static_cast<uint32_t>(dialogs.size() + 1));
    sender = pick == 0 ? static_cast<QARCommand*>(chosen.command) : dialogs[pick - 1];
  }
  QARNotification* notification = maker_(chosen.className);
  if (!notification) return Idle("notify", "notify: cannot make " + chosen.className);
  const std::string done = "notify " + chosen.className + " from " + sender->GetName();
  sender->SendNotification(chosen.command, notification);  // may end the sender
  QARUserStep step = Done("notify", done);
  step.notification = chosen.className;
  return step;
}

QARUserStep QARUserEventDriver::Pick() {
  if (scene_.pickables.empty()) return Idle("pick", "pick: nothing to pick");
  const Pickable& pickable = scene_.pickables[tape_.Choose(static_cast<uint32_t>(scene_.pickables.size()))];
  const uint32_t which = tape_.Choose(static_cast<uint32_t>(pickable.cellLabels.size() + 1));
  QARPathElement* path = nullptr;
  std::string what = pickable.feature->GetName().str();
  if (which == 0) {
    path = QARPickPathOfFeature(pickable.feature);
  } else {
    const std::string& label = pickable.cellLabels[which - 1];
    path = QARPickPathOfCell(pickable.feature, label.c_str());
    what += ":" + label;
  }
  if (!path) return Idle("pick", "pick: no path to " + what);
  QARCommandSelector::Get().OfferPick(path);
  path->Release();
  return Done("pick", "pick " + what);
}

QARUserStep QARUserEventDriver::ActOnControl() {
  const std::vector<QARDialog*> dialogs = ActionableControls();
  if (dialogs.empty()) return Idle("classic control", "control: no panel");
  QARDialog* dialog = ChooseControl(dialogs, [](QARDialog* d) { return std::string(d->GetName()); });
  const std::string name = dialog->GetName();
  auto done = [&name](const std::string& text) { return Done("classic control", text, name); };
  if (auto* editor = dynamic_cast<QARDlgEditor*>(dialog)) {
    const std::string& text = TypedText(tape_);
    editor->Type(QARUnicodeString(text.c_str()));
    return done("type '" + text + "' in " + name);
  }
  if (auto* frame = dynamic_cast<QARQvoParamFrame*>(dialog)) {
    const double value = TypedValue(tape_);
    frame->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (auto* spinner = dynamic_cast<QARDlgSpinner*>(dialog)) {
    if (tape_.Choose(2) == 0) {
      const int steps = tape_.Choose(2) == 0 ? 1 : -1;
      spinner->Spin(steps);
      return done("spin " + name + (steps > 0 ? " up" : " down"));
    }
    const double value = TypedValue(tape_);
    spinner->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (auto* combo = dynamic_cast<QARDlgCombo*>(dialog)) {
    // One past the last line too: a user cannot, but a stale combo can be asked for it.
    const int line = AnyLine(combo, tape_);
    combo->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* list = dynamic_cast<QARDlgSelectorList*>(dialog)) {
    if (tape_.Choose(3) == 0) {
      list->Click();
      return done("click in " + name);
    }
    const int line = AnyLine(list, tape_);
    list->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* multi = dynamic_cast<QARDlgMultiList*>(dialog)) {
    const int line = AnyLine(multi, tape_);
    if (tape_.Choose(2) == 0) {
      multi->AddLineToSelection(line);
      return done("add line " + std::to_string(line) + " to " + name);
    }
    multi->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* tabs = dynamic_cast<QARDlgTabContainer*>(dialog)) {
    std::vector<QARDlgTabPage*> pages;
    for (QARDialog* child : tabs->GetDialogChildren())
      if (auto* page = dynamic_cast<QARDlgTabPage*>(child)) pages.push_back(page);
    if (pages.empty()) return done("tabs of " + name + ": no page");
    QARDlgTabPage* page = pages[tape_.Choose(static_cast<uint32_t>(pages.size()))];
    const std::string pageName = page->GetName();
    tabs->SelectPage(page);
    return done("select page " + pageName + " of " + name);
  }
  if (auto* check = dynamic_cast<QARDlgCheckButton*>(dialog)) {
    check->Click();
    return done("click " + name);
  }
  if (auto* radio = dynamic_cast<QARDlgRadioButton*>(dialog)) {
    radio->Click();
    return done("click " + name);
  }
  if (auto* push = dynamic_cast<QARDlgPushButton*>(dialog)) {
    push->Push();
    return done("push " + name);
  }
  auto* box = static_cast<QARDlgDialog*>(dialog);
  if (tape_.Choose(2) == 0) {
    box->PushApply();
    return done("apply in " + name);
  }
  box->PushPreview();
  return done("preview in " + name);
}

QARUserStep QARUserEventDriver::ActOnWidget() {
  const std::vector<QARVidWidget*> widgets = ActionableWidgets();
  if (widgets.empty()) return Idle("widget", "widget: no widget panel");
  QARVidWidget* widget = ChooseControl(widgets, [](QARVidWidget* w) { return std::string("widget ") + w->GetName(); });
  const std::string name = std::string("widget ") + widget->GetName();
  auto done = [&name](const std::string& text) { return Done("widget", text, name); };
  if (auto* button = dynamic_cast<QARVidCtlButton*>(widget)) {
    button->PerformClick();
    return done("click " + name);
  }
  if (auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(widget)) {
    const int line = AnyLine(combo, tape_);
    combo->SelectLine(line);
    return done("select line " + std::to_string(line) + " of " + name);
  }
  if (auto* expander = dynamic_cast<QARVidCtlExpander*>(widget)) {
    expander->Toggle();
    return done("toggle " + name);
  }
  if (auto* frame = dynamic_cast<QARKstVidParameterFrame*>(widget)) {
    const double value = TypedValue(tape_);
    frame->TypeValue(value);
    return done("type " + std::to_string(value) + " in " + name);
  }
  if (auto* selector = dynamic_cast<QARKstVidSelector*>(widget)) {
    selector->ClickEditor();
    return done("click selector " + name);
  }
  if (auto* list = dynamic_cast<QARVidCtlListView*>(widget)) {
    // None, one row, or two (a row past the end too).
    const int rows = list->GetRowCount();
    std::vector<int> chosen;
    for (uint32_t count = tape_.Choose(3); count > 0; --count)
      chosen.push_back(static_cast<int>(tape_.Choose(static_cast<uint32_t>(rows + 1))));
    list->SelectRows(chosen);
    return done("select " + std::to_string(chosen.size()) + " rows of " + name);
  }
  auto* dialog = static_cast<QARVidFraDialog*>(widget);
  dialog->PressPreview();
  return done("preview in " + name);
}

QARUserStep QARUserEventDriver::ActOnHandle() {
  std::vector<QARAuiBasicHandle*> handles = OpenUnderRunningCommands<QARAuiBasicHandle>();
  if (handles.empty()) return Idle("handle", "handle: none shown");
  QARAuiBasicHandle* handle = handles[tape_.Choose(static_cast<uint32_t>(handles.size()))];
  const std::string name = handle->GetName();
  static const double kMoves[] = {-10.0, 5.0, 90.0, 400.0, -1e6, std::numeric_limits<double>::quiet_NaN()};
  const double move = kMoves[tape_.Choose(static_cast<uint32_t>(std::size(kMoves)))];
  if (tape_.Choose(2) == 0) {
    handle->Click();
    return Done("handle", "click handle " + name);
  }
  if (auto* translator = dynamic_cast<QARAuiTranslator*>(handle)) {
    translator->DragBy(move);
  } else if (auto* rotator = dynamic_cast<QARAuiRotator*>(handle)) {
    rotator->DragBy(move);
  } else if (auto* plane = dynamic_cast<QARAuiPlaneTranslator*>(handle)) {
    plane->DragBy(QARMathVector(move, move, 0.0));
  } else {
    handle->Click();
    return Done("handle", "click handle " + name);
  }
  return Done("handle", "drag handle " + name + " by " + std::to_string(move));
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
  // The menu of a selection field: the item's notification goes up from the field.
  std::vector<QARCommand*> fields;
  for (QARDialog* dialog : ActionableControls()) fields.push_back(dialog);
  for (QARVidWidget* widget : ActionableWidgets()) fields.push_back(widget);
  if (fields.empty() || scene_.contextualItems.empty()) return Idle("contextual item", "contextual item: no panel");
  QARCommand* field = fields[tape_.Choose(static_cast<uint32_t>(fields.size()))];
  const std::string& className =
      scene_.contextualItems[tape_.Choose(static_cast<uint32_t>(scene_.contextualItems.size()))];
  const std::string done = "choose " + className + " in the menu of " + field->GetName();
  if (!QARChooseMenuItem(field, className.c_str()))
    return Idle("contextual item", "contextual item: " + className + " has no notification");
  return Done("contextual item", done);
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
  switch (tape_.Choose(10)) {
    case 0:
      QARDlgQueueModalAnswer(QARDlgNoAnswer);
      return Fault("question answered No", "fault: the next question is answered No");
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
  Collect(command, widgetPanels);
  for (QARVidFraDialog* dialog : widgetPanels) {
    const std::string name = dialog->GetName();  // the press may end the command and its panel with it
    if (dialog->PressOK()) return "OK in widget " + name;
  }
  std::vector<QARDialog*> dialogs;
  Collect(command, dialogs);
  for (QARDialog* dialog : dialogs) {
    auto* box = dynamic_cast<QARDlgDialog*>(dialog);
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
    auto* box = dynamic_cast<QARDlgDialog*>(dialog);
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

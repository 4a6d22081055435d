// The random user: each step looks at what runs now (the selector's commands, their current
// states, their open panels) and does one thing a user or the host could do at that moment.
#include "testkit/QARUserEventDriver.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "qar/handles.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/path.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARTestParts.h"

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

// What users type into number fields, the hostile values included.
const std::vector<std::string>& TypedTexts() {
  static const std::vector<std::string> texts = {"0", "-1", "10", "1e300", "-1e300", "nan", "", "abc", "25.5mm"};
  return texts;
}

const std::vector<double>& TypedValues() {
  static const std::vector<double> values = {0.0, -1.0, 10.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()};
  return values;
}

}  // namespace

QARUserEventDriver::QARUserEventDriver(Scene scene, NotificationMaker maker, QARDecisionTape& tape)
    : scene_(std::move(scene)), maker_(std::move(maker)), tape_(tape) {}

std::string QARUserEventDriver::Step() {
  // Users spend their time in the panel and the view; host faults and a new command in the
  // middle are rarer, and a new command usually ends the sequence.
  const uint32_t choice = tape_.Choose(18);
  if (choice < 4) return SendAcceptedNotification();
  if (choice < 7) return Pick();
  if (choice < 11) return ActOnControl();
  if (choice < 13) return ActOnWidget();
  if (choice < 15) return ActOnHandle();
  if (choice < 17) return InjectHostFault();
  return StartAnotherCommand();
}

std::string QARUserEventDriver::SendAcceptedNotification() {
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
  if (candidates.empty()) return "notify: nothing accepted";
  const Candidate& chosen = candidates[tape_.Choose(static_cast<uint32_t>(candidates.size()))];
  // An acceptance names its sender by identity only: a sender that is gone cannot send.
  QARCommand* sender = chosen.sender;
  if (sender && !IsLiveCommand(sender)) return "notify: the sender of " + chosen.className + " is gone";
  if (!sender) {
    // Any sender: the command itself or one of its windows.
    std::vector<QARDialog*> dialogs;
    Collect(chosen.command, dialogs);
    const uint32_t pick = tape_.Choose(static_cast<uint32_t>(dialogs.size() + 1));
    sender = pick == 0 ? static_cast<QARCommand*>(chosen.command) : dialogs[pick - 1];
  }
  QARNotification* notification = maker_(chosen.className);
  if (!notification) return "notify: cannot make " + chosen.className;
  const std::string done = "notify " + chosen.className + " from " + sender->GetName();
  sender->SendNotification(chosen.command, notification);  // may end the sender
  return done;
}

std::string QARUserEventDriver::Pick() {
  if (scene_.pickables.empty()) return "pick: nothing to pick";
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
  if (!path) return "pick: no path to " + what;
  QARCommandSelector::Get().OfferPick(path);
  path->Release();
  return "pick " + what;
}

std::string QARUserEventDriver::ActOnControl() {
  std::vector<QARDialog*> dialogs = OpenDialogs();
  // Only what a user can act on: labels and frames take no action.
  std::erase_if(dialogs, [](QARDialog* d) {
    return !dynamic_cast<QARDlgEditor*>(d) && !dynamic_cast<QARDlgSpinner*>(d) && !dynamic_cast<QARDlgCombo*>(d) &&
           !dynamic_cast<QARDlgCheckButton*>(d) && !dynamic_cast<QARDlgRadioButton*>(d) &&
           !dynamic_cast<QARDlgPushButton*>(d) && !dynamic_cast<QARDlgDialog*>(d);
  });
  if (dialogs.empty()) return "control: no panel";
  QARDialog* dialog = dialogs[tape_.Choose(static_cast<uint32_t>(dialogs.size()))];
  const std::string name = dialog->GetName();
  if (auto* editor = dynamic_cast<QARDlgEditor*>(dialog)) {
    const std::string& text = TypedTexts()[tape_.Choose(static_cast<uint32_t>(TypedTexts().size()))];
    editor->Type(QARUnicodeString(text.c_str()));
    return "type '" + text + "' in " + name;
  }
  if (auto* spinner = dynamic_cast<QARDlgSpinner*>(dialog)) {
    if (tape_.Choose(2) == 0) {
      const int steps = tape_.Choose(2) == 0 ? 1 : -1;
      spinner->Spin(steps);
      return "spin " + name + (steps > 0 ? " up" : " down");
    }
    const double value = TypedValues()[tape_.Choose(static_cast<uint32_t>(TypedValues().size()))];
    spinner->TypeValue(value);
    return "type " + std::to_string(value) + " in " + name;
  }
  if (auto* combo = dynamic_cast<QARDlgCombo*>(dialog)) {
    // One past the last line too: a user cannot, but a stale combo can be asked for it.
    const int line = static_cast<int>(tape_.Choose(static_cast<uint32_t>(combo->GetLineCount() + 1)));
    combo->SelectLine(line);
    return "select line " + std::to_string(line) + " of " + name;
  }
  if (auto* check = dynamic_cast<QARDlgCheckButton*>(dialog)) {
    check->Click();
    return "click " + name;
  }
  if (auto* radio = dynamic_cast<QARDlgRadioButton*>(dialog)) {
    radio->Click();
    return "click " + name;
  }
  if (auto* push = dynamic_cast<QARDlgPushButton*>(dialog)) {
    push->Push();
    return "push " + name;
  }
  if (auto* box = dynamic_cast<QARDlgDialog*>(dialog)) {
    switch (tape_.Choose(3)) {
      case 0:
        box->PushApply();
        return "apply in " + name;
      case 1:
        box->PushPreview();
        return "preview in " + name;
      default:
        QARCommandSelector::Get().CancelInnermostCommand();
        return "escape";
    }
  }
  return "control: " + name;
}

std::string QARUserEventDriver::ActOnWidget() {
  std::vector<QARVidWidget*> widgets = OpenUnderRunningCommands<QARVidWidget>();
  std::erase_if(widgets, [](QARVidWidget* w) {
    return !dynamic_cast<QARVidCtlButton*>(w) && !dynamic_cast<QARVidCtlBaseCombo*>(w) &&
           !dynamic_cast<QARVidCtlExpander*>(w) && !dynamic_cast<QARKstVidParameterFrame*>(w) &&
           !dynamic_cast<QARKstVidSelector*>(w) && !dynamic_cast<QARVidFraDialog*>(w);
  });
  if (widgets.empty()) return "widget: no widget panel";
  QARVidWidget* widget = widgets[tape_.Choose(static_cast<uint32_t>(widgets.size()))];
  const std::string name = widget->GetName();
  if (auto* button = dynamic_cast<QARVidCtlButton*>(widget)) {
    button->PerformClick();
    return "click widget " + name;
  }
  if (auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(widget)) {
    const int line = static_cast<int>(tape_.Choose(static_cast<uint32_t>(combo->GetLineCount() + 1)));
    combo->SelectLine(line);
    return "select line " + std::to_string(line) + " of widget " + name;
  }
  if (auto* expander = dynamic_cast<QARVidCtlExpander*>(widget)) {
    expander->Toggle();
    return "toggle widget " + name;
  }
  if (auto* frame = dynamic_cast<QARKstVidParameterFrame*>(widget)) {
    const double value = TypedValues()[tape_.Choose(static_cast<uint32_t>(TypedValues().size()))];
    frame->TypeValue(value);
    return "type " + std::to_string(value) + " in widget " + name;
  }
  if (auto* selector = dynamic_cast<QARKstVidSelector*>(widget)) {
    selector->ClickEditor();
    return "click selector " + name;
  }
  auto* dialog = static_cast<QARVidFraDialog*>(widget);
  dialog->PressPreview();
  return "preview in widget " + name;
}

std::string QARUserEventDriver::ActOnHandle() {
  std::vector<QARAuiBasicHandle*> handles = OpenUnderRunningCommands<QARAuiBasicHandle>();
  if (handles.empty()) return "handle: none shown";
  QARAuiBasicHandle* handle = handles[tape_.Choose(static_cast<uint32_t>(handles.size()))];
  const std::string name = handle->GetName();
  static const double kMoves[] = {-10.0, 5.0, 90.0, 400.0, -1e6, std::numeric_limits<double>::quiet_NaN()};
  const double move = kMoves[tape_.Choose(static_cast<uint32_t>(std::size(kMoves)))];
  switch (tape_.Choose(3)) {
    case 0:
      handle->Click();
      return "click handle " + name;
    case 1:
      handle->RightClick();
      return "right-click handle " + name;
    default:
      if (auto* translator = dynamic_cast<QARAuiTranslator*>(handle)) {
        translator->DragBy(move);
      } else if (auto* rotator = dynamic_cast<QARAuiRotator*>(handle)) {
        rotator->DragBy(move);
      } else if (auto* plane = dynamic_cast<QARAuiPlaneTranslator*>(handle)) {
        plane->DragBy(QARMathVector(move, move, 0.0));
      } else {
        handle->Click();
        return "click handle " + name;
      }
      return "drag handle " + name + " by " + std::to_string(move);
  }
}

std::string QARUserEventDriver::InjectHostFault() {
  switch (tape_.Choose(4)) {
    case 0:
      QARDlgQueueModalAnswer(QARDlgNoAnswer);
      return "fault: the next question is answered No";
    case 1: {
      if (scene_.updatable.empty()) return "fault: nothing to fail";
      QARSpecObject* feature = scene_.updatable[tape_.Choose(static_cast<uint32_t>(scene_.updatable.size()))];
      QARMfUpdateControl::FailNextUpdates(feature, QARUnicodeString("injected failure"));
      return std::string("fault: the next update of ") + feature->GetName().str() + " fails";
    }
    case 2: {
      if (scene_.removableInterfaces.empty()) return "fault: no interface to remove";
      const std::string& name =
          scene_.removableInterfaces[tape_.Choose(static_cast<uint32_t>(scene_.removableInterfaces.size()))];
      QARSwitchInterfaceOff(scene_.part, name.c_str());
      return "fault: the part loses " + name;
    }
    default:
      QARDlgFailNextWindowCreation();
      return "fault: the next window cannot be made";
  }
}

std::string QARUserEventDriver::StartAnotherCommand() {
  if (scene_.otherCommands.empty()) return "start: no other command";
  const std::string& name = scene_.otherCommands[tape_.Choose(static_cast<uint32_t>(scene_.otherCommands.size()))];
  startedAnother_ = true;
  QARCommandSelector::Get().StartCommand(name.c_str());
  return "start " + name;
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

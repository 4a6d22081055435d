// The host's command engine, core part: the host's engine enumerations, commands and their tree,
// notification delivery (run to completion), user events with the transaction-end cleaner, the
// command selector, picks, the DPX end protocol and the engine's own notifications.
// States, transitions and conditions are in qar/statecommand.h; dialog agents in qar/agents.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "qar/notification.h"
#include "qar/objectmodeler.h"

class QARCommand;
class QARDlgContextualMenu;
class QARDialogAgent;
class QARDialogState;
class QARPathElement;
class QARStateCommand;
namespace qarengine {
class CallbackRegistrations;
class EngineCore;
}  // namespace qarengine

// ---------------------------------------------------------------------------------------------
// Host enumerations of the engine
// ---------------------------------------------------------------------------------------------

// How a command runs beside the others.
enum QARCommandMode : int {
  // Started by the selector; starting it interrupts the running exclusive command (cancel type 0).
  QARCommandModeExclusive = 0,
  // Started by the selector over the running command, which is deactivated until it ends.
  QARCommandModeShared = 1,
  // Not a command of the selector: agents, panels, handles, a command run in another's state.
  QARCommandModeUndefined = 3,
};

// Answer of Activate, Desactivate and Cancel. The engine does not act on it.
enum QARStatusChangeRC : int { QARStatusChangeRCCompleted = 0 };

// Type of the QARStateActivateNotification that Activate receives.
enum QARActivateType : int {
  QARActivateFirstStart = 0,  // the command has just been started
  QARActivateResumed = 1,     // a shared command that ran over it has ended
};

// Type of the QARStateCancelNotification that Cancel receives: how the command ended.
enum QARCancelType : int {
  QARCancelInterrupted = 0,  // the host ended it: another exclusive command started, its owner left it
  QARCancelCancelled = 1,    // cancel state, Escape, or its embedded command was cancelled
  QARCancelCompleted = 2,    // end of the command reached
};

// Type of the QARStateAgentEndNotification an owner receives when a command run in its state ends.
enum QARAgentEndType : int {
  QARAgentEndCompleted = 0,  // the command completed; its output is set
  QARAgentEndCancelled = 1,  // the command was cancelled; its output is not set
};

// Agent behaviours: a bit set given to an agent's constructor or to SetBehavior. Every bit is kept
// on the agent; those named here have a meaning in this host. The library passes further bits
// (0x20, 0x800, 0x4000, 0x8000, 0x200000, 0x800000 and above 0x4000000) which no area of this
// host reads yet.
using QARAgentBehavior = uint64_t;
constexpr QARAgentBehavior QARAgentBhvNone = 0;
// Picks. A path element agent takes picks unless it has the behaviour QARAgentBhvTakesNoPick; a
// command switches an agent between these two to say which of its agents a pick is for.
// Takes picks, and is valued from the current selection when its state is entered (read by the
// selection sets).
constexpr QARAgentBehavior QARAgentBhvTakesPicks = 0x1;
// Takes no pick and no value from the current selection, even as a client of it (notifications
// and Accept still value it). It wins over QARAgentBhvTakesPicks.
constexpr QARAgentBehavior QARAgentBhvTakesNoPick = 0x2;
// A path element agent that is also told what the cursor passes over (prevaluation): the path
// under the cursor becomes its value without setting its output, the agent becomes its command's
// last modified agent and the transitions are tried once.
constexpr QARAgentBehavior QARAgentBhvPrevaluation = 0x10;
// Once valued, the agent still accepts: a new value replaces the old one, as in repeat mode.
constexpr QARAgentBehavior QARAgentBhvNewValue = 0x40;
// A path element agent that takes several elements at once: a selection of several paths made in
// one gesture (QARCommandSelector::OfferMultiSelection) values it with its list of values.
constexpr QARAgentBehavior QARAgentBhvMultiSelection = 0x40000;
// An indication agent valued by a double click in the view.
constexpr QARAgentBehavior QARAgentBhvDoubleClick = 0x400000;
// A path element agent valued by a right-click in the viewer, and by no pick: the path under the
// cursor becomes its value and, while the transitions it sets off run, it holds the contextual
// menu the viewer shows for that right-click (QARAcquisitionAgent::GetContextualMenu).
constexpr QARAgentBehavior QARAgentBhvContextualMenu = 0x4000000;

// ---------------------------------------------------------------------------------------------
// Methods the engine calls on commands
// ---------------------------------------------------------------------------------------------
// A derived command passes its own methods: the templates taking `R (C::*)(...)` convert them; the
// engine always calls them on the command that registered them.
using QARNotificationMethod = void (QARCommand::*)(QARCommand* sender, QARNotification* notification, void* data);
using QARConditionMethod = bool (QARCommand::*)(void* data);
using QARActionMethod = bool (QARCommand::*)(void* data);
using QARFilterMethod = bool (QARCommand::*)(QARDialogAgent* agent, void* data);

// Identifies a registration made with AddAnalyseNotificationCB; 0 is never given out.
using QARCallbackId = uint64_t;

// ---------------------------------------------------------------------------------------------
// QARCommand
// ---------------------------------------------------------------------------------------------
// A node of the command tree. Links of the tree are weak: a father does not hold its children
// nor a child its father; a command leaving the tree (destroyed) unlinks itself from both sides.
class QARCommand : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARCommand)
 public:
  explicit QARCommand(QARCommand* father = nullptr, const char* name = nullptr,
                      QARCommandMode mode = QARCommandModeUndefined);
  ~QARCommand() override;
  QARCommand(const QARCommand&) = delete;
  QARCommand& operator=(const QARCommand&) = delete;

  const char* GetName() const { return name_.c_str(); }
  QARCommandMode GetMode() const { return mode_; }

  QARCommand* GetFather() const { return father_; }
  // Whether this command is a window a user cannot act in now (a dialog made insensitive): the
  // windows above a control answer it on every event, without a cast.
  virtual bool RefusesUserActions() const { return false; }
  // Moves the command under another father (null: out of the tree).
  void SetFather(QARCommand* father);
  const std::vector<QARCommand*>& GetChildren() const { return children_; }

  // Delivers notification to target and up its fathers, this command being the sender. The
  // notification belongs to the delivery from now on (see docs/engine.md, ownership).
  void SendNotification(QARCommand* target, QARNotification* notification);
  void SendNotification(QARCommand* sender, QARCommand* target, QARNotification* notification);
  // The same delivered before it returns, also while the engine is busy (a classic control set
  // from code with notification); what the delivery sends is queued as usual.
  void SendNotificationNow(QARCommand* target, QARNotification* notification);

  // Calls method on this command for each notification of class className (or of a class derived
  // from it) that reaches this command from sender, or from any sender when sender is null.
  QARCallbackId AddAnalyseNotificationCB(QARCommand* sender, const char* className, QARNotificationMethod method,
                                         void* data);
  template <class C>
  requires(std::is_base_of_v<QARCommand, C> && !std::is_same_v<QARCommand, C>) QARCallbackId
      AddAnalyseNotificationCB(QARCommand* sender, const char* className,
                               void (C::*method)(QARCommand*, QARNotification*, void*), void* data) {
    return AddAnalyseNotificationCB(sender, className, static_cast<QARNotificationMethod>(method), data);
  }
  // Withdraws one registration by its identifier, or every registration made with exactly this
  // sender, class name and data.
  void RemoveAnalyseNotificationCB(QARCallbackId id);
  void RemoveAnalyseNotificationCB(QARCommand* sender, const char* className, void* data);

  // Life-cycle hooks the engine calls. cmd is the command whose start or end caused the change
  // (null when the host itself did it); the notification lives for the call only.
  virtual QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification);
  virtual QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification);
  virtual QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification);

  // A command the selector runs that asks for its own delayed destruction (nothing but the
  // selector holds it) is cancelled at the engine's next turn (its Cancel gets type 1, an undo
  // asked for at its end runs), leaves the selector and is then freed; asking again before that
  // changes nothing. A holder of a reference of its own lets that reference go when the user event
  // ends, as for any other object.
  void RequestDelayedDestruction() override;

 private:
  friend class qarengine::EngineCore;

  std::string name_;
  QARCommandMode mode_;
  QARCommand* father_ = nullptr;
  std::vector<QARCommand*> children_;
  bool endRequested_ = false;
  // Made with the first registration.
  std::unique_ptr<qarengine::CallbackRegistrations> registrations_;
};

// ---------------------------------------------------------------------------------------------
// The engine's notifications
// ---------------------------------------------------------------------------------------------
class QARStateActivateNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARStateActivateNotification)
 public:
  explicit QARStateActivateNotification(QARActivateType type) : type_(type) {}
  QARActivateType GetType() const { return type_; }

 private:
  QARActivateType type_;
};

class QARStateCancelNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARStateCancelNotification)
 public:
  explicit QARStateCancelNotification(QARCancelType type) : type_(type) {}
  QARCancelType GetType() const { return type_; }

 private:
  QARCancelType type_;
};

class QARStateAgentEndNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARStateAgentEndNotification)
 public:
  explicit QARStateAgentEndNotification(QARAgentEndType type) : type_(type) {}
  QARAgentEndType GetType() const { return type_; }

 private:
  QARAgentEndType type_;
};

// ---------------------------------------------------------------------------------------------
// Viewer events
// ---------------------------------------------------------------------------------------------
// What the input device did: the modifier keys held, one bit each (0x1 and 0x4 are the two the
// library reads; the host's keyboard decides which key sets which bit).
class QARDeviceEvent {
 public:
  explicit QARDeviceEvent(int modifiers = 0) : modifiers_(modifiers) {}
  int GetModifiers() const { return modifiers_; }

 private:
  int modifiers_;
};

// An event of the viewer (a click, a move of the cursor) with the device event behind it.
class QARViewerEvent {
 public:
  explicit QARViewerEvent(int modifiers = 0) : device_(modifiers) {}
  const QARDeviceEvent* GetDeviceEvent() const { return &device_; }

 private:
  QARDeviceEvent device_;
};

// The notification by which the viewer hands its events to the agents: a pick or a cursor move
// made in the viewer, with its event.
class QARVueNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARVueNotification)
 public:
  explicit QARVueNotification(int modifiers = 0) : event_(modifiers) {}
  const QARViewerEvent* GetViewerEvent() const { return &event_; }

 private:
  QARViewerEvent event_;
};

// ---------------------------------------------------------------------------------------------
// User events and the cleaner
// ---------------------------------------------------------------------------------------------
// One outside action of the user or the host: a pick, a click, a notification sent from outside
// any command. Opening one while another is open joins it. When the outermost one closes, all
// queued work has run, the cleaner has freed its objects and delayed destructions are processed.
// Engine entry points (SendNotification, the selector, picks) open one themselves when none is.
class QARUserEvent {
 public:
  QARUserEvent();
  ~QARUserEvent();
  QARUserEvent(const QARUserEvent&) = delete;
  QARUserEvent& operator=(const QARUserEvent&) = delete;
};

class QARCleaner {
 public:
  // Takes over one reference of object and releases it when the current user event ends (the
  // next one, when none is open). An object handed again before then is still released once.
  static void DeleteOnTransactionEnd(QARBaseUnknown* object);
};

// ---------------------------------------------------------------------------------------------
// The command selector
// ---------------------------------------------------------------------------------------------
class QARCommandSelector {
 public:
  static QARCommandSelector& Get();

  // Starts command, taking over the caller's reference: the selector holds it until it ends, then
  // hands it to delayed destruction. A shared command runs over the running one; any other mode
  // interrupts every running command first. Answers command (valid while it runs).
  QARCommand* StartCommand(QARCommand* command);
  // Creates the command registered in the dictionary under className and starts it; null when the
  // dictionary makes nothing or something that is not a command.
  QARCommand* StartCommand(const char* className);

  // The commands of the selector, oldest first: an exclusive one, then the shared ones over it.
  const std::vector<QARCommand*>& GetRunningCommands() const { return running_; }
  // Whether command is one of them; compared by identity, so command may already be gone.
  bool IsRunning(const QARCommand* command) const {
    return std::find(running_.begin(), running_.end(), command) != running_.end();
  }
  // The newest of them, or null.
  QARCommand* GetActiveCommand() const { return running_.empty() ? nullptr : running_.back(); }
  // The active command, or the command running in its current state, and so on down.
  QARCommand* GetInnermostCommand() const;

  // A pick in the view or the tree: offered to the innermost command's current agents, then to
  // its owner's, and so on. Answers the agent that took it, or null. The caller keeps its path.
  QARDialogAgent* OfferPick(QARPathElement* path);
  // The same pick made in the viewer holding the modifier keys of modifiers (the device event's
  // modifier word): the agent that takes it keeps, as its current notification, the viewer
  // notification (QARVueNotification) of that event.
  QARDialogAgent* OfferPick(QARPathElement* path, int modifiers);
  // Several paths selected in one gesture (a trap in the viewer, a multiple selection in the
  // tree): offered as a pick is, but only to the agents that take several elements at once
  // (QARAgentBhvMultiSelection), which take them as their list of values. Answers the agent that
  // took them, or null. The caller keeps the paths.
  QARDialogAgent* OfferMultiSelection(const std::vector<QARPathElement*>& paths);
  // The cursor passes over path in the viewer, holding modifiers: offered as a pick is, but only
  // to the agents that take prevaluations (QARAgentBhvPrevaluation), which are prevalued with it
  // and the viewer notification of the move. Answers the agent that took it, or null.
  QARDialogAgent* OfferPreselection(QARPathElement* path, int modifiers = 0);
  // A right-click in the viewer on path: a new contextual menu of the viewer is offered with it, as
  // a pick is, to the agents that take right-clicks (QARAgentBhvContextualMenu), whose transitions
  // fill the menu. Answers the menu the viewer then shows, in which the user chooses an item by
  // name (QARDlgContextualMenu::Choose); the viewer holds it until its next right-click or the
  // session reset. Null when no agent took the right-click.
  QARDlgContextualMenu* OfferRightClick(QARPathElement* path);
  // The user's Escape: cancels the innermost command.
  void CancelInnermostCommand();
  // The user's undo while commands run: the newest change of the undo log is undone, then each
  // agent of the innermost state command's current state is told (QARDialogAgent::AfterUndo).
  void UndoLastChange();

 private:
  friend class qarengine::EngineCore;
  QARCommandSelector() = default;
  std::vector<QARCommand*> running_;  // one reference each
};

// The selection sets come with the editor. They install this hook to value, from the current
// selection, the selection clients of a state that is being entered (before it becomes current,
// so that such a value gives the state one try of its transitions).
using QARStateEntryHook = void (*)(QARStateCommand* command, QARDialogState* state);
void QARSetStateEntryHook(QARStateEntryHook hook);

// ---------------------------------------------------------------------------------------------
// The DPX end protocol and the engine's records
// ---------------------------------------------------------------------------------------------
// A launcher tells the host that its creation ended with a feature, or was cancelled.
void QARDPXProtocolDone(QARCommand* command, QARBaseUnknown* feature);
void QARDPXProtocolCancel(QARCommand* command);

struct QARDPXRecord {
  enum Kind { Done, Cancel };
  Kind kind;
  std::string commandName;
  // Identities only: never dereferenced, the objects may be gone.
  const QARCommand* command;
  const QARBaseUnknown* feature;
};
// What the protocol was told since the session started, in order.
const std::vector<QARDPXRecord>& QARGetDPXRecords();

// A fault of the engine: a command whose processing was stopped by the runaway guard.
struct QAREngineFault {
  std::string commandName;
  std::string stateName;  // the state the command stayed in
  int transitions;        // transitions of the command counted within the user event
};
const std::vector<QAREngineFault>& QARGetEngineFaults();
// More transitions than this within one user event stop a command's processing.
constexpr int QARMaxTransitionsPerUserEvent = 1000;

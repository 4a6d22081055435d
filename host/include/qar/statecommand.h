// State commands: a graph of dialog states whose agents wait for the user, joined by transitions
// with conditions and actions. A state command is itself a dialog agent, so that it can run in a
// state of another command. docs/engine.md gives the rules the engine follows.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "qar/agents.h"
#include "qar/engine.h"
#include "qar/undo.h"

class QARDialogTransition;

// A condition of a transition. Within one try of a state's transitions it is evaluated at most
// once; a transition or a compound condition asking again gets the same answer.
class QARDialogCondition : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDialogCondition)
 public:
  bool Holds(uint64_t tryId);

 protected:
  virtual bool Evaluate(uint64_t tryId) = 0;

 private:
  uint64_t lastTry_ = 0;
  bool lastAnswer_ = false;
};

// An action run by a transition or on entering or leaving a state; false refuses the transition.
class QARDialogAction : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDialogAction)
 public:
  virtual bool Run() = 0;
};

class QARDialogState : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDialogState)
 public:
  QARDialogState(QARStateCommand* command, const char* name);
  ~QARDialogState() override;
  QARDialogState(const QARDialogState&) = delete;
  QARDialogState& operator=(const QARDialogState&) = delete;

  const char* GetName() const { return name_.c_str(); }
  QARStateCommand* GetCommand() const { return command_; }

  // Adds an agent (the state holds a reference; order kept; an agent may be in several states). An
  // agent without a father gets the state's command as father.
  void AddDialogAgent(QARDialogAgent* agent);
  const std::vector<QARDialogAgent*>& GetDialogAgents() const { return agents_; }
  bool HoldsAgent(const QARDialogAgent* agent) const;

  // Run when a change of state enters or leaves this state (never by a transition to itself).
  // Setting one again replaces it. The state holds a reference on the action.
  void SetEnterAction(QARDialogAction* action);
  void SetLeaveAction(QARDialogAction* action);
  QARDialogAction* GetEnterAction() const { return enter_; }
  QARDialogAction* GetLeaveAction() const { return leave_; }

  // The transitions leaving the state, in the order they were added to the command.
  const std::vector<QARDialogTransition*>& GetOutgoingTransitions() const { return outgoing_; }

 private:
  friend class QARDialogTransition;
  void AddOutgoing(QARDialogTransition* transition);

  QARStateCommand* command_;  // weak: the command holds the state
  std::string name_;
  std::vector<QARDialogAgent*> agents_;
  QARDialogAction* enter_ = nullptr;
  QARDialogAction* leave_ = nullptr;
  std::vector<QARDialogTransition*> outgoing_;  // weak: the command holds its transitions
};

class QARDialogTransition : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDialogTransition)
 public:
  // serial orders the transitions of a command as they were added. A null target ends the
  // command; a null condition always holds. The transition holds its condition and action.
  QARDialogTransition(uint64_t serial, QARDialogState* from, QARDialogState* to, QARDialogCondition* condition,
                      QARDialogAction* action);
  ~QARDialogTransition() override;
  QARDialogTransition(const QARDialogTransition&) = delete;
  QARDialogTransition& operator=(const QARDialogTransition&) = delete;

  // One more state the transition leaves from.
  void AddInitialState(QARDialogState* state);

  uint64_t GetSerial() const { return serial_; }
  QARDialogState* GetTargetState() const { return to_; }
  QARDialogCondition* GetCondition() const { return condition_; }
  QARDialogAction* GetAction() const { return action_; }

 private:
  uint64_t serial_;
  std::vector<QARDialogState*> from_;
  QARDialogState* to_;
  QARDialogCondition* condition_;
  QARDialogAction* action_;
};

class QARStateCommand : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARStateCommand)
 public:
  // The two paths are the layers' business (the editor's paths come with the editor); the state
  // command keeps neither.
  explicit QARStateCommand(const char* name = nullptr, QARAgentBehavior behavior = QARAgentBhvNone,
                           QARCommandMode mode = QARCommandModeExclusive, QARPathElement* firstPath = nullptr,
                           QARPathElement* secondPath = nullptr);
  ~QARStateCommand() override;

  // Declares the states and transitions; called once, before the first start.
  virtual void BuildGraph() {}

  // The state the command starts in, made by the first call (with name; later calls ignore it).
  QARDialogState* GetInitialState(const char* name = "");
  QARDialogState* AddDialogState(const char* name);
  // Entering this state ends the command as cancelled.
  QARDialogState* GetCancelState();
  // A transition from from to to (null: the end of the command, completed). Tried in the order
  // added; the first whose condition holds fires.
  QARDialogTransition* AddTransition(QARDialogState* from, QARDialogState* to, QARDialogCondition* condition = nullptr,
                                     QARDialogAction* action = nullptr);

  // Conditions, actions and filters made here belong to the command, which releases them when it is
  // destroyed; they may be shared between transitions.
  QARDialogCondition* Condition(QARConditionMethod method, void* data = nullptr);
  template <class C>
  requires(std::is_base_of_v<QARCommand, C> &&
           !std::is_same_v<QARCommand, C>) QARDialogCondition* Condition(bool (C::*method)(void*),
                                                                         void* data = nullptr) {
    return Condition(static_cast<QARConditionMethod>(method), data);
  }
  QARDialogCondition* IsOutputSetCondition(QARDialogAgent* agent);
  // Holds when agent is the agent of this command valued last.
  QARDialogCondition* IsLastModifiedAgentCondition(QARDialogAgent* agent);
  // Compound conditions evaluate their operands left to right and stop as soon as the answer is known.
  QARDialogCondition* AndCondition(QARDialogCondition* first, QARDialogCondition* second);
  QARDialogCondition* OrCondition(QARDialogCondition* first, QARDialogCondition* second);
  QARDialogCondition* NotCondition(QARDialogCondition* condition);

  // undo and redo are accepted for the callers that pass them: the engine undoes through the undo
  // log and never calls them.
  QARDialogAction* Action(QARActionMethod method, QARActionMethod undo = nullptr, QARActionMethod redo = nullptr,
                          void* data = nullptr);
  template <class C>
  requires(std::is_base_of_v<QARCommand, C> && !std::is_same_v<QARCommand, C>)
      QARDialogAction* Action(bool (C::*method)(void*), std::type_identity_t<bool (C::*)(void*)> undo = nullptr,
                              std::type_identity_t<bool (C::*)(void*)> redo = nullptr, void* data = nullptr) {
    return Action(static_cast<QARActionMethod>(method), static_cast<QARActionMethod>(undo),
                  static_cast<QARActionMethod>(redo), data);
  }
  // Runs first, then second only when first answered true; answers whether both did.
  QARDialogAction* AndAction(QARDialogAction* first, QARDialogAction* second);

  QARAcquisitionFilter* Filter(QARFilterMethod method, void* data = nullptr);
  template <class C>
  requires(std::is_base_of_v<QARCommand, C> &&
           !std::is_same_v<QARCommand, C>) QARAcquisitionFilter* Filter(bool (C::*method)(QARDialogAgent*, void*),
                                                                        void* data = nullptr) {
    return Filter(static_cast<QARFilterMethod>(method), data);
  }

  // Registers agent as a client of the current selection: the selection sets value it when its
  // state is entered (see QARSetStateEntryHook).
  void AddCSOClient(QARDialogAgent* agent);

  // Asks that every change recorded in the undo log since the command started (the mark is taken
  // before BuildGraph) be rolled back after its Cancel.
  void ExecuteUndoAtEnd() { undoAtEnd_ = true; }

  // The notification that last valued one of the command's agents (the end notification of a
  // command run in one of its states included); the command holds a reference on it.
  QARNotification* GetLastNotification() const { return lastNotification_; }
  // The agent of this command valued last, or null.
  const QARDialogAgent* GetLastModifiedAgent() const { return lastModified_; }

  QARDialogState* GetCurrentState() const { return current_; }
  const char* GetCurrentStateName() const;
  // Started and not ended.
  bool IsRunning() const { return run_ == Run::Running; }
  // Running but deactivated while a shared command runs over it.
  bool IsDeactivated() const { return deactivated_; }
  // A byte the host sets on a command whose deactivations are not the user's interruptions: the
  // command then remembers no interruption by them. 0 until set.
  void SetQuietDeactivation(unsigned char quiet) { quietDeactivation_ = quiet; }
  unsigned char GetQuietDeactivation() const { return quietDeactivation_; }

 private:
  friend class qarengine::EngineCore;
  friend class QARDialogAgent;
  friend class QAREditAgent;
  enum class Run { Idle, Running, Ended };
  enum class TryResult { NoneHeld, Stayed, Entered, Ended, Stopped };

  // The engine's side, called from its work items (see EngineCore and docs/engine.md).
  void StartRun(QARStateCommand* owner, QARCommand* cause);
  void EndRun(QARCancelType type, QARCommand* cause);
  void DeactivateRun(QARCommand* cause);
  void ResumeRun(QARCommand* cause);
  void ProcessTries(int tries);
  TryResult TryOnce();
  TryResult Fire(QARDialogTransition* transition);
  void EnterState(QARDialogState* state);
  void StartStateCommands();
  int EntryTries();
  void InterruptCommandsOf(QARDialogState* state, QARDialogState* keepFor);
  bool CountTransition();
  // Values agents of the current state with a notification (or a pick, null), then one try.
  void ValueAgents(const std::vector<QARDialogAgent*>& agents, QARNotification* notification);
  void NoteValued(QARDialogAgent* agent, QARNotification* notification);
  void AgentAccepted(QARDialogAgent* agent);
  void AgentCommandEnded(QARStateCommand* agent, QARAgentEndType type);
  // The running command in the current state, if any.
  QARStateCommand* RunningInnerCommand() const;
  template <class T>
  T* Own(T* part);

  Run run_ = Run::Idle;
  bool graphBuilt_ = false;
  bool deactivated_ = false;
  unsigned char quietDeactivation_ = 0;
  QARStateCommand* runningIn_ = nullptr;  // the owner running this command in one of its states
  std::vector<QARDialogState*> states_;
  std::vector<QARDialogTransition*> transitions_;
  std::vector<QARBaseUnknown*> parts_;  // conditions, actions and filters made by the factories
  QARDialogState* initial_ = nullptr;
  QARDialogState* cancel_ = nullptr;
  QARDialogState* current_ = nullptr;
  // The last notification sent before this run had a state: its agents take only later ones.
  uint64_t stateSince_ = 0;
  QARNotification* lastNotification_ = nullptr;
  const QARDialogAgent* lastModified_ = nullptr;
  bool undoAtEnd_ = false;
  QARUndoLog::Mark undoMark_ = 0;
  uint64_t guardEvent_ = 0;
  int guardCount_ = 0;
  bool guardTripped_ = false;
};

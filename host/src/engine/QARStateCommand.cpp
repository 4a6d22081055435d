// State commands: the graph they own, and how the engine runs it: start, tries of the transitions,
// changes of state, the end in its three kinds, deactivation around shared commands and the commands
// run in a state as its agents.
#include "EngineCore.h"
#include "EngineLifeRecords.h"
#include "StateCommandAgents.h"
#include "qar/statecommand.h"

using qarengine::EngineCore;
using qarengine::RecordActivate;
using qarengine::RecordCancel;
using qarengine::RecordDeactivate;

// Runs a dialog as a graph of states. StartRun builds the graph once, enters the initial state,
// calls Activate and then tries the transitions; later tries come from valued agents through
// ValueAgents, AgentAccepted or AgentCommandEnded. ProcessTries repeats TryOnce, which fires the
// first transition whose condition holds, and Fire changes the state or ends the run. Commands
// that are agents of a state run inside it, and their end is reported back to the owner through
// posted work. User methods may end the run at many points, which is why its status is checked
// again after them.
QAR_IMPLEMENT_CLASS(QARStateCommand, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// One counter for all state commands, so a condition does not meet the same number in two
// different tries and reuse an old answer.
uint64_t nextTryId = 0;

// Conditions and actions the factories make. Agents and commands are referred to weakly: a
// condition on the command itself must not keep it alive.
class MethodCondition : public QARDialogCondition {
 public:
  MethodCondition(QARCommand* command, QARConditionMethod method, void* data)
      : command_(command), method_(method), data_(data) {}

 protected:
  bool Evaluate(uint64_t) override { return (command_->*method_)(data_); }

 private:
  QARCommand* command_;
  QARConditionMethod method_;
  void* data_;
};

class OutputSetCondition : public QARDialogCondition {
 public:
  explicit OutputSetCondition(const QARDialogAgent* agent) : agent_(agent) {}

 protected:
  bool Evaluate(uint64_t) override { return agent_->IsOutputSet() != 0; }

 private:
  const QARDialogAgent* agent_;
};

class LastModifiedCondition : public QARDialogCondition {
 public:
  LastModifiedCondition(const QARStateCommand* command, const QARDialogAgent* agent)
      : command_(command), agent_(agent) {}

 protected:
  bool Evaluate(uint64_t) override { return command_->GetLastModifiedAgent() == agent_; }

 private:
  const QARStateCommand* command_;
  const QARDialogAgent* agent_;
};

// A null operand holds, as a transition without condition does.
class CompoundCondition : public QARDialogCondition {
 public:
  enum Kind { And, Or, Not };
  CompoundCondition(Kind kind, QARDialogCondition* first, QARDialogCondition* second)
      : kind_(kind), first_(first), second_(second) {
    if (first_) first_->AddRef();
    if (second_) second_->AddRef();
  }
  ~CompoundCondition() override {
    if (first_) first_->Release();
    if (second_) second_->Release();
  }

 protected:
  bool Evaluate(uint64_t tryId) override {
    switch (kind_) {
      case And:
        // The operands are asked with the same try number, so a condition shared by several
        // transitions of a state is evaluated once per try. The second is not asked when the first
        // settles the answer.
        return HoldsOrNull(first_, tryId) && HoldsOrNull(second_, tryId);
      case Or:
        return HoldsOrNull(first_, tryId) || HoldsOrNull(second_, tryId);
      case Not:
        break;
    }
    // A null operand counts as holding, so its negation never holds.
    return !HoldsOrNull(first_, tryId);
  }

 private:
  static bool HoldsOrNull(QARDialogCondition* c, uint64_t tryId) { return !c || c->Holds(tryId); }
  Kind kind_;
  QARDialogCondition* first_;
  QARDialogCondition* second_;
};

class MethodAction : public QARDialogAction {
 public:
  MethodAction(QARCommand* command, QARActionMethod method, void* data)
      : command_(command), method_(method), data_(data) {}
  bool Run() override { return (command_->*method_)(data_); }

 private:
  QARCommand* command_;
  QARActionMethod method_;
  void* data_;
};

// A null operand answers true, as a transition without action does.
class BothActions : public QARDialogAction {
 public:
  BothActions(QARDialogAction* first, QARDialogAction* second) : first_(first), second_(second) {
    if (first_) first_->AddRef();
    if (second_) second_->AddRef();
  }
  ~BothActions() override {
    if (first_) first_->Release();
    if (second_) second_->Release();
  }
  // A refusal by the first action keeps the second from running and makes the pair refuse, which
  // in Fire stops a change of state.
  bool Run() override { return (!first_ || first_->Run()) && (!second_ || second_->Run()); }

 private:
  QARDialogAction* first_;
  QARDialogAction* second_;
};

template <class T>
void ReleaseAll(std::vector<T*>& objects) {
  // The list is emptied before the releases, so code run by a destructor finds no half-released
  // entries in it.
  std::vector<T*> taken;
  taken.swap(objects);
  for (T* o : taken) o->Release();
}

}  // namespace

QARStateCommand::QARStateCommand(const char* name, QARAgentBehavior behavior, QARCommandMode mode, QARPathElement*,
                                 QARPathElement*)
    : QARDialogAgent(name, behavior, mode) {}

QARStateCommand::~QARStateCommand() {
  if (lastNotification_) lastNotification_->Release();
  ReleaseAll(transitions_);
  ReleaseAll(parts_);
  // The shortcuts point into the list of states without references, so they are cleared before the
  // states are released. The states go last, and their destructors detach the agents from this
  // command.
  current_ = initial_ = cancel_ = nullptr;
  ReleaseAll(states_);
}

template <class T>
T* QARStateCommand::Own(T* part) {
  // The list takes over the reference from new and keeps it until the command is destroyed.
  // Callers get a borrowed pointer, which they may use in several transitions and must not
  // release.
  parts_.push_back(part);
  return part;
}

// ---- the graph ----

QARDialogState* QARStateCommand::GetInitialState(const char* name) {
  // The name counts on the first call alone; StartRun calls this without one and gets the state
  // that BuildGraph made, or a new one if it made none.
  if (!initial_) initial_ = AddDialogState(name);
  return initial_;
}

QARDialogState* QARStateCommand::AddDialogState(const char* name) {
  states_.push_back(new QARDialogState(this, name));
  return states_.back();
}

QARDialogState* QARStateCommand::GetCancelState() {
  if (!cancel_) cancel_ = AddDialogState("CancelState");
  return cancel_;
}

QARDialogTransition* QARStateCommand::AddTransition(QARDialogState* from, QARDialogState* to,
                                                    QARDialogCondition* condition, QARDialogAction* action) {
  if (!from) return nullptr;
  // Serials start at 1 and follow the order of adding, and states sort by them. If transition 1 is
  // later given a further initial state that already has transition 3, it still goes in front and
  // is tried first.
  transitions_.push_back(new QARDialogTransition(transitions_.size() + 1, from, to, condition, action));
  return transitions_.back();
}

QARDialogCondition* QARStateCommand::Condition(QARConditionMethod method, void* data) {
  return Own(new MethodCondition(this, method, data));
}

QARDialogCondition* QARStateCommand::IsOutputSetCondition(QARDialogAgent* agent) {
  return Own(new OutputSetCondition(agent));
}

QARDialogCondition* QARStateCommand::IsLastModifiedAgentCondition(QARDialogAgent* agent) {
  return Own(new LastModifiedCondition(this, agent));
}

QARDialogCondition* QARStateCommand::AndCondition(QARDialogCondition* first, QARDialogCondition* second) {
  return Own(new CompoundCondition(CompoundCondition::And, first, second));
}

QARDialogCondition* QARStateCommand::OrCondition(QARDialogCondition* first, QARDialogCondition* second) {
  return Own(new CompoundCondition(CompoundCondition::Or, first, second));
}

QARDialogCondition* QARStateCommand::NotCondition(QARDialogCondition* condition) {
  return Own(new CompoundCondition(CompoundCondition::Not, condition, nullptr));
}

QARDialogAction* QARStateCommand::Action(QARActionMethod method, QARActionMethod, QARActionMethod, void* data) {
  return Own(new MethodAction(this, method, data));
}

QARDialogAction* QARStateCommand::AndAction(QARDialogAction* first, QARDialogAction* second) {
  return Own(new BothActions(first, second));
}

QARAcquisitionFilter* QARStateCommand::Filter(QARFilterMethod method, void* data) {
  return Own(new QARAcquisitionFilter(this, method, data));
}

void QARStateCommand::AddCSOClient(QARDialogAgent* agent) {
  if (agent) agent->csoClient_ = true;
}

const char* QARStateCommand::GetCurrentStateName() const { return current_ ? current_->GetName() : ""; }

// ---- running the graph ----

void QARStateCommand::StartRun(QARStateCommand* owner, QARCommand* cause) {
  // Keeps the command alive through the call, as the user methods it runs may drop the last other
  // reference.
  QARHandle<QARCommand> self(this);
  run_ = Run::Running;
  runningIn_ = owner;
  deactivated_ = false;
  // Taken before BuildGraph and the first enter action, so a rollback at the end also covers what
  // those change.
  undoMark_ = QARUndoLog::Get().GetMark();
  if (!graphBuilt_) {
    graphBuilt_ = true;
    BuildGraph();
  }
  stateSince_ = EngineCore::Get().SendSerial();
  // The initial state is entered before Activate, which therefore finds a current state.
  EnterState(GetInitialState());
  QARStateActivateNotification* n = new QARStateActivateNotification(QARActivateFirstStart);
  RecordActivate(this, QARActivateFirstStart);
  Activate(cause, n);
  n->Release();
  // Activate may have ended the run, and then no inner command may start and no transition may be
  // tried.
  if (run_ != Run::Running) return;
  StartStateCommands();
  ProcessTries(EntryTries());
}

void QARStateCommand::EndRun(QARCancelType type, QARCommand* cause) {
  if (run_ != Run::Running) return;
  QARHandle<QARCommand> self(this);
  // Set first, so that a second EndRun from an inner command or from Cancel returns at once.
  run_ = Run::Ended;
  deactivated_ = false;
  if (current_) InterruptCommandsOf(current_, nullptr);
  QARStateCommand* owner = runningIn_;
  runningIn_ = nullptr;
  if (owner && type == QARCancelCompleted) {
    // Its owner destroys it: no Cancel for a command completed in another's state.
    outputSet_ = true;
  } else {
    // A cancelled or interrupted command has no output, so conditions on its output do not hold
    // and entering the state again can start it again.
    if (owner) outputSet_ = false;
    QARStateCancelNotification* n = new QARStateCancelNotification(type);
    RecordCancel(this, type);
    Cancel(cause, n);
    n->Release();
    if (undoAtEnd_) {
      undoAtEnd_ = false;
      // Comes after Cancel, so changes made in Cancel are rolled back too.
      QARUndoLog::Get().RollbackTo(undoMark_);
    }
  }
  if (!owner) {
    EngineCore::Get().SelectorCommandEnded(this);
  } else if (type != QARCancelInterrupted) {
    const QARAgentEndType endType = type == QARCancelCompleted ? QARAgentEndCompleted : QARAgentEndCancelled;
    // Posted so that the owner does not change state in the middle of this end; the handles keep
    // both commands alive until then. An interrupted command is not reported, because the owner
    // itself interrupted it.
    EngineCore::Get().Post([o = QARHandle<QARStateCommand>(owner), a = QARHandle<QARStateCommand>(this), endType] {
      o->AgentCommandEnded(a.get(), endType);
    });
  }
}

// Deactivation goes down to the commands running in the current state first; resumption comes
// back up in the other order.
void QARStateCommand::DeactivateRun(QARCommand* cause) {
  if (run_ != Run::Running || deactivated_) return;
  if (QARStateCommand* inner = RunningInnerCommand()) inner->DeactivateRun(cause);
  deactivated_ = true;
  RecordDeactivate(this);
  Desactivate(cause, nullptr);
}

void QARStateCommand::ResumeRun(QARCommand* cause) {
  if (run_ != Run::Running || !deactivated_) return;
  deactivated_ = false;
  QARStateActivateNotification* n = new QARStateActivateNotification(QARActivateResumed);
  RecordActivate(this, QARActivateResumed);
  Activate(cause, n);
  n->Release();
  if (QARStateCommand* inner = RunningInnerCommand()) inner->ResumeRun(cause);
}

// The number is a budget. A try that changes nothing, or fires but stays, uses one up; entering a
// state replaces what is left with the new state's own number. With two tries left, entering a
// state without agents leaves exactly one.
void QARStateCommand::ProcessTries(int tries) {
  QARHandle<QARCommand> self(this);
  while (tries-- > 0 && run_ == Run::Running) {
    switch (TryOnce()) {
      case TryResult::Entered:
        tries = EntryTries();
        break;
      case TryResult::Ended:
      case TryResult::Stopped:
        return;
      case TryResult::NoneHeld:
      case TryResult::Stayed:
        break;
    }
  }
}

QARStateCommand::TryResult QARStateCommand::TryOnce() {
  // After the guard has tripped, further tries within the same user event stop here, before
  // conditions are evaluated.
  if (guardTripped_ && guardEvent_ == EngineCore::Get().EventSerial()) return TryResult::Stopped;
  const uint64_t tryId = ++nextTryId;
  const auto& outgoing = current_->GetOutgoingTransitions();
  for (size_t i = 0; i < outgoing.size(); ++i) {
    QARDialogTransition* t = outgoing[i];
    // The first transition that holds ends the search even if its action then refuses, so the
    // order of adding decides between several that hold.
    if (!t->GetCondition() || t->GetCondition()->Holds(tryId)) return Fire(t);
  }
  return TryResult::NoneHeld;
}

QARStateCommand::TryResult QARStateCommand::Fire(QARDialogTransition* transition) {
  if (!CountTransition()) return TryResult::Stopped;
  QARDialogState* source = current_;
  QARDialogState* target = transition->GetTargetState();
  QARDialogAction* action = transition->GetAction();
  // A transition back to the same state runs its action and ignores the answer. Leave and enter
  // actions do not run, and inner commands go on.
  if (target == source) {
    if (action) action->Run();
    return TryResult::Stayed;
  }
  // A refusing action leaves the command in its state exactly as it was.
  if (action && !action->Run()) return TryResult::Stayed;
  if (source->GetLeaveAction()) source->GetLeaveAction()->Run();
  if (!target) {
    EndRun(QARCancelCompleted, this);
    return TryResult::Ended;
  }
  // Inner commands that are also agents of the target keep running; the others are interrupted
  // before the target's enter action runs.
  InterruptCommandsOf(source, target);
  EnterState(target);
  // The cancel state is entered like any other, with its enter action, but the run ends before its
  // inner commands could start.
  if (target == cancel_) {
    EndRun(QARCancelCancelled, this);
    return TryResult::Ended;
  }
  StartStateCommands();
  return TryResult::Entered;
}

void QARStateCommand::EnterState(QARDialogState* state) {
  // Called before the current state changes, so the hook can still see the state being left.
  if (EngineCore::Get().entryHook) EngineCore::Get().entryHook(this, state);
  current_ = state;
  if (state->GetEnterAction()) state->GetEnterAction()->Run();
}

// A command run as an agent starts when its state is entered, unless it runs already or its
// output is set (it completed and was not re-armed).
void QARStateCommand::StartStateCommands() {
  // A copy: a command started may add agents to the state.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<QARStateCommand*> commands = qarengine::StateCommandAgentsOf(*current_);
  for (QARStateCommand* command : commands) {
    if (command != this && !command->IsRunning() && !command->IsOutputSet()) {
      QARHandle<QARCommand> keep(command);
      command->StartRun(this, this);
    }
  }
}

// A state without agents is tried once on entry; otherwise each agent holding a value that no
// try has seen yet gives one try.
int QARStateCommand::EntryTries() {
  const auto& agents = current_->GetDialogAgents();
  if (agents.empty()) return 1;
  int tries = 0;
  for (QARDialogAgent* agent : agents) {
    if (agent->untriedValue_) {
      // Cleared when counted, so one value gives one try. Two agents with new values give two
      // tries; agents without any give none, and the state waits for input.
      agent->untriedValue_ = false;
      ++tries;
    }
  }
  return tries;
}

void QARStateCommand::InterruptCommandsOf(QARDialogState* state, QARDialogState* keepFor) {
  // A copy: an interrupted command may take itself out of the state's agents.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<QARStateCommand*> commands = qarengine::StateCommandAgentsOf(*state);
  for (QARStateCommand* command : commands) {
    // Commands run by another owner are left alone, as is one that the next state also holds.
    if (command->runningIn_ == this && !(keepFor && keepFor->HoldsAgent(command)))
      command->EndRun(QARCancelInterrupted, this);
  }
}

// Stops graphs that would go round for ever within one user event. A new event resets the count;
// with a limit of N, N transitions pass and the next one trips the guard and records the fault.
// Transitions that stay in their state count as well.
bool QARStateCommand::CountTransition() {
  const uint64_t event = EngineCore::Get().EventSerial();
  if (guardEvent_ != event) {
    guardEvent_ = event;
    guardCount_ = 0;
    guardTripped_ = false;
  }
  if (guardTripped_) return false;
  if (++guardCount_ > QARMaxTransitionsPerUserEvent) {
    guardTripped_ = true;
    EngineCore::Get().RecordFault(*this, guardCount_);
    return false;
  }
  return true;
}

void QARStateCommand::ValueAgents(const std::vector<QARDialogAgent*>& agents, QARNotification* notification) {
  if (run_ != Run::Running) return;
  // All agents are valued before the single try, so a condition that needs several outputs sees
  // them together. The last agent in the list ends up as the last modified one.
  for (QARDialogAgent* agent : agents) {
    agent->SetValued(notification);
    agent->untriedValue_ = false;
    NoteValued(agent, notification);
  }
  ProcessTries(1);
}

void QARStateCommand::NoteValued(QARDialogAgent* agent, QARNotification* notification) {
  lastModified_ = agent;
  // A valuation without a notification still changes the last modified agent but leaves the
  // previous notification in place.
  if (!notification) return;
  notification->AddRef();
  if (lastNotification_) lastNotification_->Release();
  lastNotification_ = notification;
}

// Accept on one of this command's agents: the try waits for the work in progress.
void QARStateCommand::AgentAccepted(QARDialogAgent* agent) {
  NoteValued(agent, agent->GetCurrentNotification());
  if (run_ != Run::Running) return;
  EngineCore::Get().Post([self = QARHandle<QARStateCommand>(this), a = QARHandle<QARDialogAgent>(agent)] {
    // Checked when the work runs, since the state may have changed since Accept. If the agent is
    // not in the current state its flag stays set, and a later state holding it counts the value
    // on entry.
    if (!self->IsRunning() || !a->untriedValue_ || !self->current_->HoldsAgent(a.get())) return;
    a->untriedValue_ = false;
    self->ProcessTries(1);
  });
}

// The end of a command run in one of this command's states values it as an agent.
void QARStateCommand::AgentCommandEnded(QARStateCommand* agent, QARAgentEndType type) {
  if (run_ != Run::Running) return;
  QARStateAgentEndNotification* n = new QARStateAgentEndNotification(type);
  // Stores the notification alone, not through SetValued, because EndRun has already set or
  // cleared the output according to the kind of end.
  agent->KeepNotification(n);
  NoteValued(agent, n);
  n->Release();
  if (current_->HoldsAgent(agent)) {
    ProcessTries(1);
  } else {
    // The owner has left that state meanwhile, so the try is saved for the entry of a state that
    // holds this agent.
    agent->untriedValue_ = true;
  }
}

QARStateCommand* QARStateCommand::RunningInnerCommand() const {
  if (!current_) return nullptr;
  // Being an agent of the state is not enough: the command may be running for another owner, which
  // then deactivates and resumes it.
  for (QARStateCommand* command : qarengine::StateCommandAgentsOf(*current_))
    if (command->runningIn_ == this && command->IsRunning()) return command;
  return nullptr;
}

// Dialog states: their agents in order, their enter and leave actions, and the transitions that
// leave them, kept in the order the command added them.
#include <algorithm>

#include "StateCommandAgents.h"
#include "qar/statecommand.h"

QAR_IMPLEMENT_CLASS(QARDialogState, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDialogState::QARDialogState(QARStateCommand* command, const char* name)
    : command_(command), name_(name ? name : "") {}

QARDialogState::~QARDialogState() {
  qarengine::ForgetStateCommandAgentsOf(this);
  // An agent that outlives the command must not report to it any more.
  for (QARDialogAgent* agent : agents_) {
    if (agent->graphOwner_ == command_) agent->graphOwner_ = nullptr;
    agent->Release();
  }
  if (enter_) enter_->Release();
  if (leave_) leave_->Release();
}

void QARDialogState::AddDialogAgent(QARDialogAgent* agent) {
  if (!agent || agent == command_) return;
  agent->AddRef();
  agents_.push_back(agent);
  qarengine::ForgetStateCommandAgentsOf(this);
  if (!agent->GetFather()) agent->SetFather(command_);
  if (!agent->graphOwner_) agent->graphOwner_ = command_;
}

bool QARDialogState::HoldsAgent(const QARDialogAgent* agent) const {
  return std::find(agents_.begin(), agents_.end(), agent) != agents_.end();
}

namespace {
void Replace(QARDialogAction*& slot, QARDialogAction* action) {
  if (action) action->AddRef();
  if (slot) slot->Release();
  slot = action;
}
}  // namespace

void QARDialogState::SetEnterAction(QARDialogAction* action) { Replace(enter_, action); }
void QARDialogState::SetLeaveAction(QARDialogAction* action) { Replace(leave_, action); }

void QARDialogState::AddOutgoing(QARDialogTransition* transition) {
  auto at = std::upper_bound(outgoing_.begin(), outgoing_.end(), transition,
                             [](const auto* a, const auto* b) { return a->GetSerial() < b->GetSerial(); });
  outgoing_.insert(at, transition);
}

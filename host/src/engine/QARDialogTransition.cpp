// Transitions: the states they leave from, their target (null: the end of the command), their
// condition and action.
#include <algorithm>

#include "qar/statecommand.h"

QAR_IMPLEMENT_CLASS(QARDialogTransition, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDialogTransition::QARDialogTransition(uint64_t serial, QARDialogState* from, QARDialogState* to,
                                         QARDialogCondition* condition, QARDialogAction* action)
    : serial_(serial), to_(to), condition_(condition), action_(action) {
  if (condition_) condition_->AddRef();
  if (action_) action_->AddRef();
  AddInitialState(from);
}

QARDialogTransition::~QARDialogTransition() {
  if (condition_) condition_->Release();
  if (action_) action_->Release();
}

void QARDialogTransition::AddInitialState(QARDialogState* state) {
  if (!state || std::find(from_.begin(), from_.end(), state) != from_.end()) return;
  from_.push_back(state);
  state->AddOutgoing(this);
}

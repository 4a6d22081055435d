// Transition conditions: one evaluation per try, the answer reused by whoever asks again.
#include "qar/statecommand.h"

QAR_IMPLEMENT_CLASS(QARDialogCondition, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

bool QARDialogCondition::Holds(uint64_t tryId) {
  if (lastTry_ != tryId) {
    lastAnswer_ = Evaluate(tryId);
    lastTry_ = tryId;
  }
  return lastAnswer_;
}

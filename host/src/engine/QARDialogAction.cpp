// Actions of transitions and states: their meta-class (the kinds of actions are made by the
// state command's factories).
#include "qar/statecommand.h"

QAR_IMPLEMENT_CLASS(QARDialogAction, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

// The interface meta-class of the objects the user can make UI-active.
#include "qar/uiactivate.h"

QAR_IMPLEMENT_INTERFACE(QARIUIActivate, QARBaseUnknown)

// The interface meta-class of the shape-design run commands.
#include "qar/zvnruncommand.h"

QAR_IMPLEMENT_INTERFACE(QARIZVNRunCommand, QARBaseUnknown)

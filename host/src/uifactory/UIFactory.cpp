// The identifier and meta-class of the UI factory interface, which the host declares.
#include "qar/uifactory.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtUIFactory, QARBaseUnknown)

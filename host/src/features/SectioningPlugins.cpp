// The interface of the dynamic sectioning plug-ins.
#include "qar/features/sectioning.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtDynamicSectioningPlugin, QARBaseUnknown)

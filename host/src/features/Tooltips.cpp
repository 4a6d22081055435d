// The tooltip interfaces' identities.
#include "qar/tooltips.h"

// Each tooltip interface names QARBaseUnknown directly as its base, none extending another here.
QAR_IMPLEMENT_INTERFACE(QARI3DMTooltipItem, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARI3DMTooltipItemProvider, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARITTRSOnDemandDisplay, QARBaseUnknown)

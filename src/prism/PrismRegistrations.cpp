// Pad and pocket: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/QARPrtRegistrations.h"
#include "prism/QARIPrtPrismAuto.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtPrismAuto);

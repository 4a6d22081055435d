// Shaft and groove: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/QARPrtRegistrations.h"
#include "revol/QARIPrtRevolAuto.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtRevolAuto);

// Replace face: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/QARPrtRegistrations.h"
#include "replaceface/QARIPrtAlignAuto.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtAlignAuto);

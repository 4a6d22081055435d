// Remove face: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/QARPrtRegistrations.h"
#include "removeface/QARIPrtRemoveFaceAuto.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtRemoveFaceAuto);

// Solid combines: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "interfaces/QARIPrtSolidCombineAuto.h"
#include "solidcombine/QARPrtSolidCombineAuto.h"

QAR_PRT_BOA_EXTENSION(QARIPrtSolidCombineAuto, QARPrtSolidCombineAuto);

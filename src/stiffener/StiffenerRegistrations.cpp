// Stiffeners: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "stiffener/QARIPrtStiffenerAuto.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtStiffenerAuto);

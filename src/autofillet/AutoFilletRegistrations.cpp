// Automatic fillet: the entries this area makes in the host's class dictionary while the library loads.
#include "autofillet/QARIAutoFilletAuto.h"
#include "framework/QARPrtRegistrations.h"

QAR_PRT_CLASS_IDENTIFIER(QARIAutoFilletAuto);

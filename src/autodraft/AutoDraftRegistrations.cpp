// Automatic draft: the entries this area makes in the host's class dictionary while the library loads.
#include "autodraft/QARIAutoDraftAuto.h"
#include "framework/QARPrtRegistrations.h"

QAR_PRT_CLASS_IDENTIFIER(QARIAutoDraftAuto);

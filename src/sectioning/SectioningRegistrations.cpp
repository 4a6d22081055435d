// The dynamic sectioning: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "sectioning/QARPrtDynamicSectioningCmd.h"

QAR_PRT_NAMED_CREATION(QARPrtDynamicSectioningCmd);

// The thread and tap analysis: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "threadanalysis/QARPrtCreateThreadAnalysisCom.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateThreadAnalysisCom);

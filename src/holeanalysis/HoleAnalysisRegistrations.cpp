// Hole analysis: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/QARPrtRegistrations.h"
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"

QAR_PRT_CLASS_IDENTIFIER(QARIPrtHoleAnalysisPanel);

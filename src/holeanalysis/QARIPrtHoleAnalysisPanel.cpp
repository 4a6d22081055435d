// QARIPrtHoleAnalysisPanel's meta-class, made on its first request and entered under its identifier.
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtHoleAnalysisPanel, kVelmorUIFramework)

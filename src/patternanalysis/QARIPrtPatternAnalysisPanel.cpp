// QARIPrtPatternAnalysisPanel's meta-class, made on its first request and entered under its identifier.
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtPatternAnalysisPanel, kVelmorUIFramework)

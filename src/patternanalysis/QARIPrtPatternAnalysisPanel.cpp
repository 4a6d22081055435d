// QARIPrtPatternAnalysisPanel's meta-class, made on its first request and entered under its identifier.
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_INTERFACE(QARIPrtPatternAnalysisPanel, kVelmorUIFramework)

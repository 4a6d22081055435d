// The pattern analysis: the entries this area makes in the host's class dictionary while the
// library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"
#include "patternanalysis/QARPrtCreatePatternAnalysisCom.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelDlg.h"

QAR_PRT_NAMED_CREATION(QARPrtCreatePatternAnalysisCom);
QAR_PRT_TIE_EXTENSION(QARIPrtPatternAnalysisPanel, QARPrtPatternAnalysisPanelDlg);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtPatternAnalysisPanel);

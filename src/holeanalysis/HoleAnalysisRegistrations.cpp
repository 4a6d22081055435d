// The hole analysis: the entries this area makes in the host's class dictionary while the library
// loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"
#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelDlg.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateHoleAnalysisCom);
QAR_PRT_TIE_EXTENSION(QARIPrtHoleAnalysisPanel, QARPrtHoleAnalysisPanelDlg);
QAR_PRT_CLASS_IDENTIFIER(QARIPrtHoleAnalysisPanel);

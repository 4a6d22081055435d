// The hole analysis widget panel's entries in the class dictionary: the tie of its dialog and the
// introspection builder of its widget, which the widget's style asks for by name.
#include "framework/registration/QARPrtRegistrations.h"
#include "framework/vid/QARPrtVidRegistrations.h"
#include "holeanalysis/QARIPrtHoleAnalysisPanel.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelVid.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelVidWidget.h"

QAR_PRT_TIE_EXTENSION(QARIPrtHoleAnalysisPanel, QARPrtHoleAnalysisPanelVid);
QAR_PRT_WIDGET_BUILDER(QARPrtHoleAnalysisPanelVidWidget);

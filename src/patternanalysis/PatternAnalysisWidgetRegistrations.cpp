// The pattern analysis widget panel's entries in the class dictionary: the tie of its dialog and
// the introspection builder of its widget, which the widget's style asks for by name.
#include "framework/registration/QARPrtRegistrations.h"
#include "framework/vid/QARPrtVidRegistrations.h"
#include "patternanalysis/QARIPrtPatternAnalysisPanel.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVid.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVidWidget.h"

QAR_PRT_TIE_EXTENSION(QARIPrtPatternAnalysisPanel, QARPrtPatternAnalysisPanelVid);
QAR_PRT_WIDGET_BUILDER(QARPrtPatternAnalysisPanelVidWidget);

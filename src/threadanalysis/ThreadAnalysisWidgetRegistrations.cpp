// The thread and tap analysis widget panel's entry in the class dictionary: the introspection
// builder of its widget, which the widget's style asks for by name.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtThreadAnalysisPanelVidWidget);

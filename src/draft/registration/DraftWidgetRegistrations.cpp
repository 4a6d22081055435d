// The draft widget panel's entry in the class dictionary: the introspection builder of its widget,
// which the widget's style asks for by name.
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtDraftPanelVidWidget);

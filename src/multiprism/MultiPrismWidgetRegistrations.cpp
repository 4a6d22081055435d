// The multi-pad and multi-pocket widget panel's entry in the class dictionary: the introspection
// builder of its widget, so that the style can bind the widget's handler.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtMultiPrismPanelVidWidget);

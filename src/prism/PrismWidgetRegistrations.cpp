// The pad and pocket widget panels' entries in the class dictionary: the introspection builders
// of their widgets, so that the styles can bind the widgets' handlers.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "prism/QARPrtPrismDFPanelVidWidget.h"
#include "prism/QARPrtPrismPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtPrismPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtPrismDFPanelVidWidget);

// The boolean widget's builder, which its style's class factory asks for.
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtBooleanPanelVidWidget);

// The edge fillet widget's builder, which its style's class factory asks for.
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtEdgeFilletPanelVidWidget);

// The intersected-features widget's builder, which its style's class factory asks for.
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtDressUpIntersectPanelVidWidget);

// The thick-surface widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtThickSurfacePanelVidWidget);

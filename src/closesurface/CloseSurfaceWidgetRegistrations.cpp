// The close-surface widget's builder, which its style's class factory asks for.
#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtCloseSurfacePanelVidWidget);

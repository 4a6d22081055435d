// The sew-surface widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtSewSurfacePanelVidWidget);

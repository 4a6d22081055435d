// The trim widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "trim/QARPrtTrimPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtTrimPanelVidWidget);

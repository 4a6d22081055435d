// The automatic draft widget's builder, which its style's class factory asks for.
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtAutoDraftPanelVidWidget);

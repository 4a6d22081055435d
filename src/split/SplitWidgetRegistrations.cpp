// The split widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "split/QARPrtSplitPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtSplitPanelVidWidget);

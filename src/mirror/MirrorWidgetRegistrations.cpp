// The mirror widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtMirrorPanelVidWidget);

// The face-face fillet widget's builder, which its style's class factory asks for.
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtFaceFaceFilletPanelVidWidget);

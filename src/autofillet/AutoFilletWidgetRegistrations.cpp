// The automatic fillet widget's builder, which its style's class factory asks for.
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtAutoFilletPanelVidWidget);

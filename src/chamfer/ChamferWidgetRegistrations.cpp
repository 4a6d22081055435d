// The chamfer widget's builder, which its style's class factory asks for.
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtCreateChamferPanelVidWidget);

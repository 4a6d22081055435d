// The remove-face widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtCreateRemoveFacePanelVidWidget);

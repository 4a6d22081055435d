// The replace-face widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtReplaceFacePanelVidWidget);

// The dress-up values widget's builder, which its style's class factory asks for.
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtDressUpValuesPanelVidWidget);

// The thickness widgets' builders, which their styles' class factories ask for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtThicknessPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtThicknessPanelVidNewWidget);

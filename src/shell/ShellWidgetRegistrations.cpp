// The shell widget's builder, which its style's class factory asks for.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "shell/QARPrtShellPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtShellPanelVidWidget);

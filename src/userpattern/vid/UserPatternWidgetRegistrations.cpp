// The user pattern widget panel's entry in the class dictionary: the introspection builder of its
// widget, which the widget's style asks for by name.
#include "framework/vid/QARPrtVidRegistrations.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

QAR_PRT_WIDGET_BUILDER(QARPrtUserPatternPanelVidWidget);

// The circular pattern widget panel's entry in the class dictionary: the introspection builder
// of its widget, which the widget's style asks for by name.
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARPrtCircPatternPanelVidWidget);

// The help-picture control's entry in the class dictionary: its introspection builder, so that a
// panel's style can make the control by its class name.
#include "framework/vid/QARKstHelpPicture.h"
#include "framework/vid/QARPrtVidRegistrations.h"

QAR_PRT_WIDGET_BUILDER(QARKstHelpPicture);

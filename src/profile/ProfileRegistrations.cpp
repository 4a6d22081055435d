// The profile definition command's entries in the host's class dictionary: the run-command
// extension of profiles, through which the command stack starts the command, and the
// introspection builder of its widget, which the widget's style asks for by name.
#include "framework/registration/QARPrtRegistrations.h"
#include "framework/vid/QARPrtVidRegistrations.h"
#include "profile/QARPrtGoToProfileDefRunCmd.h"
#include "profile/QARPrtProfilePanelVidWidget.h"

QAR_PRT_TIE_EXTENSION(QARIZVNRunCommand, QARPrtGoToProfileDefRunCmd);
QAR_PRT_WIDGET_BUILDER(QARPrtProfilePanelVidWidget);

// The tritangent fillet's widget dialog.
#include "fillet/vid/QARPrtTritangentFilletPanelVid.h"

#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Ties the tritangent fillet dialog to its panel widget: the constructor hands the class name and
// context to the base dialog, and GiveMyVidPanelWidget asks ProvideWidget for the widget under its
// own name.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtTritangentFilletPanelVid)

QARPrtTritangentFilletPanelVid::QARPrtTritangentFilletPanelVid(QARCommand* father, const QARString* context)
    : QARPrtFilletPanelVid(father, "QARPrtTritangentFilletPanelVid", context) {}

QARKstMasterPanelVidWidget* QARPrtTritangentFilletPanelVid::GiveMyVidPanelWidget() {
  return ProvideWidget<QARPrtTritangentFilletPanelVidWidget>("QARPrtTritangentFilletPanelVidWidget");
}

// The edge fillet's widget dialog.
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"

#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Gives the edge fillet dialog its name and its panel: GiveMyVidPanelWidget asks ProvideWidget for
// a widget of the edge fillet class, under that class's own name.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtEdgeFilletPanelVid)

QARPrtEdgeFilletPanelVid::QARPrtEdgeFilletPanelVid(QARCommand* father, const QARString* context)
    : QARPrtFilletPanelVid(father, "QARPrtEdgeFilletPanelVid", context) {}

QARKstMasterPanelVidWidget* QARPrtEdgeFilletPanelVid::GiveMyVidPanelWidget() {
  return ProvideWidget<QARPrtEdgeFilletPanelVidWidget>("QARPrtEdgeFilletPanelVidWidget");
}

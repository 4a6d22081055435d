// The face-face fillet's widget dialog.
#include "framework/fillet/QARPrtFaceFaceFilletPanelVid.h"

#include "framework/fillet/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtFaceFaceFilletPanelVid)

QARPrtFaceFaceFilletPanelVid::QARPrtFaceFaceFilletPanelVid(QARCommand* father, const QARString* context)
    : QARPrtFilletPanelVid(father, "QARPrtFaceFaceFilletPanelVid", context) {}

QARKstMasterPanelVidWidget* QARPrtFaceFaceFilletPanelVid::GiveMyVidPanelWidget() {
  return ProvideWidget<QARPrtFaceFaceFilletPanelVidWidget>("QARPrtFaceFaceFilletPanelVidWidget");
}

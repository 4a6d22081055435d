// The face-face fillet's widget dialog.
#include "fillet/vid/QARPrtFaceFaceFilletPanelVid.h"

#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Gives the face-face fillet command its dialog: the QARPrtFilletPanelVid base supplies the common
// behaviour, and this class adds the choice of the panel widget and its name.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtFaceFaceFilletPanelVid)

QARPrtFaceFaceFilletPanelVid::QARPrtFaceFaceFilletPanelVid(QARCommand* father, const QARString* context)
    : QARPrtFilletPanelVid(father, "QARPrtFaceFaceFilletPanelVid", context) {}

QARKstMasterPanelVidWidget* QARPrtFaceFaceFilletPanelVid::GiveMyVidPanelWidget() {
  return ProvideWidget<QARPrtFaceFaceFilletPanelVidWidget>("QARPrtFaceFaceFilletPanelVidWidget");
}

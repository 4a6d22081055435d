// The logo filter's widget dialog.
#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Ties the logo filter to its own widget class and style file, and leaves the rest of the dialog's
// behaviour to the filter base.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingLogoFilterPanelVid, QARPrtDefeaturingFilterBasePanelVid,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingLogoFilterPanelVid::QARPrtDefeaturingLogoFilterPanelVid(QARCommand* father)
    : QARPrtDefeaturingFilterBasePanelVid(father, "QARPrtDefeaturingLogoFilterPanelVid") {}

QARPrtDefeaturingLogoFilterPanelVid::~QARPrtDefeaturingLogoFilterPanelVid() = default;

// The style named here has to use the control names the widget looks up, such as
// "AdvanceParameters" and the four built from "Height".
QARKstMasterPanelVidWidget* QARPrtDefeaturingLogoFilterPanelVid::GiveMyVidPanelWidget() {
  return GiveWidgetOf<QARPrtDefeaturingLogoFilterPanelVidWidget>("QARPrtDefeaturingLogoFilterPanelVidWidget.sypstyle");
}

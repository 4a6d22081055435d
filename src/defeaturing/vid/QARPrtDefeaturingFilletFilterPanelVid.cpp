// The fillet filter's widget dialog.
// The flags the command gives say what it registers; what the widget shows follows from its
// registered values alone.
#include "defeaturing/vid/QARPrtDefeaturingFilletFilterPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingFilletFilterPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingFilletFilterPanelVid, QARPrtDefeaturingFilterBasePanelVid,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingFilletFilterPanelVid::QARPrtDefeaturingFilletFilterPanelVid(QARCommand* father, int ribbonAngle,
                                                                             int ribbonLength, int wallThickness)
    : QARPrtDefeaturingFilterBasePanelVid(father, "QARPrtDefeaturingFilletFilterPanelVid") {
  (void)ribbonAngle;
  (void)ribbonLength;
  (void)wallThickness;
}

QARPrtDefeaturingFilletFilterPanelVid::~QARPrtDefeaturingFilletFilterPanelVid() = default;

QARKstMasterPanelVidWidget* QARPrtDefeaturingFilletFilterPanelVid::GiveMyVidPanelWidget() {
  return GiveWidgetOf<QARPrtDefeaturingFilletFilterPanelVidWidget>(
      "QARPrtDefeaturingFilletFilterPanelVidWidget.sypstyle");
}

// The hole filter's widget dialog.
// The flags the command gives say what it registers; what the widget shows follows from its
// registered values alone.
#include "defeaturing/vid/QARPrtDefeaturingHoleFilterPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingHoleFilterPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingHoleFilterPanelVid, QARPrtDefeaturingFilterBasePanelVid,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingHoleFilterPanelVid::QARPrtDefeaturingHoleFilterPanelVid(QARCommand* father, int depth)
    : QARPrtDefeaturingFilterBasePanelVid(father, "QARPrtDefeaturingHoleFilterPanelVid") {
  (void)depth;
}

QARPrtDefeaturingHoleFilterPanelVid::~QARPrtDefeaturingHoleFilterPanelVid() = default;

QARKstMasterPanelVidWidget* QARPrtDefeaturingHoleFilterPanelVid::GiveMyVidPanelWidget() {
  return GiveWidgetOf<QARPrtDefeaturingHoleFilterPanelVidWidget>("QARPrtDefeaturingHoleFilterPanelVidWidget.sypstyle");
}

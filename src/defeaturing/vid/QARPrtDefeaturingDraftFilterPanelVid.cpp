// The draft filter's widget dialog.
#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Gives the draft filter its dialog, which differs from the chamfer one in its name and its
// widget. The shared base does the rest, calling on GiveWidgetOf with the widget type and its
// style.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingDraftFilterPanelVid, QARPrtDefeaturingFilterBasePanelVid,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingDraftFilterPanelVid::QARPrtDefeaturingDraftFilterPanelVid(QARCommand* father)
    : QARPrtDefeaturingFilterBasePanelVid(father, "QARPrtDefeaturingDraftFilterPanelVid") {}

QARPrtDefeaturingDraftFilterPanelVid::~QARPrtDefeaturingDraftFilterPanelVid() = default;

QARKstMasterPanelVidWidget* QARPrtDefeaturingDraftFilterPanelVid::GiveMyVidPanelWidget() {
  return GiveWidgetOf<QARPrtDefeaturingDraftFilterPanelVidWidget>(
      "QARPrtDefeaturingDraftFilterPanelVidWidget.sypstyle");
}

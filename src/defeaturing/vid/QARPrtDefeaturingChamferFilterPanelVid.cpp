// The chamfer filter's widget dialog.
#include "defeaturing/vid/QARPrtDefeaturingChamferFilterPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingChamferFilterPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Joins the chamfer filter's dialog to its widget: the constructor hands the dialog's name to the
// shared filter base, and GiveMyVidPanelWidget supplies the widget.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingChamferFilterPanelVid, QARPrtDefeaturingFilterBasePanelVid,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingChamferFilterPanelVid::QARPrtDefeaturingChamferFilterPanelVid(QARCommand* father)
    : QARPrtDefeaturingFilterBasePanelVid(father, "QARPrtDefeaturingChamferFilterPanelVid") {}

QARPrtDefeaturingChamferFilterPanelVid::~QARPrtDefeaturingChamferFilterPanelVid() = default;

QARKstMasterPanelVidWidget* QARPrtDefeaturingChamferFilterPanelVid::GiveMyVidPanelWidget() {
  // The style file bears the name of the widget class, so renaming one means changing the other.
  return GiveWidgetOf<QARPrtDefeaturingChamferFilterPanelVidWidget>(
      "QARPrtDefeaturingChamferFilterPanelVidWidget.sypstyle");
}

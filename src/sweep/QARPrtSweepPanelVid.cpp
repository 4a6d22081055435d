// The widget dialog of the rib and slot panel: the widget it makes once and hands the window.
#include "sweep/QARPrtSweepPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtSweepPanelVid)

QARPrtSweepPanelVid::QARPrtSweepPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtSweepPanelVid") {}

QARPrtSweepPanelVid::~QARPrtSweepPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtSweepPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtSweepPanelVidWidget");
}

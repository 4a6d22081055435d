// The widget dialog of the multi-pad and multi-pocket panel: the widget it makes once and hands the window.
#include "multiprism/QARPrtMultiPrismPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtMultiPrismPanelVid)

QARPrtMultiPrismPanelVid::QARPrtMultiPrismPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtMultiPrismPanelVid") {}

QARPrtMultiPrismPanelVid::~QARPrtMultiPrismPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtMultiPrismPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtMultiPrismPanelVidWidget");
}

// The widget dialog of the pad and pocket panel: the widget it makes once.
#include "prism/QARPrtPrismPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "prism/QARPrtPrismPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtPrismPanelVid)

QARPrtPrismPanelVid::QARPrtPrismPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtPrismPanelVid") {}

QARPrtPrismPanelVid::~QARPrtPrismPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtPrismPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtPrismPanelVidWidget");
}

// The widget dialog of the hole panel: the widget it makes once and hands the window.
#include "hole/QARPrtHolePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "hole/QARPrtHolePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtHolePanelVid)

QARPrtHolePanelVid::QARPrtHolePanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtHolePanelVid") {}

QARPrtHolePanelVid::~QARPrtHolePanelVid() {
  widget_ = nullptr;
  appStyle_ = 0;
}

QARKstMasterPanelVidWidget* QARPrtHolePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtHolePanelVidWidget", appStyle_);
}

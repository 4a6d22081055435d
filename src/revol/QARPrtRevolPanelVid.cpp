// The widget dialog of the shaft and groove panel: the widget it makes once and hands the window.
#include "revol/QARPrtRevolPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "revol/QARPrtRevolPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtRevolPanelVid)

QARPrtRevolPanelVid::QARPrtRevolPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtRevolPanelVid") {}

QARPrtRevolPanelVid::~QARPrtRevolPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtRevolPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtRevolPanelVidWidget");
}

// The widget dialog of the stiffener panel: the widget it makes once and hands the window.
#include "stiffener/QARPrtStiffenerPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtStiffenerPanelVid)

QARPrtStiffenerPanelVid::QARPrtStiffenerPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtStiffenerPanelVid") {}

QARPrtStiffenerPanelVid::~QARPrtStiffenerPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtStiffenerPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtStiffenerPanelVidWidget");
}

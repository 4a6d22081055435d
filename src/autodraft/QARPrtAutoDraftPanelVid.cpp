// The automatic draft's widget dialog: the widget it makes once and hands the window.
#include "autodraft/QARPrtAutoDraftPanelVid.h"

#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtAutoDraftPanelVid)

QARPrtAutoDraftPanelVid::QARPrtAutoDraftPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtAutoDraftPanelVid") {}

QARPrtAutoDraftPanelVid::~QARPrtAutoDraftPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtAutoDraftPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtAutoDraftPanelVidWidget");
}

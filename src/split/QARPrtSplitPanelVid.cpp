/*
 * Gives the split command its widget dialog. The mode set at construction goes on to the widget,
 * which is made on demand and kept for later requests, and picks the icon after the base class has
 * initialized the dialog.
 */
#include "split/QARPrtSplitPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "split/QARPrtSplitPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtSplitPanelVid)

QARPrtSplitPanelVid::QARPrtSplitPanelVid(QARCommand* father, const int& mode)
    : QARKstMasterPanelVid(father, "QARPrtSplitPanelVid"), mode_(mode) {}

QARPrtSplitPanelVid::~QARPrtSplitPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtSplitPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtSplitPanelVidWidget", mode_);
}

void QARPrtSplitPanelVid::InitializeWithOkCancel() {
  QARKstMasterPanelVid::InitializeWithOkCancel();
  SetIconName(mode_ == 0 ? "I_Split" : "I_PrtPartition");
}

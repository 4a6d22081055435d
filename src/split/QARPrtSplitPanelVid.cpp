#include "split/QARPrtSplitPanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "split/QARPrtSplitPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtSplitPanelVid)

QARPrtSplitPanelVid::QARPrtSplitPanelVid(QARCommand* father, const int& mode)
    : QARKstMasterPanelVid(father, "QARPrtSplitPanelVid"), mode_(mode) {}

QARPrtSplitPanelVid::~QARPrtSplitPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtSplitPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtSplitPanelVidWidget(this, "QARPrtSplitPanelVidWidget", mode_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

void QARPrtSplitPanelVid::InitializeWithOkCancel() {
  QARKstMasterPanelVid::InitializeWithOkCancel();
  SetIconName(mode_ == 0 ? "I_Split" : "I_PrtPartition");
}

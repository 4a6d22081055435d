// The widget dialog of the hole panel: the widget it makes once and hands the window.
#include "hole/QARPrtHolePanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "hole/QARPrtHolePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtHolePanelVid)

QARPrtHolePanelVid::QARPrtHolePanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtHolePanelVid") {}

QARPrtHolePanelVid::~QARPrtHolePanelVid() {
  widget_ = nullptr;
  appStyle_ = 0;
}

QARKstMasterPanelVidWidget* QARPrtHolePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtHolePanelVidWidget(this, "QARPrtHolePanelVidWidget", appStyle_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

#include "replaceface/QARPrtReplaceFacePanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtReplaceFacePanelVid)

QARPrtReplaceFacePanelVid::QARPrtReplaceFacePanelVid(QARCommand* father, int context)
    : QARKstMasterPanelVid(father, "QARPrtReplaceFacePanelVid"), context_(context) {}

QARPrtReplaceFacePanelVid::~QARPrtReplaceFacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtReplaceFacePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtReplaceFacePanelVidWidget(this, "QARPrtReplaceFacePanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

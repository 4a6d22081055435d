#include "mirror/QARPrtMirrorPanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtMirrorPanelVid)

QARPrtMirrorPanelVid::QARPrtMirrorPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtMirrorPanelVid") {}

QARPrtMirrorPanelVid::~QARPrtMirrorPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtMirrorPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtMirrorPanelVidWidget(this, "QARPrtMirrorPanelVidWidget");
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

#include "sewing/QARPrtSewSurfacePanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtSewSurfacePanelVid)

QARPrtSewSurfacePanelVid::QARPrtSewSurfacePanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtSewSurfacePanelVid") {}

QARPrtSewSurfacePanelVid::~QARPrtSewSurfacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtSewSurfacePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtSewSurfacePanelVidWidget(this, "QARPrtSewSurfacePanelVidWidget");
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

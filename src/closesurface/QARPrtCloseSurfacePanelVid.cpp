#include "closesurface/QARPrtCloseSurfacePanelVid.h"

#include <new>

#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCloseSurfacePanelVid)

QARPrtCloseSurfacePanelVid::QARPrtCloseSurfacePanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtCloseSurfacePanelVid") {}

QARPrtCloseSurfacePanelVid::~QARPrtCloseSurfacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCloseSurfacePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtCloseSurfacePanelVidWidget(this, "QARPrtCloseSurfacePanelVidWidget");
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

// The remove-face widget dialog: one widget for the dialog's life, made on the first request.
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCreateRemoveFacePanelVid)

QARPrtCreateRemoveFacePanelVid::QARPrtCreateRemoveFacePanelVid(QARCommand* father, unsigned char variant)
    : QARKstMasterPanelVid(father, "QARPrtCreateRemoveFacePanelVid"), variant_(variant) {}

QARPrtCreateRemoveFacePanelVid::~QARPrtCreateRemoveFacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCreateRemoveFacePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtCreateRemoveFacePanelVidWidget(this, "QARPrtCreateRemoveFacePanelVidWidget", variant_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

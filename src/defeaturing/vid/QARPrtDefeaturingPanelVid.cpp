// The defeaturing widget dialog.
#include "defeaturing/vid/QARPrtDefeaturingPanelVid.h"

#include <new>

#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDefeaturingPanelVid)

QARPrtDefeaturingPanelVid::QARPrtDefeaturingPanelVid(QARCommand* father, int context)
    : QARKstMasterPanelVid(father, "QARPrtDefeaturingPanelVid"), context_(context) {}

QARPrtDefeaturingPanelVid::~QARPrtDefeaturingPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtDefeaturingPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtDefeaturingPanelVidWidget(this, "QARPrtDefeaturingPanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

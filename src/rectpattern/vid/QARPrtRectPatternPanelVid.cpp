// The rectangular pattern widget dialog: the widget it makes once, in the context it was given.
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtRectPatternPanelVid)

QARPrtRectPatternPanelVid::QARPrtRectPatternPanelVid(QARCommand* father, int contextCode)
    : QARKstMasterPanelVid(father, "QARPrtRectPatternPanelVid"), context_(contextCode) {}

QARPrtRectPatternPanelVid::~QARPrtRectPatternPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtRectPatternPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtRectPatternPanelVidWidget(this, "QARPrtRectPatternPanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

// The rectangular pattern widget dialog: the widget it makes once, in the context it was given.
#include "circpattern/vid/QARPrtCircPatternPanelVid.h"

#include <new>

#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCircPatternPanelVid)

QARPrtCircPatternPanelVid::QARPrtCircPatternPanelVid(QARCommand* father, int contextCode)
    : QARKstMasterPanelVid(father, "QARPrtCircPatternPanelVid"), context_(contextCode) {}

QARPrtCircPatternPanelVid::~QARPrtCircPatternPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCircPatternPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtCircPatternPanelVidWidget(this, "QARPrtCircPatternPanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

// The rectangular pattern widget dialog: the widget it makes once, in the context it was given.
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtRectPatternPanelVid)

QARPrtRectPatternPanelVid::QARPrtRectPatternPanelVid(QARCommand* father, int contextCode)
    : QARKstMasterPanelVid(father, "QARPrtRectPatternPanelVid"), context_(contextCode) {}

QARPrtRectPatternPanelVid::~QARPrtRectPatternPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtRectPatternPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtRectPatternPanelVidWidget", context_);
}

// The user pattern widget dialog: the widget it makes once, in its context and creation mode.
#include "userpattern/vid/QARPrtUserPatternPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtUserPatternPanelVid)

QARPrtUserPatternPanelVid::QARPrtUserPatternPanelVid(QARCommand* father, int contextCode, int createFlag)
    : QARKstMasterPanelVid(father, "QARPrtUserPatternPanelVid"), context_(contextCode), createFlag_(createFlag) {}

QARPrtUserPatternPanelVid::~QARPrtUserPatternPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtUserPatternPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtUserPatternPanelVidWidget", context_, createFlag_);
}

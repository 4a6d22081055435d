// The circular pattern widget dialog: the widget it makes once, in the context it was given.
#include "circpattern/vid/QARPrtCircPatternPanelVid.h"

#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCircPatternPanelVid)

QARPrtCircPatternPanelVid::QARPrtCircPatternPanelVid(QARCommand* father, int contextCode)
    : QARKstMasterPanelVid(father, "QARPrtCircPatternPanelVid"), context_(contextCode) {}

QARPrtCircPatternPanelVid::~QARPrtCircPatternPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCircPatternPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtCircPatternPanelVidWidget", context_);
}

// The widget dialog of the solid combine panel: the widget it makes once and hands the window.
#include "solidcombine/QARPrtCombinePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "solidcombine/QARPrtCombinePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCombinePanelVid)

QARPrtCombinePanelVid::QARPrtCombinePanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtCombinePanelVid") {}

QARPrtCombinePanelVid::~QARPrtCombinePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCombinePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtCombinePanelVidWidget");
}

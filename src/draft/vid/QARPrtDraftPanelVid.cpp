// The widget dialog of the draft panel: the widget it makes once, in the context it holds then.
#include "draft/vid/QARPrtDraftPanelVid.h"

#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDraftPanelVid)

QARPrtDraftPanelVid::QARPrtDraftPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtDraftPanelVid") {}

QARPrtDraftPanelVid::~QARPrtDraftPanelVid() {
  widget_ = nullptr;
  context_ = 0;
}

QARKstMasterPanelVidWidget* QARPrtDraftPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtDraftPanelVidWidget", context_);
}

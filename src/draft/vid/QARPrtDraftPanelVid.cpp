// The widget dialog of the draft panel: the widget it makes once, in the context it holds then.
#include "draft/vid/QARPrtDraftPanelVid.h"

#include <new>

#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDraftPanelVid)

QARPrtDraftPanelVid::QARPrtDraftPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtDraftPanelVid") {}

QARPrtDraftPanelVid::~QARPrtDraftPanelVid() {
  widget_ = nullptr;
  context_ = 0;
}

QARKstMasterPanelVidWidget* QARPrtDraftPanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  try {
    widget_ = new QARPrtDraftPanelVidWidget(this, "QARPrtDraftPanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  return widget_;
}

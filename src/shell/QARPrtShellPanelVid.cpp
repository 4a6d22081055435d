// The shell's widget dialog: the widget it makes on each request, with the style's own template.
#include "shell/QARPrtShellPanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "shell/QARPrtShellPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtShellPanelVid)

QARPrtShellPanelVid::QARPrtShellPanelVid(QARCommand* father, const QARString&, const int& context)
    : QARKstMasterPanelVid(father, "QARPrtShellPanelVid"), context_(context) {}

QARPrtShellPanelVid::~QARPrtShellPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtShellPanelVid::GiveMyVidPanelWidget() {
  try {
    widget_ = new QARPrtShellPanelVidWidget(this, "QARPrtShellPanelVidWidget", context_);
  } catch (const std::bad_alloc&) {
    widget_ = nullptr;
  }
  if (!widget_) return nullptr;
  widget_->SetCustomStyle("QARPrtShellPanelVidWidget.sypstyle", "QARPrtShellPanelVidWidgetSyp", "");
  widget_->SetInsideThicknessParm(inside_);
  widget_->SetOutsideThicknessParm(outside_);
  widget_->SetMaxDeviationParm(maxDeviation_);
  return widget_;
}

/*
 * Answers requests for the panel's widget from one cached pointer: the first request makes the
 * widget, styles it and hands it the parameters stored so far, and later ones return it unchanged.
 */
#include "thicksurface/QARPrtThickSurfacePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtThickSurfacePanelVid)

QARPrtThickSurfacePanelVid::QARPrtThickSurfacePanelVid(QARCommand* father, const QARString&)
    : QARKstMasterPanelVid(father, "QARPrtThickSurfacePanelVid") {}

QARPrtThickSurfacePanelVid::~QARPrtThickSurfacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtThickSurfacePanelVid::GiveMyVidPanelWidget() {
  if (widget_) return widget_;
  if (!QARPrtVidCachedWidget(widget_, this, "QARPrtThickSurfacePanelVidWidget")) return nullptr;
  widget_->SetCustomStyle("QARPrtThickSurfacePanelVidWidget.sypstyle", "QARPrtThickSurfacePanelVidWidgetSyp", "");
  // Setters called on the dialog after this only change its own fields, so the parameters must be
  // set before the first request.
  widget_->SetFirstOffsetParm(first_);
  widget_->SetSecondOffsetParm(second_);
  widget_->SetMaxDeviationParm(maxDeviation_);
  return widget_;
}

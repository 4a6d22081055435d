// The classic draft panel for side 1.
#include "draft/QARPrtDraftPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftPanel, QARPrtDraftBothSidesPanel, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kPanelStyle = 0x4040100;
}

QARPrtDraftPanel::QARPrtDraftPanel(const QARString& name, int draftType, int contextCode)
    : QARPrtDraftBothSidesPanel(name, 0, kPanelStyle, 0, contextCode), draftType_(draftType) {}

QARPrtDraftPanel::~QARPrtDraftPanel() = default;

QARString QARPrtDraftPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDraftPanel") : QARPrtDraftBothSidesPanel::GetResourceFilename(index - 1);
}

void QARPrtDraftPanel::ClearPointList() { ShowElements(neutral_, QARListValQARISpecObject_var()); }

void QARPrtDraftPanel::ShowConstantMode() {
  if (points_.selector) points_.selector->SetVisibility(QARDlgHide);
  if (selectionByNeutral_) selectionByNeutral_->SetVisibility(QARDlgShow);
}

void QARPrtDraftPanel::ShowVariableMode() {
  if (!points_.selector && frameFaces_) {
    points_ = MakeField(frameFaces_, "PointFrame");
    AddAnalyseNotificationCB(points_.list, QARDlgSelectorList::GetListSelectNotification(),
                             &QARPrtDraftPanel::OnPointsListSelect, nullptr);
    ShowElements(points_, shownPoints_);
  }
  if (points_.selector) points_.selector->SetVisibility(QARDlgShow);
  if (selectionByNeutral_) selectionByNeutral_->SetVisibility(QARDlgHide);
}

void QARPrtDraftPanel::AddPoint(QARISpecObject_var element) {
  if (!points_.selector) return;
  shownPoints_.Append(element);
  ShowElements(points_, shownPoints_);
}

void QARPrtDraftPanel::DeletePoints() {
  if (!points_.selector) return;
  shownPoints_ = QARListValQARISpecObject_var();
  ShowElements(points_, shownPoints_);
}

void QARPrtDraftPanel::OnPointsListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtObjectNotification());
}

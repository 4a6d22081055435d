// The automatic fillet definition command's arrow in the shape context: it stands on the support
// surface, a click on it (or on the panels' material side button) inverts the material side, and
// it exists only while the rounds have a radius of their own.
#include "autofillet/QARPrtAutoFilletInvertor.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "interfaces/QARIAutoFilletAuto.h"
#include "notifications/QARPrtNotifications.h"

void QARPrtModifyAutoFilletCommand::MakeArrow() {
  if (GetContextType() != 1) return;
  CreateArrow();
  if (!arrow_) return;
  using Self = QARPrtModifyAutoFilletCommand;
  AddAnalyseNotificationCB(nullptr, QARPrtAutoFilletReverseNotification::ClassName(), &Self::OnReverse, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtRoundRadiusNotification::ClassName(), &Self::OnRoundRadius, nullptr);
}

void QARPrtModifyAutoFilletCommand::CreateArrow() {
  arrow_ = new QARPrtAutoFilletInvertor(this);
  arrow_->Initialize();
  arrow_->SetAutoRefresh(1);
  arrow_->SetElement(QARBaseUnknown_var(feature_));
  arrow_->SetSupport(QARBaseUnknown_var(feature_ ? feature_->GetSupportSurface().get() : nullptr));
}

void QARPrtModifyAutoFilletCommand::OnReverse(QARCommand*, QARNotification*, void*) {
  if (feature_) {
    // No line of the command's own gives the side: each inversion is journaled as it is made.
    const int side = feature_->GetMaterialSide();
    if ((side == 0 || side == 1) && SUCCEEDED(feature_->SetMaterialSide(1 - side)))
      if (QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)}) journal->JournalMaterialSide();
  }
  if (arrow_) arrow_->UpdatePosition();
  if (panel_) panel_->UpdateButtons(1);
  if (widget_) widget_->UpdateButtons(1);
}

void QARPrtModifyAutoFilletCommand::OnRoundRadius(QARCommand*, QARNotification*, void*) {
  if (feature_ && feature_->GetSameRadius() != 0) {
    if (arrow_) arrow_->RequestDelayedDestruction();
    arrow_ = nullptr;
  } else if (arrow_) {
    arrow_->UpdatePosition();
  } else {
    CreateArrow();
  }
}

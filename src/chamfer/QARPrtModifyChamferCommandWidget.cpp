// The chamfer definition command's widget panel: its start on the chamfer, the refreshes the
// command asks of it, and the widget's events, most of which become the notifications the classic
// panel sends so that one graph serves both panels.
#include <utility>

#include "chamfer/ChamferInputs.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "fillet/base/ElementListIfAny.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/vidcontrols.h"

using QARPrtChamferWidget = QARPrtCreateChamferPanelVidWidget;

void QARPrtModifyChamferCommand::StartWidgetPanel() {
  if (!vidPanel_) return;
  QARISpecObject_var chamfer(chamfer_);
  vidPanel_->SetFeature(chamfer);
  vidPanel_->InitializeWithOkCancelPreview();
  vidPanel_->SetVisibleFlag(1);
  widget_ = dynamic_cast<QARPrtChamferWidget*>(vidPanel_->GetApplicativeWidget());
  if (widget_) widget_->SetFeature(chamfer);
  AddEventHandlers(1);
}

void QARPrtModifyChamferCommand::ShowReverseControl() {
  if (!widget_) return;
  QARBaseUnknown* control = widget_->RetrieveSypNamedObject(arrowKind_ == 0 ? "ReverseChkBoxSyp" : "ReverseAllBtnSyp");
  if (auto* shown = dynamic_cast<QARVidCtlButton*>(control)) shown->SetVisibleFlag(1);
}

void QARPrtModifyChamferCommand::RefreshWidget(int option) {
  if (widget_) widget_->UpdateVidWidget(option);
}

void QARPrtModifyChamferCommand::AddEventHandlers(unsigned char subscribe) {
  if (subscribe != 1 || !widget_) return;
  using W = QARPrtChamferWidget;
  using C = QARPrtModifyChamferCommand;
  static const WidgetEventRow<C> kRows[] = {{&W::QARTrimSupportButtonClickEvent, &C::OnTrimSupportButtonClick},
                                            {&W::QARObjToChamfMultiSelClickEvent, &C::OnObjToChamfMultiSelClick},
                                            {&W::QARObjToChamfMultiSelRemoveEvent, &C::OnObjToChamfMultiSelRemove},
                                            {&W::QARObjToChamfMultiSelReplaceEvent, &C::OnObjToChamfMultiSelReplace},
                                            {&W::QARObjToChamfClearSelClickEvent, &C::OnObjToChamfClearSelClick},
                                            {&W::QARCornerCapButtonClickEvent, &C::OnCornerCapButtonClick},
                                            {&W::QARReverseButtonClickEvent, &C::OnReverseButtonClick},
                                            {&W::QARHoldCurveMultiSelClickEvent, &C::OnHoldCurveMultiSelClick},
                                            {&W::QARHoldCurveRemoveClickEvent, &C::OnHoldCurveRemoveClick},
                                            {&W::QARHoldCurveReplaceClickEvent, &C::OnHoldCurveReplaceClick},
                                            {&W::QARHoldCurveClearSelClickEvent, &C::OnHoldCurveClearSelClick},
                                            {&W::QARChamfCornersMultiSelClickEvent, &C::OnChamfCornersMultiSelClick},
                                            {&W::QARExtremitiesComboClickEvent, &C::OnExtremitiesComboClick},
                                            {&W::QARModeComboClickEvent, &C::OnModeComboClick},
                                            {&W::QARPropagationComboClickEvent, &C::OnPropagationComboClick},
                                            {&W::ChamfDisplayOnlyParentsClickEvent, &C::OnChamfDisplayOnlyParentsClick},
                                            {&W::ChamfSymmetrExtCheckClickEvent, &C::OnChamfSymmetrExtCheckClick},
                                            {&W::QARChamfCornersMultiSelRemoveEvent, &C::OnChamfCornersMultiSelRemove}};
  SubscribeEventTable(widget_, this, kRows);
}

void QARPrtModifyChamferCommand::OnTrimSupportButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtTrimRibbonNotification());
}

void QARPrtModifyChamferCommand::OnObjToChamfMultiSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  elementToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtObjectNotification());
}

void QARPrtModifyChamferCommand::OnObjToChamfMultiSelRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var element;
  widget_->GetObjToChamfToRemove(element);
  WithdrawElementToChamfer(ElementListIfAny(element));
}

void QARPrtModifyChamferCommand::OnObjToChamfMultiSelReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var element;
  if (widget_) widget_->GetObjToChamfToReplace(element);
  elementToReplace_ = element;
}

void QARPrtModifyChamferCommand::OnObjToChamfClearSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  WithdrawElementToChamfer(chamfer_ ? chamfer_->GetElementsToChamfer() : QARListValQARISpecObject_var());
}

void QARPrtModifyChamferCommand::OnCornerCapButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtCornerCapNotification());
}

void QARPrtModifyChamferCommand::OnReverseButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtReference1Notification());
}

void QARPrtModifyChamferCommand::OnHoldCurveMultiSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  holdCurveToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtFilletHoldCurveNotification());
}

void QARPrtModifyChamferCommand::OnHoldCurveRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var curve;
  widget_->GetHoldCurveToRemove(curve);
  RemoveHoldCurves(ElementListIfAny(curve));
  RefreshWidget(QARPrtChamferWidget::UpdateHoldCurves);
}

void QARPrtModifyChamferCommand::OnHoldCurveReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var curve;
  if (widget_) widget_->GetHoldCurveToReplace(curve);
  holdCurveToReplace_ = curve;
}

void QARPrtModifyChamferCommand::OnHoldCurveClearSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  RemoveHoldCurves(chamfer_ ? chamfer_->GetHoldCurves() : QARListValQARISpecObject_var());
  RefreshWidget(QARPrtChamferWidget::UpdateHoldCurves);
}

void QARPrtModifyChamferCommand::OnChamfCornersMultiSelClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtBlendPanelNotification());
}

void QARPrtModifyChamferCommand::OnExtremitiesComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtMinRelimitationNotification());
}

void QARPrtModifyChamferCommand::OnModeComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtModeStandardNotification());
}

// The intersection line is heard like the other two: the chamfer follows every line offered.
void QARPrtModifyChamferCommand::OnPropagationComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  int propagation = -1;
  widget_->GetCurrentPropagation(propagation);
  if (QARNotification* notification = PropagationNotificationOf(propagation))
    SendNotification(this, this, notification);
}

void QARPrtModifyChamferCommand::OnChamfDisplayOnlyParentsClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (vidPanel_) vidPanel_->SendNotification(this, new QARPrtContextNotification());
}

void QARPrtModifyChamferCommand::OnChamfSymmetrExtCheckClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSymNotification());
}

void QARPrtModifyChamferCommand::OnChamfCornersMultiSelRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARListValQARISpecObject_var corners;
  widget_->GetChamfCornToRemove(corners);
  RemoveCorners(corners);
  widget_->UpdateVidCornerCtxMenu();
  widget_->UpdateVidVisuActiveCornerParm();
}

void QARPrtModifyChamferCommand::OnCreateBlendByEdge(QARCommand*, QARNotification*, void*) {
  SendNotification(this, this, new QARPrtBlendNotification());
}

void QARPrtModifyChamferCommand::OnEditBlend(QARCommand*, QARNotification*, void*) {
  const QARListValQARISpecObject_var corners =
      widget_ ? widget_->GetVidListOfChamferCorner() : QARListValQARISpecObject_var();
  if (corners.Size() > 0) EditSetbacks(corners);
}

void QARPrtModifyChamferCommand::OnClearAllBlends(QARCommand*, QARNotification*, void*) {
  if (!widget_) return;
  const QARListValQARISpecObject_var corners = widget_->GetVidListOfChamferCorner();
  if (corners.Size() > 0) RemoveCorners(corners);
  widget_->UpdateVidCornerCtxMenu();
  widget_->UpdateVidVisuActiveCornerParm();
}

// The automatic fillet definition command's widget panel: its start on the fillet, and the
// widget's events, which become the notifications and element operations the classic panel
// uses, so that one graph serves both panels.
#include <utility>

#include "autofillet/QARPrtAutoFilletPanelVid.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/vidcontrols.h"

// The widget starts on the fillet before the command listens: what its start raises (its first
// switch of the selection type, OK and Preview) reaches no handler and changes nothing.
void QARPrtModifyAutoFilletCommand::StartWidgetPanel() {
  // The dialog gets its context before the widget is built in it. vidPanel_ keeps the dialog even
  // when no widget comes of it, so the two members are tested separately in the handlers below.
  vidPanel_ = MakeCommandWidgetDialog<QARPrtAutoFilletPanelVid>(this);
  const int context = GetContextType();
  vidPanel_->SetContext(context);
  widget_ = ShowForFeature<QARPrtAutoFilletPanelVidWidget>(vidPanel_, QARISpecObject_var(feature_));
  // Without a widget there is nothing to fill or to listen to: the dialog stays, and no handler is
  // attached.
  if (!widget_) return;
  using W = QARPrtAutoFilletPanelVidWidget;
  using C = QARPrtModifyAutoFilletCommand;
  // Each row pairs a widget event with the handler that answers it. A new event needs a row here,
  // since the loop below makes the subscriptions from this table alone.
  const std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<C>> events[] = {
      {W::QARPrtVidRoundRadiusCheckBoxClick(), &C::OnRoundRadiusCheckBoxClick},
      {W::QARPrtVidFuncSurfSelectorClick(), &C::OnFuncSurfSelectorClick},
      {W::QARPrtVidSliversButtonClick(), &C::OnSliversButtonClick},
      {W::QARPrtVidSuppSurfSelectorClick(), &C::OnSuppSurfSelectorClick},
      {W::QARPrtVidPartElemSelectorClick(), &C::OnPartElemSelectorClick},
      {W::QARPrtVidFacesToFilletSelectorClick(), &C::OnFacesToFilletSelectorClick},
      {W::QARPrtVidAutoFilletReverseButtonClick(), &C::OnReverseButtonClick},
      {W::QARPrtVidFacesToRemove(), &C::OnFacesToRemove},
      {W::QARPrtVidFacesToReplace(), &C::OnFacesToReplace},
      {W::QARPrtVidSetAutoSlivers(), &C::OnSetAutoSlivers},
      {W::QARPrtVidEnableOKPreview(), &C::OnEnableOKPreview},
      {W::QARPrtVidDisableOKPreview(), &C::OnDisableOKPreview}};
  // The fillet is handed over first, then the initialization values, and last the field to open
  // on: the support field for context 1, the functional faces for any other context.
  widget_->SetAutoFillet(feature_);
  widget_->Initialize(panelInitialization_);
  widget_->UpdatePanel(context == 1 ? AutoFilletSupport : AutoFilletFunctionalFaces);
  for (const auto& [event, handler] : events) QARPrtVidEventSubscription::Subscribe(widget_, event, this, handler);
  // The focus is set after the subscriptions, so an event it raises does reach the handlers,
  // unlike those of the steps above.
  widget_->SetFocusInMainParameterEditor(true);
}

void QARPrtModifyAutoFilletCommand::EndWidgetPanel() {
  // The widget pointer is cleared before the dialog is closed. Since the closing is delayed, a
  // remove or replace event that still arrives finds no widget and returns at once.
  widget_ = nullptr;
  CloseWidgetDialogLater(vidPanel_);
}

QARVidFraDialog* QARPrtModifyAutoFilletCommand::GiveMyVidPanel() { return vidPanel_; }

void QARPrtModifyAutoFilletCommand::OnReverseButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The command is both sender and receiver, so the click goes through its own graph and not
  // straight to a method.
  SendNotification(this, this, new QARPrtAutoFilletReverseNotification());
}

void QARPrtModifyAutoFilletCommand::OnDisableOKPreview(QARBaseUnknown*, QARSYPEventArgs*) {
  // The two flags are joined in one mask, so OK and Preview are greyed together.
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, false);
}

void QARPrtModifyAutoFilletCommand::OnEnableOKPreview(QARBaseUnknown*, QARSYPEventArgs*) {
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, true);
}

void QARPrtModifyAutoFilletCommand::OnFacesToFilletSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A null element with -1 takes the place of a face and field given earlier by OnFacesToReplace.
  // It goes before the notification, so that the graph's answer to the click no longer works on
  // the earlier choice.
  SetElementToReplace(QARISpecObject_var(), -1);
  SendNotification(this, this, new QARPrtFacesToFilletNotification());
}

// A remove without an element (an empty parting field) removes nothing.
void QARPrtModifyAutoFilletCommand::OnFacesToRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  // This is just a starting value: the widget fills both the face and its field through the
  // references.
  QARPrtAutoFilletPanelStateEnum field = AutoFilletFunctionalFaces;
  widget_->GetFaceToRemove(face, field);
  if (!face) return;
  RemoveElement(face, field);
  // Preview alone is enabled again after a removal; OK keeps the state it had.
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, true);
}

void QARPrtModifyAutoFilletCommand::OnFacesToReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  QARPrtAutoFilletPanelStateEnum field = AutoFilletFunctionalFaces;
  widget_->GetFaceToReplace(face, field);
  // A null face is passed on here, where OnFacesToRemove stops: it then stands for no element to
  // replace.
  SetElementToReplace(face, field);
}

void QARPrtModifyAutoFilletCommand::OnFuncSurfSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SetElementToReplace(QARISpecObject_var(), -1);
  SendNotification(this, this, new QARPrtFuncSurfNotification());
}

void QARPrtModifyAutoFilletCommand::OnPartElemSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The element to replace is left as it is, unlike in the handlers that reset it before they
  // notify.
  SendNotification(this, this, new QARPrtPartElemNotification());
}

void QARPrtModifyAutoFilletCommand::OnRoundRadiusCheckBoxClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtRoundRadiusNotification());
}

// The slivers are added by a direct call, with no notification and so no transition of the graph.
void QARPrtModifyAutoFilletCommand::OnSetAutoSlivers(QARBaseUnknown*, QARSYPEventArgs*) { AddAutomaticSlivers(); }

void QARPrtModifyAutoFilletCommand::OnSliversButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SetElementToReplace(QARISpecObject_var(), -1);
  SendNotification(this, this, new QARPrtSliversNotification());
}

void QARPrtModifyAutoFilletCommand::OnSuppSurfSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSuppSurfNotification());
}

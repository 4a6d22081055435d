// The automatic draft definition command's widget panel: its start on the draft, the refreshes the
// command asks of it, and the widget's events, which become the notifications the classic panel
// sends so that one graph serves both panels.
#include <utility>

#include "autodraft/QARPrtAutoDraftPanelVid.h"
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/vidcontrols.h"

using QARPrtAutoDraftWidget = QARPrtAutoDraftPanelVidWidget;

// The host hides the widget panel while another command interrupts this one.
void QARPrtModifyAutoDraftCommand::StartWidgetPanel() {
  vidPanel_ = MakeCommandWidgetDialog<QARPrtAutoDraftPanelVid>(this);
  widget_ = ShowForFeature<QARPrtAutoDraftWidget>(vidPanel_, QARISpecObject_var(feature_));
  // Without a widget nothing is subscribed, and the methods that test widget_ turn into no-ops.
  if (!widget_) return;
  using W = QARPrtAutoDraftWidget;
  using C = QARPrtModifyAutoDraftCommand;
  // Each widget event is paired with the handler that answers it; the loop below subscribes them
  // all, so a new event needs only its handler and a row here.
  const std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<C>> events[] = {
      {W::QARPrtMainPullDirEvent(), &C::OnMainPullDir},
      {W::QARPrtFuncSurfEvent(), &C::OnFuncSurf},
      {W::QARPrtPartElemEvent(), &C::OnPartElem},
      {W::QARPrtPartElemRemoveEvent(), &C::OnPartElemRemove},
      {W::QARPrtFacesToRemoveEvent(), &C::OnFacesToRemove},
      {W::QARPrtFacesToReplaceEvent(), &C::OnFacesToReplace},
      {W::QARPrtOKPreviewEnableEvent(), &C::OnOKPreviewEnable},
      {W::QARPrtOKPreviewDisableEvent(), &C::OnOKPreviewDisable}};
  for (const auto& [event, handler] : events) QARPrtVidEventSubscription::Subscribe(widget_, event, this, handler);
  widget_->SetAutoDraft(feature_);
  widget_->Initialize();
  // The panel opens on the pulling direction, field 1, not on field 0.
  widget_->UpdatePanel(MainPullDirField);
}

void QARPrtModifyAutoDraftCommand::EndWidgetPanel() {
  // The dialog owns the widget and is closed later, so the pointer is dropped first: from here on
  // RefreshWidget and the face handlers return at once instead of reaching a widget that is going
  // away.
  widget_ = nullptr;
  CloseWidgetDialogLater(vidPanel_);
}

QARVidFraDialog* QARPrtModifyAutoDraftCommand::GiveMyVidPanel() { return vidPanel_; }

void QARPrtModifyAutoDraftCommand::RefreshWidget(int field) {
  if (!widget_) return;
  // Callers pass -1 when the draft changed but the current field did not, as
  // ReversePullingDirAction does: only the buttons are refreshed and the field stays. The test
  // also keeps the cast below within the enum's values 0 to 2.
  if (field < FunctionalFacesField || field > PartingElementField) {
    widget_->RefreshButtonSensitivity();
    return;
  }
  widget_->RefreshUpdate();
  widget_->UpdatePanel(static_cast<QARPrtAutoDraftPanelStateEnum>(field));
}

void QARPrtModifyAutoDraftCommand::SaveWidgetPreferences() {
  // EndWidgetPanel clears widget_, so preferences have to be saved before it; afterwards this does
  // nothing.
  if (widget_) widget_->SaveVidPreferences();
}

void QARPrtModifyAutoDraftCommand::OnMainPullDir(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtMainPullDirNotification());
}

void QARPrtModifyAutoDraftCommand::OnFuncSurf(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtFuncSurfNotification());
}

void QARPrtModifyAutoDraftCommand::OnPartElem(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtPartElemNotification());
}

// Only the parting-element field clears its element: elsewhere the request changes nothing (the
// functional-faces field would take the same notification as clearing every face).
void QARPrtModifyAutoDraftCommand::OnPartElemRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  // The state name may be null, hence the test before it is compared as text.
  const char* state = GetCurrentStateName();
  if (state && QARString(state) == "PartingState")
    SendNotification(this, this, new QARZVNUISelectorRemoveNotification());
}

void QARPrtModifyAutoDraftCommand::OnFacesToRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  QARPrtAutoDraftPanelStateEnum field = FunctionalFacesField;
  widget_->GetFaceToRemoveReplace(face, field);
  // When the widget hands back no face, RemoveFieldElement answers E_FAIL and the draft is
  // unchanged, though a pending replacement is still dropped.
  RemoveFieldElement(face, field);
}

void QARPrtModifyAutoDraftCommand::OnFacesToReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  QARPrtAutoDraftPanelStateEnum field = FunctionalFacesField;
  widget_->GetFaceToRemoveReplace(face, field);
  // Nothing leaves the draft yet: the face is only remembered, and SelectFunctionalFaceAction
  // removes it at the next accepted pick. Switching fields before that forgets the mark, and an
  // empty face clears an earlier one.
  MarkElementForReplace(face, field);
}

void QARPrtModifyAutoDraftCommand::OnOKPreviewEnable(QARBaseUnknown*, QARSYPEventArgs*) {
  // The buttons belong to the dialog, so vidPanel_ is tested here rather than widget_.
  if (!vidPanel_) return;
  vidPanel_->SetButtonEnableFlag(QARVidButtonOK, 1);
  vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, 1);
}

void QARPrtModifyAutoDraftCommand::OnOKPreviewDisable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!vidPanel_) return;
  vidPanel_->SetButtonEnableFlag(QARVidButtonOK, 0);
  vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, 0);
}

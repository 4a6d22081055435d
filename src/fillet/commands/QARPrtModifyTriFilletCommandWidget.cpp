// The tritangent fillet command's widget panel: its start with the fillet, its events, the faces
// and limiting fields kept in step with the fillet and the selectors' focus state by state.
#include <utility>

#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVid.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"

// The applicative widget is fetched only after the dialog has been given the fillet and
// initialized. If it is absent or of another type, tritangentWidget_ is null, no events are
// subscribed and the methods below skip their widget work.
void QARPrtModifyTriFilletCommand::InitializePanelDisplay() {
  if (filletPanel_) filletPanel_->Build();
  if (!vidPanel_) return;
  vidPanel_->SetFeature(GetFillet());
  vidPanel_->InitializeWithOkCancelPreview();
  vidPanel_->SetVisibleFlag(1);
  tritangentWidget_ = dynamic_cast<QARPrtTritangentFilletPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  if (tritangentWidget_) AddEventHandlers();
}

// Called only once tritangentWidget_ is set, since both subscriptions are made on that widget.
void QARPrtModifyTriFilletCommand::AddEventHandlers() {
  using W = QARPrtTritangentFilletPanelVidWidget;
  using C = QARPrtModifyTriFilletCommand;
  // Each row pairs a widget event with the member function that answers it, so a new event of this
  // widget needs one more row here and a handler with the same signature.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARPrtVidFaceToTriFilletClick, &C::SelectFaceToFilletObjectVID},
      {&W::QARPrtVidFaceToTriFilletRemoveButtonClick, &C::RemoveFaceToFilletFromMSVID},
      {&W::QARPrtVidFaceToTriFilletReplaceButtonClick, &C::ReplaceFaceToFilletFromMSVID},
      {&W::QARPrtVidRemoveFaceTriFilletClick, &C::SelectRemoveFaceObjectVID}};
  SubscribeEventTable(tritangentWidget_, this, kRows);
  AddMasterEventHandlers(vidPanel_, tritangentWidget_);
}

// The click is passed on as a notification that the command sends to itself, so the handler
// changes neither the fillet nor the panel.
void QARPrtModifyTriFilletCommand::SelectFaceToFilletObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtObjectNotification());
}

// The host's list has already dropped the row the user removed: the field is shown again from the
// faces the fillet keeps, so that a face still set never leaves the list.
void QARPrtModifyTriFilletCommand::RemoveFaceToFilletFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (RemoveWidgetFace(tritangentWidget_ ? tritangentWidget_->GetFaceToTriFilletToRemove() : nullptr))
    SetFaceToFilletFieldDialogVid();
}

void QARPrtModifyTriFilletCommand::ReplaceFaceToFilletFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // A null face leaves faceToReplace_ as it was, so an earlier choice is not erased by an event
  // that names no face.
  if (QARISpecObject_var face = tritangentWidget_ ? tritangentWidget_->GetFaceToTriFilletToReplace() : nullptr)
    faceToReplace_ = face;
}

void QARPrtModifyTriFilletCommand::SelectRemoveFaceObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSelectElementNotification());
}

void QARPrtModifyTriFilletCommand::LimitingElementsRemovedFromWidget() {
  RebuildArrows(-1);
  RefreshLimitingFieldDialogVid();
  RefreshSelection();
}

// Rebuilds the whole list from the fillet's two supports. A support that is not set is skipped:
// with only the second one set, the widget receives a list of one face, and with neither an empty
// list.
void QARPrtModifyTriFilletCommand::SetFaceToFilletFieldDialogVid() {
  QARITritangentFillet_var tritangent = Tritangent();
  if (!tritangentWidget_ || !tritangent) return;
  QARListValQARISpecObject_var faces;
  for (const QARISpecObject_var& face : {tritangent->GetFirstSupport(), tritangent->GetSecondSupport()})
    if (face) faces.Append(face);
  tritangentWidget_->SetFaceToTriFilletObject(faces);
}

void QARPrtModifyTriFilletCommand::RefreshLimitingFieldDialogVid() {
  if (tritangentWidget_) tritangentWidget_->RefreshLimitingList();
}

// data must point to an int, which is handed to the widget as the selector to manage. It is read
// only when there is a widget, and the result is true either way.
bool QARPrtModifyTriFilletCommand::ActInState(void* data) {
  if (tritangentWidget_) tritangentWidget_->ManageSelectorFocus(*static_cast<const int*>(data), 1);
  return true;
}

// Counterpart of ActInState: the same int is passed with 0 instead of 1 when the state is left.
bool QARPrtModifyTriFilletCommand::ActOutState(void* data) {
  if (tritangentWidget_) tritangentWidget_->ManageSelectorFocus(*static_cast<const int*>(data), 0);
  return true;
}

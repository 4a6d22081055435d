// The remove-face command's widget panel: its start, the handlers of the widget's events (most
// send the command the notification the classic panel sends, so that one graph serves both
// panels) and the refresh of its selectors.

#include "framework/commands/OneElementList.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/zvnselector.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

// Fills vidWidget_ before subscribing, because SubscribeVidEvents returns at once while that
// pointer is null and no widget event would then reach the command.
void QARPrtModifyRemoveFaceCom::StartWidgetPanel() {
  vidWidget_ = ShowWithOkCancelForFeature<QARPrtCreateRemoveFacePanelVidWidget>(vidDialog_, feature_);
  SetVidStatus(1);
  SubscribeVidEvents();
}

void QARPrtModifyRemoveFaceCom::SubscribeVidEvents() {
  if (!vidWidget_) return;
  using W = QARPrtCreateRemoveFacePanelVidWidget;
  using C = QARPrtModifyRemoveFaceCom;
  // Pairs each widget event with its handler. The table is static, so it is built on the first
  // call only and holds nothing of one command instance; the instance comes in through the this
  // pointer given to SubscribeEventTable.
  static const WidgetEventRow<C> kEvents[] = {
      {&W::QARPrtRemoveFaceEditorClickEvent, &C::OnRemoveFaceEditorClick},
      {&W::QARPrtRemoveFaceEditorRemoveClickEvent, &C::OnRemoveFaceEditorRemoveClick},
      {&W::QARPrtRemoveFaceEditorReplaceClickEvent, &C::OnRemoveFaceEditorReplaceClick},
      {&W::QARPrtKeepFaceEditorClickEvent, &C::OnKeepFaceEditorClick},
      {&W::QARPrtKeepFaceEditorRemoveClickEvent, &C::OnKeepFaceEditorRemoveClick},
      {&W::QARPrtKeepFaceEditorReplaceClickEvent, &C::OnKeepFaceEditorReplaceClick},
      {&W::QARPrtCheckViewClickEvent, &C::OnCheckViewClick},
      {&W::QARPrtRemoveFaceFilletPropEvent, &C::OnFilletPropagation},
      {&W::QARPrtRemoveFaceAutoPropEvent, &C::OnAutoPropagation},
      {&W::QARKstVidCreateLimitObjectCmd, &C::OnCreateLimitObject}};
  SubscribeEventTable(vidWidget_, this, kEvents);
}

void QARPrtModifyRemoveFaceCom::OnRemoveFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // Forgets the face stored by an earlier replace click before the notification goes out, so that
  // whatever the notification sets off finds no replacement pending.
  faceToReplaceInRemoveList_ = nullptr;
  SendNotification(this, new QARPrtReference1Notification());
}

void QARPrtModifyRemoveFaceCom::OnRemoveFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The selection is read from the widget once, ahead of the loop that changes the feature's list.
  // Lists count from 1, hence the inclusive upper bound.
  const QARListValQARISpecObject_var faces = vidWidget_->GetListOfFacesToRemove();
  for (int i = 1; i <= faces.Size(); ++i) {
    // Each face travels alone in its own list, first out of the feature and then in a
    // notification: three selected faces give three removals and three notifications.
    QARListValQARISpecObject_var one = OneElementList(faces[i]);
    RemoveFacesFromRemoveList(one);
    SendNotification(this, new QARZVNUIRemoveNotification(one));
  }
  RefreshVidSelectors();
}

void QARPrtModifyRemoveFaceCom::OnRemoveFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var face;
  vidWidget_->GetFaceToReplace(face);
  // Only stores the face and sends nothing. When the widget hands back no face, the one stored
  // earlier stays in place.
  if (face) faceToReplaceInRemoveList_ = QARBaseUnknown_var(face.get());
}

void QARPrtModifyRemoveFaceCom::OnKeepFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  faceToReplaceInKeepList_ = nullptr;
  SendNotification(this, new QARPrtReference2Notification());
}

void QARPrtModifyRemoveFaceCom::OnKeepFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARListValQARISpecObject_var faces = vidWidget_->GetListOfFacesToKeep();
  for (int i = 1; i <= faces.Size(); ++i) {
    QARListValQARISpecObject_var one = OneElementList(faces[i]);
    // Unlike the faces to remove, a face leaving the keep list is taken out without any
    // notification being sent.
    RemoveFacesFromKeepList(one);
  }
  RefreshVidSelectors();
}

void QARPrtModifyRemoveFaceCom::OnKeepFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var face;
  vidWidget_->GetKeepFaceToReplace(face);
  if (face) faceToReplaceInKeepList_ = QARBaseUnknown_var(face.get());
}

void QARPrtModifyRemoveFaceCom::OnCheckViewClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtPreviewNotification());
}

void QARPrtModifyRemoveFaceCom::OnFilletPropagation(QARBaseUnknown*, QARSYPEventArgs*) { PropagateFaces(1); }

void QARPrtModifyRemoveFaceCom::OnAutoPropagation(QARBaseUnknown*, QARSYPEventArgs*) { PropagateEdges(1); }

// Drives the agent directly instead of sending the command a notification.
void QARPrtModifyRemoveFaceCom::OnCreateLimitObject(QARBaseUnknown*, QARSYPEventArgs*) { limitingFaceAgent_->Accept(); }

void QARPrtModifyRemoveFaceCom::RefreshVidSelectors() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  // Handlers may call this at any time: without a widget, or when no remove-face interface is
  // obtained, there is nothing to refresh.
  if (!vidWidget_ || !removeFace) return;
  QARListValQARISpecObject_var toRemove;
  QARListValQARISpecObject_var toKeep;
  // The selectors are filled from the feature's own lists, not from what the panel last showed, so
  // changes must reach the feature before this is called.
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetFacesToKeep(toKeep);
  if (toRemove.Size() > 0) vidWidget_->SetFacesToRemoveSelectorItemList(toRemove);
  if (toKeep.Size() > 0) vidWidget_->SetFacesToKeepSelectorItemList(toKeep);
}

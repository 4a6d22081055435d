// The face-face fillet command's panels: the fields kept in step in whichever panel it shows, the
// widget panel's start, its events and the selectors' focus state by state.
#include <utility>

#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVid.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/automation.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"
#include "qar/journal.h"

// ---- Fields ------------------------------------------------------------------------------------

void QARPrtModifyFaceFilletCommand::SetFaceToFilletFieldDialogVid() {
  if (filletPanel_) filletPanel_->SetFaceToFilletField("");
  if (!faceFilletWidget_) return;
  faceFilletWidget_->AddObjectInFaceToFilletField();
  // Focus goes to the main parameter editor only until the object selector's state has been left
  // once. ActOutState counts those exits, so from a count of 1 onwards a new face leaves the focus
  // where it is.
  if (objectStateExits_ < 1) faceFilletWidget_->SetFocusInMainParameterEditor(1);
}

// The index, 1 or 2, tells the dialog panel which face went; the widget's call takes no index.
void QARPrtModifyFaceFilletCommand::RemoveFaceToFilletFieldDialogVid(int index) {
  if (filletPanel_) filletPanel_->RemoveFaceToFilletField(index);
  if (faceFilletWidget_) faceFilletWidget_->RemoveObjectInFaceToFilletField();
}

// Each panel pointer is tested on its own, so the caller need not know which panel the command
// shows. Only the fields change here; the fillet is set by the caller.
void QARPrtModifyFaceFilletCommand::SetHoldCurveFieldDialogVid(QARISpecObject_var curve) {
  if (filletPanel_) filletPanel_->SetHoldCurveField(curve);
  if (faceFilletWidget_) faceFilletWidget_->SetHoldCurveField(curve);
}

// Empties the field only. The callers remove the hold curve from the fillet and write the journal
// themselves.
void QARPrtModifyFaceFilletCommand::UnsetHoldCurveFieldDialogVid() {
  if (filletPanel_) filletPanel_->ResetHoldCurveField();
  if (faceFilletWidget_) faceFilletWidget_->ResetHoldCurveField();
}

void QARPrtModifyFaceFilletCommand::SetSpineFieldDialogVid(QARISpecObject_var curve) {
  if (filletPanel_) filletPanel_->SetSpineField(curve);
  if (faceFilletWidget_) faceFilletWidget_->SetSpineField(curve);
}

void QARPrtModifyFaceFilletCommand::UnsetSpineFieldDialogVid() {
  if (filletPanel_) filletPanel_->ResetSpineField();
  if (faceFilletWidget_) faceFilletWidget_->ResetSpineField();
}

void QARPrtModifyFaceFilletCommand::SetNearPointFieldDialogVid(QARISpecObject_var point) {
  if (filletPanel_) filletPanel_->SetNearPointField(point);
  if (faceFilletWidget_) faceFilletWidget_->SetNearPointField(point);
}

void QARPrtModifyFaceFilletCommand::UnsetNearPointFieldDialogVid() {
  if (filletPanel_) filletPanel_->ResetNearPointField();
  if (faceFilletWidget_) faceFilletWidget_->ResetNearPointField();
}

// The widget's list follows the fillet too, so that it never shows a limiting element the fillet
// lost or misses one it took.
void QARPrtModifyFaceFilletCommand::RefreshLimitingFieldDialogVid() {
  if (faceFilletWidget_) faceFilletWidget_->RefreshLimitingList();
}

// ---- The widget panel --------------------------------------------------------------------------

void QARPrtModifyFaceFilletCommand::InitializePanelDisplay() {
  // The dialog panel needs only this call; the steps below apply when there is a widget panel.
  if (filletPanel_) filletPanel_->Build();
  if (!vidPanel_) return;
  // The panel is given its feature before it is initialized and made visible.
  vidPanel_->SetFeature(GetFillet());
  vidPanel_->InitializeWithOkCancelPreview();
  vidPanel_->SetVisibleFlag(1);
  // The cast gives null for another kind of widget. The method then stops, and the code that tests
  // faceFilletWidget_ skips its widget work.
  faceFilletWidget_ = dynamic_cast<QARPrtFaceFaceFilletPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  if (!faceFilletWidget_) return;
  // Needs faceFilletWidget_ already set, since the subscriptions are made on that widget.
  AddEventHandlers();
  faceFilletWidget_->SetFocusInMainParameterEditor(1);
}

// Connects each widget event to the method of this command that handles it, through one table. To
// handle a new event of this widget, add a row here and a method with the same signature.
void QARPrtModifyFaceFilletCommand::AddEventHandlers() {
  using W = QARPrtFaceFaceFilletPanelVidWidget;
  using C = QARPrtModifyFaceFilletCommand;
  // The table is static and constant, so it is built once and shared by later commands; the
  // command itself is passed separately as the subscriber.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARPrtVidFaceToFaceFaceFilletClick, &C::SelectFaceToFilletObjectVID},
      {&W::QARPrtVidFaceToFaceFaceFilletRemoveButtonClick, &C::RemoveFaceToFilletFromMSVID},
      {&W::QARPrtVidFaceToFaceFaceFilletReplaceButtonClick, &C::ReplaceFaceToFilletFromMSVID},
      {&W::QARPrtVidLimitingElementEditorClick, &C::SelectLimitingObjectVID},
      {&W::QARPrtVidNearPointFaceFaceFilletEditorClick, &C::SelectNearPointObjectVID},
      {&W::QARPrtVidHoldCurveFaceFaceFilletEditorClick, &C::SelectHoldCurveObjectVID},
      {&W::QARPrtVidHoldCurveFaceFaceFilletIndicatorRemoveClick, &C::SelectIndicatorRemoveButtonVID},
      {&W::QARPrtVidSpineFaceFaceFilletEditorClick, &C::SelectSpineObjectVID},
      {&W::QARPrtVidSpineFaceFaceFilletIndicatorRemoveClick, &C::SelectIndicatorRemoveButtonVID},
      {&W::QARPrtVidKeepEdgeRemoveButtonClick, &C::RemoveKeepEdgeFromMSVID},
      {&W::QARPrtVidKeepEdgeReplaceButtonClick, &C::ReplaceKeepEdgeFromMSVID},
      {&W::QARPrtVidFilletConicParameterCheckClick, &C::OnClickConicParameterCheckVID}};
  SubscribeEventTable(faceFilletWidget_, this, kRows);
  // The handlers in AddMasterEventHandlers are added besides the table and are given both the
  // panel and the widget.
  AddMasterEventHandlers(vidPanel_, faceFilletWidget_);
}

void QARPrtModifyFaceFilletCommand::SelectFaceToFilletObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The click changes nothing in the fillet itself. The command sends the notification to itself,
  // and the other selector clicks below work the same way.
  SendNotification(this, this, new QARPrtObjectNotification());
}

void QARPrtModifyFaceFilletCommand::RemoveFaceToFilletFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The widget drops the face from its field only when RemoveWidgetFace reports success, so a
  // failed removal leaves it listed.
  if (RemoveWidgetFace(faceFilletWidget_ ? faceFilletWidget_->GetFaceToFaceFaceFilletToRemove() : nullptr))
    faceFilletWidget_->RemoveObjectInFaceToFilletField();
}

void QARPrtModifyFaceFilletCommand::ReplaceFaceToFilletFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // A null from the widget leaves any earlier pending face in place. The face is swapped later,
  // when ActRsur handles the next pick.
  if (QARISpecObject_var face = faceFilletWidget_ ? faceFilletWidget_->GetFaceToFaceFaceFilletToReplace() : nullptr)
    faceToReplace_ = face;
}

void QARPrtModifyFaceFilletCommand::LimitingElementsRemovedFromWidget() {
  // The arrows and the list are brought up to date first, then the highlight and buttons are
  // worked out from the remaining limits.
  RebuildArrows(-1);
  RefreshLimitingFieldDialogVid();
  PropagateFillet();
}

// Besides the click every fillet command takes (which also ends a replacement), the face-face
// command asks for its limiting elements on its own.
void QARPrtModifyFaceFilletCommand::SelectLimitingObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtLimitingElementNotification());
}

void QARPrtModifyFaceFilletCommand::SelectNearPointObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtFaceFilletNearPointNotification());
}

void QARPrtModifyFaceFilletCommand::SelectHoldCurveObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtFilletHoldCurveNotification());
}

void QARPrtModifyFaceFilletCommand::SelectSpineObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtFilletSpineNotification());
}

void QARPrtModifyFaceFilletCommand::SelectIndicatorRemoveButtonVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // The hold curve and spine remove buttons both arrive here and send the same notification, which
  // is not told which of the two was clicked.
  SendNotification(this, this, new QARZVNUISelectorRemoveNotification());
}

void QARPrtModifyFaceFilletCommand::RemoveKeepEdgeFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!faceFilletWidget_) return;
  // This call withdraws the edges from the fillet, journals them and refreshes the display. The
  // widget's list is refilled only afterwards, so that it shows what is left.
  RemoveKeepElts(faceFilletWidget_->GetKeepEdgeListToRemove());
  faceFilletWidget_->SetKeepEdgeList();
}

void QARPrtModifyFaceFilletCommand::ReplaceKeepEdgeFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  // Unlike the face replacement, a null from the widget is stored too and cancels an edge already
  // waiting.
  keepEdgeToReplace_ = faceFilletWidget_ ? faceFilletWidget_->GetKeepEdgeElementToReplace() : nullptr;
}

void QARPrtModifyFaceFilletCommand::OnClickConicParameterCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return;
  // The mode is stored before the journal entry is written, because WriteConicEntry reads it back
  // from the fillet. Without the widget the mode is 0.
  prt->SetConic(faceFilletWidget_ ? faceFilletWidget_->GetConicParameterMode() : 0);
  WriteConicEntry();
  ManagePREVIEWSensitivity(1);
}

// Writes the conic mode the fillet holds at that moment; it does not set it.
void QARPrtModifyFaceFilletCommand::OnConicChanged(QARCommand*, QARNotification*, void*) { WriteConicEntry(); }

// Builds its own entry because the argument is an integer, while WriteEntry writes only object
// references. Nothing is written without a fillet interface, an automation object or an active
// log.
void QARPrtModifyFaceFilletCommand::WriteConicEntry() {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  OrvekFaceFillet_var automation(GetFillet().get());
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!prt || !automation || !item) return;
  item->SetMethod("put_Conic", 1);
  item->SetReceiver(OrvekFaceFillet::ClassName(), automation.get());
  item->SetIntegerArgument(1, prt->GetConic());
  QARIExecLogEnv::InsertLogItem(item);
}

// ---- Focus by state ----------------------------------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActInState(void* data) {
  // The data must point to the selector's number as an int that is still alive when the state is
  // entered; 1 gives that selector the focus, and ActOutState passes 0 to take it away.
  if (faceFilletWidget_) faceFilletWidget_->ManageSelectorFocus(*static_cast<const int*>(data), 1);
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActOutState(void* data) {
  // Read even when there is no widget, so the data must not be null here.
  const int selector = *static_cast<const int*>(data);
  if (faceFilletWidget_) faceFilletWidget_->ManageSelectorFocus(selector, 0);
  // Counts exits from selector 1 whichever panel is shown. SetFaceToFilletFieldDialogVid uses the
  // count to stop moving the focus after the first one.
  if (selector == 1) ++objectStateExits_;
  return true;
}

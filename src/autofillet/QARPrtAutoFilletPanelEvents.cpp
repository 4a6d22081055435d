// The automatic fillet classic panel: what each control does when the user acts on it, and the
// rules that keep the round radius and the threshold consistent with the fillet radius.
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/ControlSensitivity.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

// Turns what the user does on the classic panel into command notifications, feature changes and
// button states. SetCallbacks ties the controls to the handlers. Field clicks go out through
// _Send, the list handlers pass elements straight to the command, and the option handlers change
// the feature through radii_ before they refresh the buttons. The selection type handler also
// empties the list that is no longer chosen. The handlers share feature_, mode_ and radii_; with
// mode_ 1, several of them let the buttons depend on HasSupportSurface.
HRESULT QARPrtAutoFilletPanel::SetCallbacks() {
  using P = QARPrtAutoFilletPanel;
  const char* click = QARZVNUISelector::GetActivateNotification();
  if (facesToFillet_) AddAnalyseNotificationCB(facesToFillet_, click, &P::OnFacesToFilletSelect, nullptr);
  if (funcSurf_) AddAnalyseNotificationCB(funcSurf_, click, &P::OnFuncSurfSelect, nullptr);
  if (slivers_) AddAnalyseNotificationCB(slivers_, click, &P::OnSliversSelect, nullptr);
  if (suppSurf_) AddAnalyseNotificationCB(suppSurf_, click, &P::OnSuppSurfSelect, nullptr);
  if (partElem_) AddAnalyseNotificationCB(partElem_, click, &P::OnPartElemSelect, nullptr);
  // The list itself travels as the callback data, because the three lists share OnListRemove and
  // OnListReplace, which compare that pointer with the fields to find the state.
  for (QARZVNUISelectorMulti* list : {facesToFillet_, funcSurf_, slivers_}) {
    if (!list) continue;
    AddAnalyseNotificationCB(list, QARZVNUIRemoveNotification::ClassName(), &P::OnListRemove, list);
    AddAnalyseNotificationCB(list, QARZVNUIReplaceNotification::ClassName(), &P::OnListReplace, list);
  }
  if (selectionType_)
    AddAnalyseNotificationCB(selectionType_, QARDlgCombo::GetComboSelectNotification(), &P::OnSelectionType, nullptr);
  if (sameRadius_)
    AddAnalyseNotificationCB(sameRadius_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnSameRadius, nullptr);
  if (thresholdOption_)
    AddAnalyseNotificationCB(thresholdOption_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnThreshold,
                             nullptr);
  if (sliversAuto_)
    AddAnalyseNotificationCB(sliversAuto_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnSliversAuto,
                             nullptr);
  if (materialSide_)
    AddAnalyseNotificationCB(materialSide_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnMaterialSide,
                             nullptr);
  // The lambda captures this, so the subscription must not outlive the panel.
  radii_.Subscribe([this] { UpdateRadiusParameters(); });
  // One of these four fields is enough for S_OK; the support field does not count. E_FAIL undoes
  // none of the callbacks added above.
  return facesToFillet_ || funcSurf_ || slivers_ || partElem_ ? S_OK : E_FAIL;
}

void QARPrtAutoFilletPanel::OnFacesToFilletSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFacesToFilletNotification());
}

void QARPrtAutoFilletPanel::OnFuncSurfSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFuncSurfNotification());
}

void QARPrtAutoFilletPanel::OnSliversSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSliversNotification());
}

void QARPrtAutoFilletPanel::OnSuppSurfSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSuppSurfNotification());
}

void QARPrtAutoFilletPanel::OnPartElemSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPartElemNotification());
}

// The elements go from the last to the first, so that each removal leaves the others' places.
void QARPrtAutoFilletPanel::OnListRemove(QARCommand*, QARNotification* notification, void* data) {
  auto* list = static_cast<QARZVNUISelectorMulti*>(data);
  // Whatever is neither of the first two lists counts as slivers, which holds as long as
  // SetCallbacks registers just these three. A fourth list would need its own case here and in
  // OnListReplace.
  const int state = list == facesToFillet_ ? AutoFilletFacesToFillet
                    : list == funcSurf_    ? AutoFilletFunctionalFaces
                                           : AutoFilletSlivers;
  // A notification of another class gives null: no element is removed, but the buttons are still
  // refreshed.
  auto* remove = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  if (QARPrtModifyAutoFilletCommand* command = AutoFilletCommand(); command && remove) {
    const QARListValQARISpecObject_var& elements = remove->GetSpecsToRemove();
    // Positions start at 1: three elements are removed as 3, 2, 1, and an empty list skips the
    // loop.
    for (int i = elements.Size(); i >= 1; --i) command->RemoveElement(elements[i], state);
  }
  // After a change to the functional faces Preview is enabled directly and OK stays as it was; the
  // other two lists leave the decision to UpdateButtons.
  if (state == AutoFilletFunctionalFaces)
    SetPREVIEWSensitivity(QARDlgEnable);
  else
    UpdateButtons(1);
}

// A face to fillet waits for its successor; a functional face or a sliver goes at once, and the
// next pick adds the one that takes its place.
void QARPrtAutoFilletPanel::OnListReplace(QARCommand*, QARNotification*, void* data) {
  auto* list = static_cast<QARZVNUISelectorMulti*>(data);
  const int state = list == facesToFillet_ ? AutoFilletFacesToFillet
                    : list == funcSurf_    ? AutoFilletFunctionalFaces
                                           : AutoFilletSlivers;
  QARPrtModifyAutoFilletCommand* command = AutoFilletCommand();
  // Exactly one line must be selected. With none or several no element is touched, and only the
  // button refresh below takes place.
  if (const QARListValQARISpecObject_var selected = list->GetSelectedFeatures(); command && selected.Size() == 1) {
    if (state == AutoFilletFacesToFillet)
      command->SetElementToReplace(selected[1], state);
    else
      command->RemoveElement(selected[1], state);
  }
  if (state == AutoFilletFunctionalFaces)
    SetPREVIEWSensitivity(QARDlgEnable);
  else
    UpdateButtons(1);
}

// The two selection types exclude each other: the faces of the other type leave the automatic
// fillet, then the command goes to the field of the chosen one.
void QARPrtAutoFilletPanel::OnSelectionType(QARCommand*, QARNotification*, void*) {
  if (!selectionType_) return;
  // The flag is read and cleared together, so just the first run keeps quiet towards the command;
  // later runs send their notification.
  const bool tellCommand = !firstSelectionPending_;
  firstSelectionPending_ = false;
  const int line = selectionType_->GetSelect();
  const bool hasSupport = HasSupportSurface();
  // Takes the elements from the feature, not from the panel's list, and removes them through the
  // command. It uses feature_ unchecked, so both calls below are made only after a test for null.
  // Without a command the feature keeps its faces.
  auto removeAll = [this](int state) {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) feature_->GetFunctionalFaces(elements);
    if (state == AutoFilletFacesToFillet) feature_->GetFacesToFillet(elements);
    if (QARPrtModifyAutoFilletCommand* command = AutoFilletCommand())
      for (int i = elements.Size(); i >= 1; --i) command->RemoveElement(elements[i], state);
  };
  if (line == 1) {
    SetControlSensitive(facesToFillet_, true);
    if (facesToFillet_) facesToFillet_->SetSelect();
    SetControlSensitive(funcSurf_, false);
    if (funcSurf_) funcSurf_->ClearSelect();
    if (feature_) removeAll(AutoFilletFunctionalFaces);
    // The displayed list is emptied separately from the feature, and also when there is no feature
    // to remove from.
    if (funcSurf_) funcSurf_->RemoveAllFeatures();
    UpdateMoreFrame(1);
    UpdateButtons(0);
    if (tellCommand) _Send(new QARPrtFacesToFilletNotification());
  } else if (line == 0 && facesToFillet_ && feature_) {
    SetControlSensitive(facesToFillet_, false);
    facesToFillet_->ClearSelect();
    removeAll(AutoFilletFacesToFillet);
    facesToFillet_->RemoveAllFeatures();
    SetControlSensitive(funcSurf_, true);
    if (funcSurf_) funcSurf_->SetSelect();
    UpdateMoreFrame(0);
    // With mode_ 1 and no support surface this is false and both buttons go off; with mode_ 0 it
    // is true whatever hasSupport says.
    const bool enough = mode_ != 1 || hasSupport;
    SetOKSensitivity(enough ? QARDlgEnable : QARDlgDisable);
    SetPREVIEWSensitivity(enough ? QARDlgEnable : QARDlgDisable);
    if (tellCommand) _Send(new QARPrtFuncSurfNotification());
  }
}

// With mode_ 1 and no support surface the buttons keep their present state, so that changing an
// option cannot switch them on too early.
void QARPrtAutoFilletPanel::UpdateButtonsAfterOption() {
  if (mode_ != 1 || HasSupportSurface()) UpdateButtons(1);
}

// Checked: the rounds have a radius of their own. Unchecked: they take the fillet radius.
void QARPrtAutoFilletPanel::OnSameRadius(QARCommand*, QARNotification*, void*) {
  QARPrtAutoFilletRadii::KeepFilletRelation(feature_);
  if (!feature_ || !sameRadius_) return;
  const bool own = sameRadius_->GetState() == QARDlgCheck;
  // The round radius editor follows the check box only when the fillet radius editor exists as
  // well.
  if (roundRadiusEditor_ && filletRadiusEditor_) SetControlSensitive(roundRadiusEditor_, own);
  radii_.SetOwnRoundRadius(feature_, own);
  // The icon takes the opposite sense: a checked box gives own = true and so
  // ShowRadiusIcon(false).
  ShowRadiusIcon(!own);
  UpdateButtonsAfterOption();
  _Send(new QARPrtRoundRadiusNotification());
}

void QARPrtAutoFilletPanel::OnThreshold(QARCommand*, QARNotification*, void*) {
  if (!feature_ || !thresholdOption_) return;
  const bool active = thresholdOption_->GetState() == QARDlgCheck;
  radii_.SetThresholdActive(feature_, active);
  // The editor is shown whether the option is on or off; only its sensitivity follows the check
  // box.
  if (thresholdEditor_) thresholdEditor_->SetVisibility(QARDlgShow);
  SetControlSensitive(thresholdEditor_, active);
  UpdateMoreFrame(SelectedLine());
  UpdateButtonsAfterOption();
}

// The command is sent to the slivers field before it is asked for the automatic slivers, and then
// back to the field of the selection type, so the user goes on picking there.
void QARPrtAutoFilletPanel::OnSliversAuto(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSliversNotification());
  if (auto* command = CurrentDefinitionCommand<QARPrtModifyAutoFilletCommand>()) command->AddAutomaticSlivers();
  if (selectionType_ && selectionType_->GetSelect() != 0)
    _Send(new QARPrtFacesToFilletNotification());
  else
    _Send(new QARPrtFuncSurfNotification());
  UpdateButtons(1);
}

// The panel does not turn the side itself: it changes neither the feature nor the buttons here.
void QARPrtAutoFilletPanel::OnMaterialSide(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtAutoFilletReverseNotification());
}

// The radii are kept consistent whoever changed one of them (see QARPrtAutoFilletRadii).
void QARPrtAutoFilletPanel::UpdateRadiusParameters() {
  // The buttons are refreshed only when KeepConsistent returns true, so other notifications from
  // the subscription leave them alone.
  if (radii_.KeepConsistent(feature_)) UpdateButtonsAfterOption();
}

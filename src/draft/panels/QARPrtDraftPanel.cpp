// The classic draft panel for side 1.
#include "draft/panels/QARPrtDraftPanel.h"

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Extends the both-sides panel, for side 1, with combos for propagation, draft form and material,
// a constant or variable angle choice, and a points field for variable angles. User changes go to
// the command through Send as notifications that mostly carry no value, while the list panel of
// the points field calls the father command directly when that is a QARPrtDraftModifyCom.
// Switching the angle type swaps the contents of one layout row between the selection-by-neutral
// frame and the points field. shownPoints_ is the panel's own record of the points on show, and
// the field is filled again from it after each change. Controls may be missing, so the methods
// test their pointers before use.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftPanel, QARPrtDraftBothSidesPanel, TypeOfClass_Implementation, "QARNull")

namespace {}

// The 1 asks the base for a More part, which SetDraftForm and the two angle layouts work on later.
QARPrtDraftPanel::QARPrtDraftPanel(const QARString& name, int draftType, int contextCode)
    : QARPrtDraftBothSidesPanel(name, 0, kDefinitionPanelStyle, 1, contextCode), draftType_(draftType) {}

QARPrtDraftPanel::~QARPrtDraftPanel() = default;

// Index 0 or below names this panel's own catalog and higher indexes move down by one for the
// base, so index 1 here is index 0 there.
QARString QARPrtDraftPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDraftPanel") : QARPrtDraftBothSidesPanel::GetResourceFilename(index - 1);
}

// Empties side 1's neutral field, not the points field, which ClearPointLines handles.
void QARPrtDraftPanel::ClearPointList() { ShowElements(side1_.neutral, QARListValQARISpecObject_var()); }

int QARPrtDraftPanel::GetNeutralPropagation(int side) {
  return side == 1 && propagationCombo_ && propagationCombo_->GetSelect() == 1 ? 1 : 0;
}

void QARPrtDraftPanel::SetNeutralPropagation(int value, int side) {
  // The 0 keeps the combo from notifying, so a value set by the command does not come back to it
  // as a user's choice.
  if (side == 1 && propagationCombo_) propagationCombo_->SetSelect(value, 0);
}

int QARPrtDraftPanel::GetDraftForm() { return formCombo_ && formCombo_->GetSelect() == 1 ? 1 : 0; }

// Only a reopen of exactly 1 touches the More part. It is hidden and then shown, so it ends open
// whatever its state was before.
void QARPrtDraftPanel::SetDraftForm(int form, int reopen) {
  if (formCombo_) formCombo_->SetSelect(form, 0);
  if (reopen != 1) return;
  SetMoreVisibility(QARDlgHide);
  SetMoreVisibility(QARDlgShow);
}

void QARPrtDraftPanel::SetDraftFormSensitivity(bool enabled) { SetControlSensitive(formCombo_, enabled); }

// A combo without a selection gives a negative line, which is answered as 0, the same as a missing
// combo.
int QARPrtDraftPanel::GetAddRemoveOption() {
  return materialCombo_ && materialCombo_->GetSelect() > 0 ? materialCombo_->GetSelect() : 0;
}

void QARPrtDraftPanel::SetAddRemoveOption(int value) {
  // Unlike the propagation and form setters, this one passes 1, so the change is notified as a
  // user's choice would be.
  if (materialCombo_) materialCombo_->SetSelect(value, 1);
}

void QARPrtDraftPanel::SetAddRemoveSensitivity(int sensitivity) {
  if (materialFrame_) materialFrame_->SetSensitivity(sensitivity);
}

// The field only displays the element: every call leaves it disabled, so it cannot be used for
// picking.
void QARPrtDraftPanel::SetReferenceElement(QARISpecObject_var element) {
  if (!reference_) return;
  reference_->SetFeature(element.get(), QARUnicodeString());
  reference_->SetSensitivity(QARDlgDisable);
}

void QARPrtDraftPanel::SetPartingEqNeutralFrameSensitivity(int sensitivity) {
  if (partingEqualNeutralFrame_) partingEqualNeutralFrame_->SetSensitivity(sensitivity);
}

// Acts on the frame around the option, in place of the base's handling, which is not called.
void QARPrtDraftPanel::SetSelectionByNeutralSensitivity(int sensitivity) {
  if (selectionByNeutralFrame_) selectionByNeutralFrame_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::SetVariableButtonSensitivity(int sensitivity) {
  if (variableRadio_) variableRadio_->SetSensitivity(sensitivity);
}

void QARPrtDraftPanel::SetPartingEqualsNeutral(int value) {
  QARPrtDraftBothSidesPanel::SetPartingEqualsNeutral(value);
  // Both sides can be offered only while the parting element is the neutral one. With value 1 and
  // the constant type chosen, or no angle buttons at all, the check is enabled; with value 1 and
  // the variable type chosen it keeps the sensitivity it had.
  if (value < 1)
    SetBothSidesCheckSensitivity(QARDlgDisable);
  else if (!constantRadio_ || constantRadio_->GetState() == QARDlgCheck)
    SetBothSidesCheckSensitivity(QARDlgEnable);
}

int QARPrtDraftPanel::GetOptionState() { return IsChecked(bothSides_) ? 1 : 0; }

void QARPrtDraftPanel::SetBothSidesCheckSensitivity(int sensitivity) {
  if (bothSides_) bothSides_->SetSensitivity(sensitivity);
}

// The notification holds no form; the chosen one is to be read through GetDraftForm.
void QARPrtDraftPanel::OnDraftFormChange(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtDraftFormNotification());
}

void QARPrtDraftPanel::OnAddRemoveOptionSelect(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtAddRemoveOptionNotification());
}

// Values other than 1 and 2 change nothing, and the button not chosen is not touched here.
void QARPrtDraftPanel::SetAngleTypeButtons(int value, int notify) {
  if (!constantRadio_) return;
  if (value == 1) constantRadio_->SetState(QARDlgCheck, notify);
  if (value == 2) variableRadio_->SetState(QARDlgCheck, notify);
}

// Reads the constant button's state instead of the sender, so it gives the same result whichever
// of the two buttons reports the change.
void QARPrtDraftPanel::OnAngleTypeButtonChange(QARCommand*, QARNotification*, void*) {
  if (!constantRadio_) return;
  // The layout first: a switch the command refuses brings the other layout back.
  if (constantRadio_->GetState() == QARDlgCheck) {
    ShowConstantAngleFrame();
    Send(new QARPrtConstantNotification());
  } else {
    ShowVariableAngleFrame();
    Send(new QARPrtVariableNotification());
  }
}

// Undoes ShowVariableAngleFrame: the option frame returns to the More part, and the points field
// gives its row back to the selection by neutral. It may be called when the constant layout is
// already up, since frames are taken out before insertion or inserted only into an empty row.
void QARPrtDraftPanel::ShowConstantAngleFrame() {
  if (QARDlgFrame* more = GetMoreFrame(); optionFrame_ && more) {
    optionFrame_->SetVisibility(QARDlgShow);
    more->RemoveAlongVerticalTab(optionFrame_);
    // Back in its place above the figure; the shape context, whose More part holds no limiting
    // frame to follow, would otherwise lose it for good.
    more->InsertAlongVerticalTab(optionFrame_, modeFrame_, QARDlgInsertBefore);
    if (more->GetVerticalTab(1).empty()) more->SetVerticalAttachment(1, QARDlgRightOrBottom, {optionFrame_});
  }
  if (selectionByNeutralFrame_) selectionByNeutralFrame_->SetVisibility(QARDlgShow);
  if (frameMain1_ && points_.selector) {
    // The casts give both pointers one type, as the braced list needs. The label may be null and
    // is then skipped; the selector was tested above.
    for (QARDialog* control : {static_cast<QARDialog*>(points_.selector), static_cast<QARDialog*>(pointLabel_)}) {
      if (!control) continue;
      control->SetVisibility(QARDlgHide);
      frameMain1_->RemoveAlongVerticalTab(control);
      frameMain1_->RemoveAlongHorizontalTab(control, PointsRow());
    }
  }
  // The row is empty only once the points have left it. If the selection-by-neutral frame already
  // stands there, the test keeps it from being inserted a second time.
  if (frameMain1_ && selectionByNeutralFrame_ && frameMain1_->GetHorizontalTab(PointsRow()).empty()) {
    frameMain1_->InsertAlongVerticalTab(selectionByNeutralFrame_, facesLabel_, QARDlgInsertAfter);
    frameMain1_->SetHorizontalAttachment(PointsRow(), QARDlgCenter, {selectionByNeutralFrame_});
  }
  ShowModeFigure(true);
}

void QARPrtDraftPanel::ShowVariableAngleFrame() {
  // The points field is made here when first needed and then kept, merely hidden by the constant
  // layout. Until then points_.selector is null, which is why the other methods for points test
  // it.
  if (!points_.selector && frameMain1_) {
    points_ = MakeField(frameMain1_, "PointFrame");
    SetMenu(points_, Menu::Points);
    if (points_.list) {
      QARUnicodeString title("Point Elements");
      GetResourceValueFromKey("PanelMutliPointElements", title);
      points_.list->SetTitle(title);
    }
    ConnectPointsField();
    // The 3D label takes its text from the title of the control named PointLabel in FrameMain1, so
    // the key has to change along with those control names.
    if (points_.selector)
      points_.selector->Set3DLabelText(
          QARMsgCatalog::BuildMessage("QARPrtDraftPanel", "FrmRoot.FrmMain.FrameMain1.PointLabel.Title"));
    pointLabel_ = new QARDlgLabel(frameMain1_, "PointLabel", 0x100000);
    ShowElements(points_, shownPoints_);
  }
  if (QARDlgFrame* more = GetMoreFrame(); optionFrame_ && more) {
    optionFrame_->SetVisibility(QARDlgHide);
    more->RemoveAlongVerticalTab(optionFrame_);
  }
  if (frameMain1_ && points_.selector) {
    points_.selector->SetVisibility(QARDlgShow);
    if (pointLabel_) pointLabel_->SetVisibility(QARDlgShow);
    // The selection by neutral must leave the row before the test below, which puts the points in
    // only when the row is empty.
    if (selectionByNeutralFrame_) {
      selectionByNeutralFrame_->SetVisibility(QARDlgHide);
      frameMain1_->RemoveAlongVerticalTab(selectionByNeutralFrame_, 0);
      frameMain1_->RemoveAlongHorizontalTab(selectionByNeutralFrame_, PointsRow());
    }
    if (frameMain1_->GetHorizontalTab(PointsRow()).empty()) {
      // The label goes into the column of the faces label and the selector into that of the faces
      // selector; the loop then sets both on the same row.
      if (pointLabel_) frameMain1_->InsertAlongVerticalTab(pointLabel_, facesLabel_, QARDlgInsertAfter);
      frameMain1_->InsertAlongVerticalTab(points_.selector, side1_.faces.selector, QARDlgInsertAfter);
      for (QARDialog* control : {static_cast<QARDialog*>(pointLabel_), static_cast<QARDialog*>(points_.selector)})
        if (control) frameMain1_->SetHorizontalAttachment(PointsRow(), QARDlgCenter, {control});
    }
  }
  ShowModeFigure(false);
}

void QARPrtDraftPanel::ConnectPointsField() {
  if (points_.list) {
    for (const char* notification :
         {QARDlgSelectorList::GetListSelectNotification(), QARDlgSelectorList::GetListClickNotification()})
      AddAnalyseNotificationCB(points_.list, notification, &QARPrtDraftPanel::OnPointListSelect, nullptr);
  }
  if (!points_.selector) return;
  // Each row ties one button of the field's list panel to its handler, so a further action needs
  // only another row.
  const std::pair<const char*, void (QARPrtDraftPanel::*)(QARCommand*, QARNotification*, void*)> wirings[] = {
      {QARZVNUIRemoveNotification::ClassName(), &QARPrtDraftPanel::OnPointsRemove},
      {QARZVNUIReplaceNotification::ClassName(), &QARPrtDraftPanel::OnPointsReplace},
      {QARZVNUIPushCloseButtonNotification::ClassName(), &QARPrtDraftPanel::OnPointsListClose},
      {QARZVNUIPushBagButtonNotification::ClassName(), &QARPrtDraftPanel::OnPointsBagButton}};
  for (const auto& [notification, callback] : wirings)
    AddAnalyseNotificationCB(points_.selector, notification, callback, nullptr);
  // This is the list inside the list panel, not the field's own. Selecting there only updates the
  // handles and neither notifies the command nor moves the highlight.
  if (QARDlgSelectorList* elements = points_.selector->GetZVNSelectorList())
    AddAnalyseNotificationCB(elements, QARDlgSelectorList::GetListSelectNotification(),
                             &QARPrtDraftPanel::UpdatePointHandles, nullptr);
}

void QARPrtDraftPanel::AddPointLine(QARISpecObject_var element) {
  if (!points_.selector) return;
  shownPoints_.Append(element);
  ShowElements(points_, shownPoints_);
  // Only a point that does not lie on an edge gets the 3D label; adding a point on an edge leaves
  // the label where it was.
  if (prt_ui_modification && !QARIMfPointOnEdge_var(element)) Manage3DLabel(element, points_.selector);
}

void QARPrtDraftPanel::ClearPointLines() {
  if (!points_.selector) return;
  shownPoints_ = QARListValQARISpecObject_var();
  ShowElements(points_, shownPoints_);
  if (prt_ui_modification) points_.selector->Remove3DLabel();
}

// The field is lit after the notification, so a highlight set while the command handles it gives
// way to this one.
void QARPrtDraftPanel::OnPointListSelect(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtObjectNotification());
  HighlightPointSelector();
  RefreshPointHandlesFromList();
}

void QARPrtDraftPanel::UpdatePointHandles(QARCommand*, QARNotification*, void*) { RefreshPointHandlesFromList(); }

// With the list panel closed the command gets an empty list; with it open and two points selected,
// it gets those two. An open panel without a selection calls nothing, so an empty list from here
// means that the panel is closed.
void QARPrtDraftPanel::RefreshPointHandlesFromList() {
  // The cast gives null for any other father, or none, and the handlers for points then leave the
  // command alone.
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  if (!command) return;
  QARListValQARISpecObject_var selected;
  if (bagOpened_ && points_.selector) {
    if (!points_.selector->GetZVNSelectorList()) return;
    selected = points_.selector->GetSelectedFeatures();
    // An emptied selection leaves the handles as they are.
    if (selected.Size() == 0) return;
  }
  command->RefreshPointHandles(selected);
}

// The flag holds from here until OnPointsListClose, and decides whether
// RefreshPointHandlesFromList looks at the list panel's selection.
void QARPrtDraftPanel::OnPointsBagButton(QARCommand*, QARNotification*, void*) { bagOpened_ = true; }

void QARPrtDraftPanel::OnPointsListClose(QARCommand*, QARNotification*, void*) {
  // Forgets the point marked by OnPointsReplace, so a pick made after closing does not replace it.
  // The flag below is cleared even without a command.
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather())) command->ResetPointToReplace();
  bagOpened_ = false;
}

void QARPrtDraftPanel::OnPointsReplace(QARCommand* sender, QARNotification*, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  // With no point or several selected nothing is called, so a point marked earlier stays the one
  // to replace.
  if (QARISpecObject_var point = OnlySelected(sender); command && point) command->SetPointToReplace(point);
}

void QARPrtDraftPanel::OnPointsRemove(QARCommand*, QARNotification* notification, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  if (!command || !notification) return;
  const QARListValQARISpecObject_var removed = Removed(notification);
  command->RemoveVariablePoints(removed);
  // The command refreshes no list of the panel: the field would go on showing the points gone.
  QARListValQARISpecObject_var kept;
  // The list counts from 1, and Locate answers below 1 for an element it does not hold. With A, B
  // and C shown and B removed, A and C are kept in their order.
  for (int i = 1; i <= shownPoints_.Size(); ++i)
    if (removed.Locate(shownPoints_[i]) < 1) kept.Append(shownPoints_[i]);
  shownPoints_ = kept;
  ShowElements(points_, shownPoints_);
  // Has to follow RemoveVariablePoints, because it reads the points from the draft and not from
  // shownPoints_.
  LabelLastFreePoint();
}

void QARPrtDraftPanel::LabelLastFreePoint() {
  // A draft without this interface counts as having no variable points, and the method then
  // returns early.
  const QARIPrtDraft_var sides(draft_);
  const QARListValQARISpecObject_var points = sides ? sides->GetVariablePoints() : QARListValQARISpecObject_var();
  if (points.Size() == 0 || !points_.selector) return;
  // Goes from the last point back to the first free one. With points 1 and 2 free and 3 on an
  // edge, the first pass does nothing and the second labels point 2 and returns.
  for (int i = points.Size(); i >= 1; --i) {
    const bool onEdge = static_cast<bool>(QARIMfPointOnEdge_var(points[i]));
    if (prt_ui_modification && !onEdge) {
      Manage3DLabel(points[i], points_.selector);
      return;
    }
    // While labels are switched on, getting here with i at 1 means that every point lies on an
    // edge, so none may carry the label.
    if (i == 1 && onEdge) points_.selector->Remove3DLabel();
  }
}

void QARPrtDraftPanel::ClearSelectorHighlights() {
  QARPrtDraftBothSidesPanel::ClearSelectorHighlights();
  // The neutral field is cleared only under this condition; otherwise its highlight is left as the
  // base call left it.
  if (IsStandardOrVariable() && side1_.neutral.selector) side1_.neutral.selector->ClearSelect();
  UnhighlightPointSelector();
  for (Field* field : {&side1_.faces, &side1_.pullDir, &limiting_, &parting_})
    if (field->selector) field->selector->ClearSelect();
}

// The overrides below call the base method first and this last. Focus set earlier would be lost if
// the base method clears the highlights, since that call arrives at ClearSelectorHighlights above.
void QARPrtDraftPanel::Focus(const Field& field) {
  if (field.selector) field.selector->SetSelect();
}

void QARPrtDraftPanel::HighlightFaceSelector() {
  QARPrtDraftBothSidesPanel::HighlightFaceSelector();
  Focus(side1_.faces);
}

void QARPrtDraftPanel::HighlightNeutralSelector() {
  QARPrtDraftBothSidesPanel::HighlightNeutralSelector();
  Focus(side1_.neutral);
}

void QARPrtDraftPanel::HighlightPartingSelector() {
  QARPrtDraftBothSidesPanel::HighlightPartingSelector();
  Focus(parting_);
}

void QARPrtDraftPanel::HighlightPullDirSelectors() {
  QARPrtDraftBothSidesPanel::HighlightPullDirSelectors();
  // Only side 1's field takes the focus, although the base method deals with the fields of both
  // sides.
  Focus(side1_.pullDir);
}

void QARPrtDraftPanel::HighlightLimitingSelector() {
  QARPrtDraftBothSidesPanel::HighlightLimitingSelector();
  Focus(limiting_);
}

void QARPrtDraftPanel::OnNeutralListSelect(QARCommand*, QARNotification*, void*) {
  HighlightNeutralSelector();
  Send(new QARPrtNeutralNotification());
}

// Only reports the click; whether both sides can be chosen is settled in SetPartingEqualsNeutral.
void QARPrtDraftPanel::OnPartingEqNeutralCheck(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtPartingEqNeutralNotification());
}

// The command reads the button itself.
void QARPrtDraftPanel::OnPullDirAssociativityCheck(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtPullDirAssociativityNotification(0));
}

// The side is ignored, as the warning handled here is side 1's.
void QARPrtDraftPanel::ShowNeutralIcon(int) {
  if (!neutralFrame_ || !side1_.neutralIcon) return;
  // Shown twice, the warning still stands once in the row.
  neutralFrame_->RemoveAlongHorizontalTab(side1_.neutralIcon, 0);
  neutralFrame_->InsertAlongHorizontalTab(side1_.neutralIcon, side1_.neutral.selector, QARDlgInsertBefore);
  side1_.neutralIcon->SetVisibility(QARDlgShow);
}

void QARPrtDraftPanel::HideNeutralIcon(int) {
  if (!neutralFrame_ || !side1_.neutralIcon) return;
  // The icon leaves the row as well as being hidden, so showing it again takes the insertion in
  // ShowNeutralIcon, not just a change of visibility.
  neutralFrame_->RemoveAlongHorizontalTab(side1_.neutralIcon);
  side1_.neutralIcon->SetVisibility(QARDlgHide);
}

void QARPrtDraftPanel::HighlightPointSelector() {
  // Clearing comes first because it also clears the points field, which would otherwise lose the
  // selection set next.
  ClearSelectorHighlights();
  if (points_.selector) points_.selector->SetSelect();
}

// Clears this field alone. ClearSelectorHighlights calls it, so calling that method from here
// would recurse without end.
void QARPrtDraftPanel::UnhighlightPointSelector() {
  if (points_.selector) points_.selector->ClearSelect();
}

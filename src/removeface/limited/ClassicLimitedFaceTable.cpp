// The classic remove-face panel's limited-face table behind the sub-command's questions.
#include "removeface/limited/ClassicLimitedFaceTable.h"

#include "qar/dialog.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/panels/RemoveFacePanelLimitedFaces.h"

namespace {

// One null answer stands for both no panel and a panel without limited-face controls, so callers
// need a single test.
RemoveFacePanelLimitedFaces* ControlsOf(QARPrtCreateRemoveFacePanel* panel) {
  return panel ? panel->GetLimitedFaces() : nullptr;
}

}  // namespace

ClassicLimitedFaceTable::ClassicLimitedFaceTable(QARPrtCreateRemoveFacePanel* panel) : panel_(panel) {}

void ClassicLimitedFaceTable::SetLimitingFace(const QARISpecObject_var& face) {
  if (RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_)) controls->SetLimitingFace(face);
}

void ClassicLimitedFaceTable::SetLimitingFaceSupport(const QARISpecObject_var& element) {
  if (RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_)) controls->SetLimitingFaceSupport(element);
}

// Asks the panel itself, not its controls. Without a panel the answer is 0, the value for no row.
int ClassicLimitedFaceTable::GetSelectedRow() const { return panel_ ? panel_->GetSelectedPosition() : 0; }

int ClassicLimitedFaceTable::GetDeletedRow() const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls ? controls->GetDeletedRow() : 0;
}

// Missing controls count as an empty table, while the two row-state questions further down answer
// false in that case.
bool ClassicLimitedFaceTable::IsFacesToLimitTableEmpty() const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return !controls || controls->IsFacesToLimitTableEmpty();
}

// The position goes on unchanged. Without controls the list is empty, so a caller can loop over it
// without a test.
QARListValQARISpecObject_var ClassicLimitedFaceTable::GetListLimitFaces(int position) const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls ? controls->GetListLimitFaces(position) : QARListValQARISpecObject_var();
}

// Null has two causes here: no controls to ask, or controls that themselves answer null.
QARISpecObject_var ClassicLimitedFaceTable::GetIntersectingLimitFace() const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls ? controls->GetIntersectingLimitFace() : QARISpecObject_var();
}

QARListValQARISpecObject_var ClassicLimitedFaceTable::GetIntersectingLimitFaceList() const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls ? controls->GetIntersectingLimitFaceList() : QARListValQARISpecObject_var();
}

// The lists of faces to remove and to keep belong to the panel, so this works even when it has no
// limited-face controls.
void ClassicLimitedFaceTable::DelElemObjectRemoveList(const QARISpecObject_var& face) {
  if (panel_) panel_->DelElemObjectRemoveList(face);
}

void ClassicLimitedFaceTable::DelElemObjectKeepList(const QARISpecObject_var& face) {
  if (panel_) panel_->DelElemObjectKeepList(face);
}

// Clears only the panel's link to the sub-command. This object keeps panel_, so later calls still
// reach the panel.
void ClassicLimitedFaceTable::Detach() {
  if (panel_) panel_->SetLimitedFaceCommand(nullptr);
}

void ClassicLimitedFaceTable::SetFocusOnLimitSelector(int field) {
  if (RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_)) controls->SetFocusOnLimitSelector(field);
}

void ClassicLimitedFaceTable::UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces) {
  // The panel takes the row count as a separate argument. It comes from the same list, so the two
  // agree; an empty list passes 0.
  if (panel_) panel_->UpdateLimitedFaceTable(limitedFaces, limitedFaces.Size());
}

bool ClassicLimitedFaceTable::IsRowReplacePending() const {
  // Null controls end the test before the call and give false, so no replacement is reported when
  // there is no table.
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls && controls->IsRowReplacePending();
}

bool ClassicLimitedFaceTable::IsLastRowIncomplete() const {
  const RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_);
  return controls && controls->IsLastRowIncomplete();
}

void ClassicLimitedFaceTable::ShowPanel() {
  if (!panel_) return;
  // The panel is made visible before its 3D labels are shown.
  panel_->SetVisibility(QARDlgShow);
  panel_->ShowAll3DLabels();
}

void ClassicLimitedFaceTable::ReplayPendingAction() {
  // Without controls nothing can have been asked for, so there is nothing to hand over.
  if (RemoveFacePanelLimitedFaces* controls = ControlsOf(panel_)) controls->ReplayPendingAction();
}

// Gives null when the table was built without a panel, so a caller must test it here too.
QARDlgDialog* ClassicLimitedFaceTable::GetClassicPanel() const { return panel_; }

// The limited-face sub-command's rows: the row the widget has in work, the removal of one row or of
// all, a new row started, a row chosen for replacement, and the end of the table work.
#include "removeface/limited/LimitedFaceTable.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

// Keeps the feature's limited faces, the table and the sub-command's working fields in step as
// rows are selected, added, replaced or removed. LimitedFaceAt turns a 1-based row into its
// limited face, or into a null handle when the row is out of range, and both LoadSelectedRow and
// ReplaceLimitAction build on it. The single-row removals refresh the highlight while the feature
// still holds the row, then remove it and recolour the faces to remove. The classic table and the
// widget have separate handlers that work on the same fields.
QARIPrtLimitedFace_var QARPrtModifyLimitedFaceCom::LimitedFaceAt(int row) const {
  QARListValQARIPrtLimitedFace_var limitedFaces;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetLimitedFaces(limitedFaces);
  if (row < 1 || row > limitedFaces.Size()) return QARIPrtLimitedFace_var();
  return limitedFaces[row];
}

// Without a table the row is 0, for which LimitedFaceAt returns a null handle, so the pair is
// cleared and the orientation goes back to 1. The arrow is updated after the fields are loaded,
// and is shown when a limited face was found.
void QARPrtModifyLimitedFaceCom::LoadSelectedRow() {
  const QARIPrtLimitedFace_var limited = LimitedFaceAt(table_ ? table_->GetSelectedRow() : 0);
  currentLimitedFace_ = QARISpecObject_var(limited);
  if (limited) {
    limited->GetFace(faceToLimit_);
    limited->GetLimitingElement(limitingElement_);
    limited->GetOrientation(orientation_);
  } else {
    faceToLimit_ = limitingElement_ = nullptr;
    orientation_ = 1;
  }
  UpdateArrow();
  ShowArrow(limited ? 1 : 0);
}

void QARPrtModifyLimitedFaceCom::RemoveAllLimitedFaces(int count) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  // Counts down so that the indexes still to come stay valid even if the feature renumbers its
  // rows after a removal: with a count of 3 the order is 3, 2, 1.
  for (int index = count; index >= 1; --index) removeFace->RemoveLimitedFace(index);
}

// ---------------------------------------------------------------------------------------------
// The classic table's notifications
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyLimitedFaceCom::RemoveLimitRowAction(void*) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!table_ || !removeFace) return false;
  removeLimitRowAgent_->InitializeAcquisition();
  faceToLimit_ = nullptr;
  // The same row number drives the highlight refresh and the removal from the feature, so it is
  // read before the table is refilled.
  const int deleted = table_->GetDeletedRow();
  RefreshHighlightAndColours(0, 1, deleted);
  ShowArrow(0);
  removeFace->RemoveLimitedFace(deleted);
  QARListValQARIPrtLimitedFace_var limitedFaces;
  removeFace->GetLimitedFaces(limitedFaces);
  table_->UpdateLimitedFaceTable(limitedFaces);
  if (table_->IsFacesToLimitTableEmpty()) {
    UncolourCandidates();
    limitFaceSupAgent_->Accept();
    UpdateOkSensitivity();
  }
  ColourFacesToRemove();
  return true;
}

bool QARPrtModifyLimitedFaceCom::ClearAllLimitRowAction(void*) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!table_ || !removeFace) return false;
  clearAllLimitRowAgent_->InitializeAcquisition();
  currentLimitedFace_ = faceToLimit_ = limitingElement_ = nullptr;
  orientation_ = 1;
  RefreshHighlightAndColours(0, 0, -1);
  QARListValQARISpecObject_var faces;
  // Fetched before the rows go, because this list supplies both the faces to colour and the number
  // of rows to remove.
  removeFace->GetLimitedFaceFaces(faces);
  Colour(0, 0, 0, 255, faces);
  ShowArrow(0);
  RemoveAllLimitedFaces(faces.Size());
  ColourFacesToRemove();
  UpdateOkSensitivity();
  limitFaceSupAgent_->Accept();
  return true;
}

bool QARPrtModifyLimitedFaceCom::FullFilledRowAction(void*) {
  if (!table_ || !RemoveFace()) return false;
  fullFilledRowAgent_->InitializeAcquisition();
  // The next row starts from an empty pair and orientation 1, so nothing of the completed row
  // carries over into it.
  currentLimitedFace_ = faceToLimit_ = limitingElement_ = nullptr;
  orientation_ = 1;
  RefreshHighlightAndColours(1, 1, 0);
  return true;
}

bool QARPrtModifyLimitedFaceCom::ReplaceLimitAction(void*) {
  if (!table_ || !RemoveFace()) return false;
  replaceLimitAgent_->InitializeAcquisition();
  // A replacement already noted but no longer pending in the table is dropped; otherwise the
  // selected row becomes the one to replace. VidLimitedFaceTable never reports a pending
  // replacement, so with it a second call ends what the first one began.
  if (replacedLimitedFace_ && !table_->IsRowReplacePending()) {
    currentLimitedFace_ = replacedLimitedFace_ = nullptr;
  } else {
    currentLimitedFace_ = QARISpecObject_var(LimitedFaceAt(table_->GetSelectedRow()));
    replacedLimitedFace_ = currentLimitedFace_;
  }
  limitFaceSupAgent_->Accept();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The widget's table events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyLimitedFaceCom::OnRemoveRow(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!table_ || !removeFace) return;
  if (NewLayout()) faceToLimit_ = nullptr;
  const int deleted = table_->GetDeletedRow();
  RefreshHighlightAndColours(0, 1, deleted);
  ShowArrow(0);
  removeFace->RemoveLimitedFace(deleted);
  if (table_->IsFacesToLimitTableEmpty()) {
    UncolourCandidates();
    (NewLayout() ? limitFaceSupAgent_ : limitFaceAgent_)->Accept();
    UpdateOkSensitivity();
  }
  ColourFacesToRemove();
}

void QARPrtModifyLimitedFaceCom::OnFullFilledNewRow(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!vidWidget_ || !removeFace) return;
  int row = 0, count = 0;
  vidWidget_->GetSelectedRow(row);
  removeFace->GetLimitedFaceCount(count);
  // A row beyond the feature's count exists in the widget alone and has to be added: with 2
  // limited faces, row 3 is added with the current orientation, while row 2 is already stored and
  // just gets the refresh.
  if (row > count) {
    QARISpecObject_var face, element;
    vidWidget_->GetLimitFaceAtRow(row, face);
    vidWidget_->GetLimitingElementAtRow(row, element);
    int index = 0;
    removeFace->AddLimitedFace(index, face, element, orientation_);
  }
  RefreshHighlightAndColours(1, 1, 0);
}

void QARPrtModifyLimitedFaceCom::OnRemoveAllRows(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!vidWidget_ || !removeFace) return;
  RefreshHighlightAndColours(0, 0, -1);
  ShowArrow(0);
  int count = 0;
  removeFace->GetLimitedFaceCount(count);
  RemoveAllLimitedFaces(count);
  vidWidget_->ClearRowsInLimitFaceTable();
  ColourFacesToRemove();
  UpdateOkSensitivity();
  if (NewLayout()) limitFaceSupAgent_->Accept();
}

void QARPrtModifyLimitedFaceCom::OnSelectRow(QARBaseUnknown*, QARSYPEventArgs*) {
  if (idleAgent_) idleAgent_->Accept();
}

void QARPrtModifyLimitedFaceCom::OnExit(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widgetExitAgent_) widgetExitAgent_->Accept();
}

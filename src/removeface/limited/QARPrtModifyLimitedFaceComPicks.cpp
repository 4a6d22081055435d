// The limited-face sub-command's picks: the face to limit and its checks, the limiting element (a
// surface of one face, or a face), the fields the user moves between, the clearing and the
// reversal, and what the user sees of them: the highlight, the colours, the arrow and OK.
#include "framework/commands/OneElementList.h"
#include "framework/commands/PickFeaturization.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "removeface/command/RemoveFaceElements.h"
#include "removeface/limited/LimitedFaceTable.h"
#include "removeface/limited/QARPrtLimitedFacePanel.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "thickening/PickedProducer.h"

namespace {

// Turns picks and button presses into the two halves of a limited face and keeps the display in
// step. A picked face passes CheckFaceToLimit and TakeFaceToLimit before FaceToLimitSelectedAction
// hands it on; a limiting element goes from its pick action to TakeLimitingElement or is refused.
// The halves rest in faceToLimit_ and limitingElement_, and the table forms also write them into
// currentLimitedFace_. Highlight, arrow and OK are worked out from these members, so a member is
// changed before such a refresh, except where its old colour must come off first.
constexpr int kSensitive = 8;
constexpr int kInsensitive = 16;

// The cell a featurized element designates first, or null.
QARCell* DesignatedCell(const QARISpecObject_var& element) {
  // Only the first access counts. An element without a BRep interface, or without a usable first
  // access, gives null.
  const QARIMfBRep_var brep(element);
  if (!brep) return nullptr;
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() > 0 ? accesses[1] : QARBaseUnknown_var());
  return access ? access->GetCell() : nullptr;
}

// The element of faces that designates the picked cell, or null.
QARISpecObject_var FaceOfCell(const QARListValQARISpecObject_var& faces, const QARCell* cell) {
  // A null cell must match nothing: DesignatedCell also gives null for an element it cannot
  // resolve, and two nulls would otherwise pass for the same face.
  for (int i = 1; i <= faces.Size(); ++i)
    if (cell && DesignatedCell(faces[i]) == cell) return faces[i];
  return QARISpecObject_var();
}

int CellCount(const QARBody* body, int dimension) {
  if (!body) return 0;
  QARListPtrQARCell cells;
  body->GetCells(dimension, cells);
  return cells.Size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The face to limit
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyLimitedFaceCom::CheckFaceToLimit(void*) {
  // The old face loses its colour while it is still known; after the next line nothing could name
  // it.
  if (faceToLimit_) RefreshHighlightAndColours(0, 0, 0);
  faceToLimit_ = nullptr;
  QARPathElement* path = faceAgent_->GetValue();
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (path && removeFace) {
    const QARIBRepAccess_var access = PickedAccess(path);
    // In contexts 1 and 4 the first face picked also chooses the support. If SetSupportFromFace
    // declines, the support stays null and the body test below refuses the pick.
    if (access && (context_ == 1 || context_ == 4) && !removeFace->GetSupport()) SetSupportFromFace(access);
    bool accepted = false;
    if (context_ == 0) {
      accepted = removeFace->AcceptsFace(path) != 0;
    } else if (context_ == 1 || context_ == 4) {
      const QARIGeometricalElement_var support(removeFace->GetSupport());
      // The face must lie on the very body that is the support's result, so a face of another body
      // is refused even if it has the same shape.
      accepted = support && access && support->GetBodyResult().get() == access->GetBody();
    }
    if (accepted) {
      TakeFaceToLimit(path);
    } else if (context_ == 0 || context_ == 1 || context_ == 4) {
      if (QARFrmEditor* editor = GetEditor()) editor->GetHSO()->RemoveElement(path);
      if (context_ == 0)
        ManageError(new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"));
      else
        ManageError(new QARPrtFilletInputError(0x20001, "PrtRemoveFaceInp1", "QARPrtErrorMsg"));
    }
  }
  if (faceToLimit_) return true;
  // Whatever the reason for the failure, the agent is emptied so that the user can pick again, and
  // false keeps the transition from firing.
  faceAgent_->InitializeAcquisition();
  if (QARFrmEditor* editor = GetEditor()) editor->GetHSO()->Empty();
  return false;
}

void QARPrtModifyLimitedFaceCom::SetSupportFromFace(const QARIBRepAccess_var& face) {
  const QARISpecObject_var carrier = face->GetSpecObject();
  const QARIShape_var shape(feature_);
  if (!carrier || !shape || shape->TestPickedElement(face.get()) == 0) return;
  const QARIRemoveFace_var removeFace = RemoveFace();
  removeFace->SetSupport(carrier);
  // Only the feature's context is updated: 4 for a volume, 1 for a shape, unchanged for anything
  // else. The sub-command's own context_ keeps the value it started with.
  if (FeatureIsVolume(carrier.get()))
    removeFace->SetContext(4);
  else if (const QARIMf3DBehavior_var behavior(carrier); behavior && SUCCEEDED(behavior->IsAShape()))
    removeFace->SetContext(1);
}

// A face cannot be limited and at the same time be removed or kept. If it is in one of those
// lists, prt_limitface_selection decides: at 0 the pick is declined, otherwise the face leaves
// that list in both the feature and the table.
bool QARPrtModifyLimitedFaceCom::TakeFaceToLimit(QARPathElement* path) {
  const QARIRemoveFace_var removeFace = RemoveFace();
  QARListValQARISpecObject_var toRemove, toKeep;
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetFacesToKeep(toKeep);
  const QARIBRepAccess_var access = PickedAccess(path);
  const QARCell* cell = access ? access->GetCell() : nullptr;
  // The pick is a path and the lists hold elements, so they are compared by the cell they
  // designate.
  const QARISpecObject_var removed = FaceOfCell(RemoveFaceResolvedElements(toRemove), cell);
  const QARISpecObject_var kept = FaceOfCell(RemoveFaceResolvedElements(toKeep), cell);
  if ((removed || kept) && prt_limitface_selection == 0) return false;
  if (removed) {
    removeFace->RemoveFaceToRemove(removed);
    if (table_) table_->DelElemObjectRemoveList(removed);
  }
  if (kept) {
    removeFace->RemoveFaceToKeep(kept);
    if (table_) table_->DelElemObjectKeepList(kept);
  }
  // Context 0 turns the pick into an element on the feature's input, the others relative to the
  // support. An error here is flushed and leaves the face null, which CheckFaceToLimit treats as a
  // failed pick.
  try {
    if (context_ == 0) {
      faceToLimit_ = FeaturizePickOnInput(feature_, path);
    } else if (const QARIFeaturize_var featurize{access}) {
      faceToLimit_ = featurize->FeaturizeR(removeFace->GetSupport());
    }
  } catch (QARError* error) {
    error->Flush();
    faceToLimit_ = nullptr;
  }
  return faceToLimit_ != nullptr;
}

bool QARPrtModifyLimitedFaceCom::FaceToLimitSelectedAction(void*) {
  if (!faceToLimit_) return true;
  if (panel_) panel_->SetLimitingFace(faceToLimit_);
  // The faces to remove are coloured again after the candidates lose their red, because a
  // candidate may be one of them.
  if (NewLayout() && candidateFaces_.Size() > 0) {
    UncolourCandidates();
    ColourFacesToRemove();
  }
  if (table_) {
    RefreshHighlightAndColours(1, 0, -1);
    // The classic table makes a limited face here if none is current, while the widget form only
    // updates one that already exists.
    if (TableForm()) {
      WriteIntoCurrentLimitedFace(faceToLimit_, QARISpecObject_var());
      table_->SetLimitingFace(faceToLimit_);
    } else {
      table_->SetLimitingFace(faceToLimit_);
      if (const QARIPrtLimitedFace_var limited{currentLimitedFace_}) limited->SetFace(faceToLimit_);
    }
  }
  UpdateOkSensitivity();
  if (limitingElement_ && !ShowArrow(1)) {
    RefreshHighlightAndColours(1, 0, 0);
    faceAgent_->InitializeAcquisition();
    return true;
  }
  RefreshHighlightAndColours(1, prt_limitingface_arrow != 0 ? 1 : 0, table_ ? table_->GetSelectedRow() : 0);
  faceAgent_->InitializeAcquisition();
  return true;
}

// A null argument means that half is not being given: an existing limited face keeps what it has
// there, and a new one starts with it missing.
void QARPrtModifyLimitedFaceCom::WriteIntoCurrentLimitedFace(const QARISpecObject_var& face,
                                                             const QARISpecObject_var& element) {
  if (const QARIPrtLimitedFace_var limited{currentLimitedFace_}) {
    if (face) limited->SetFace(face);
    if (element) limited->SetLimitingElement(element);
    return;
  }
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  // The new limited face is found by growth: with 2 before and 3 after, the one at position 3
  // becomes current. If the count has not grown, none is made current.
  int before = 0;
  removeFace->GetLimitedFaceCount(before);
  orientation_ = 1;
  int index = 0;
  if (FAILED(removeFace->AddLimitedFace(index, face, element, orientation_))) return;
  QARListValQARIPrtLimitedFace_var limitedFaces;
  removeFace->GetLimitedFaces(limitedFaces);
  if (limitedFaces.Size() <= before) return;
  currentLimitedFace_ = QARISpecObject_var(limitedFaces[limitedFaces.Size()]);
}

// ---------------------------------------------------------------------------------------------
// The limiting element
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyLimitedFaceCom::BiDimSkinSelectedAction(void*) {
  QARPathElement* path = biDimSkinAgent_->GetValue();
  if (!path) return true;
  // Cleared before the check, so that RefuseLimitingElement finds no element and a refused pick
  // cannot leave the previous one in place.
  limitingElement_ = nullptr;
  const QARISpecObject_var picked(QARBaseUnknown_var::Adopt(path->SearchObject(QARISpecObject::ClassName())));
  const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(picked.get());
  // Two or more faces are refused. One face passes, and so does an element without a body, because
  // CellCount gives 0 for it.
  if (CellCount(body.get(), 2) >= 2) {
    RefuseLimitingElement(biDimSkinAgent_);
    return false;
  }
  limitingElement_ = picked;
  return TakeLimitingElement(biDimSkinAgent_);
}

bool QARPrtModifyLimitedFaceCom::RSurSkinSelectedAction(void*) {
  limitingElement_ = nullptr;
  try {
    if (const QARIFeaturize_var featurize{rSurSkinAgent_->GetElementValue()}) limitingElement_ = featurize->Featurize();
  } catch (QARError* error) {
    // After an error the element stays null; TakeLimitingElement still runs, so the agent is
    // emptied for the next pick.
    error->Flush();
  }
  return TakeLimitingElement(rSurSkinAgent_);
}

// With its own panel the element is only shown and kept until OK. In a table it also goes into the
// current limited face, which the classic table makes if there is none.
bool QARPrtModifyLimitedFaceCom::TakeLimitingElement(QARDialogAgent* agent) {
  if (panel_) panel_->SetLimitingFaceSupport(limitingElement_);
  if (TableForm()) {
    WriteIntoCurrentLimitedFace(QARISpecObject_var(), limitingElement_);
    table_->SetLimitingFaceSupport(limitingElement_);
  } else if (vidWidget_) {
    table_->SetLimitingFaceSupport(limitingElement_);
    if (const QARIPrtLimitedFace_var limited{currentLimitedFace_}) limited->SetLimitingElement(limitingElement_);
  }
  agent->InitializeAcquisition();
  RefreshHighlightAndColours(1, prt_limitingface_arrow != 0 ? 0 : 1, 0);
  if (faceToLimit_) ShowArrow(1);
  UpdateOkSensitivity();
  return true;
}

// A limiting element of several faces bounds no single side: it is refused, and nothing of it
// reaches the feature. A row still empty gets no limited face for it; a row that has one keeps it
// with its element emptied.
void QARPrtModifyLimitedFaceCom::RefuseLimitingElement(QARDialogAgent* agent) {
  RefreshHighlightAndColours(0, 0, 0);
  ShowArrow(0);
  UpdateOkSensitivity();
  if (panel_) panel_->SetLimitingFaceSupport(limitingElement_);
  // Only a table form has a limited face already in the feature that must lose its element.
  if (const QARIPrtLimitedFace_var limited(currentLimitedFace_); limited && table_)
    limited->SetLimitingElement(QARISpecObject_var());
  agent->InitializeAcquisition();
  RefreshHighlightAndColours(1, prt_limitingface_arrow != 0 ? 0 : 1, 0);
  ManageError(new QARPrtRemoveFaceInputError(0x20005, "PrtRemoveFaceInp5", "QARPrtErrorMsg"));
}

// ---------------------------------------------------------------------------------------------
// The fields
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyLimitedFaceCom::LimitFaceFieldAction(void*) {
  limitFaceAgent_->InitializeAcquisition();
  if (panel_) {
    panel_->SetFocusOnLimitSelector(1);
  } else if (table_) {
    if (vidWidget_) LoadSelectedRow();
    if (TableForm()) {
      UpdateOkSensitivity();
      // Must precede TakeCandidates, which replaces the list: the old faces could then no longer
      // be found to take their red off.
      UncolourCandidates();
      table_->SetFocusOnLimitSelector(1);
    }
    if (NewLayout()) TakeCandidates();
  }
  RefreshHighlightAndColours(1, prt_limitingface_arrow != 0 ? 1 : 0, 0);
  return true;
}

// The one face under the limiting element becomes the face to limit at once; several are shown red
// for the user to pick one.
void QARPrtModifyLimitedFaceCom::TakeCandidates() {
  if (const QARISpecObject_var single = table_->GetIntersectingLimitFace()) {
    // A face about to be limited must not stay among those to remove, so it leaves the feature's
    // list and the table's before taking the same path as a picked face.
    if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->RemoveFaceToRemove(single);
    table_->DelElemObjectRemoveList(single);
    faceToLimit_ = single;
    FaceToLimitSelectedAction(nullptr);
    return;
  }
  candidateFaces_ = table_->GetIntersectingLimitFaceList();
  Colour(1, 255, 0, 0, candidateFaces_);
}

bool QARPrtModifyLimitedFaceCom::LimitingElementFieldAction(void*) {
  limitFaceSupAgent_->InitializeAcquisition();
  if (panel_) panel_->SetFocusOnLimitSelector(2);
  if (TableForm()) {
    UpdateOkSensitivity();
    UncolourCandidates();
    table_->SetFocusOnLimitSelector(2);
  }
  if (vidWidget_) {
    UncolourCandidates();
    LoadSelectedRow();
  }
  RefreshHighlightAndColours(1, prt_limitingface_arrow != 0 ? 0 : 1, 0);
  return true;
}

bool QARPrtModifyLimitedFaceCom::ClearFaceToLimitAction(void*) {
  clearFaceToLimitAgent_->InitializeAcquisition();
  // Runs while faceToLimit_ is still set, since the face to uncolour is taken from it.
  RefreshHighlightAndColours(0, 1, table_ ? table_->GetSelectedRow() : 0);
  ShowArrow(0);
  faceToLimit_ = nullptr;
  if (panel_) {
    panel_->SetLimitingFace(faceToLimit_);
    panel_->SetFocusOnLimitSelector(1);
  }
  if (table_) table_->SetLimitingFace(faceToLimit_);
  if (TableForm()) table_->SetFocusOnLimitSelector(1);
  UpdateOkSensitivity();
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return true;
  QARListValQARISpecObject_var toRemove, toKeep;
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetFacesToKeep(toKeep);
  int limited = 0;
  removeFace->GetLimitedFaceCount(limited);
  // The support is given up only when nothing uses it any more, so that the next pick may choose
  // another body. A single remaining limited face, even an incomplete one, keeps it.
  if (toRemove.Size() == 0 && toKeep.Size() == 0 && limited == 0) removeFace->SetSupport(QARISpecObject_var());
  return true;
}

bool QARPrtModifyLimitedFaceCom::ClearSupportAction(void*) {
  clearSupportAgent_->InitializeAcquisition();
  RefreshHighlightAndColours(1, 0, 0);
  ShowArrow(0);
  limitingElement_ = nullptr;
  if (panel_) {
    panel_->SetLimitingFaceSupport(limitingElement_);
    panel_->SetFocusOnLimitSelector(2);
  }
  if (table_) table_->SetLimitingFaceSupport(limitingElement_);
  if (TableForm()) table_->SetFocusOnLimitSelector(2);
  UpdateOkSensitivity();
  return true;
}

bool QARPrtModifyLimitedFaceCom::ReverseOrientationAction(void*) {
  reverseOrientationAgent_->InitializeAcquisition();
  orientation_ = orientation_ == 1 ? -1 : 1;
  if (TableForm() && NewLayout()) {
    // In the classic table the stored orientation leads: a stored 1 becomes -1 in the feature and,
    // if both halves exist, in orientation_ too, whatever the flip above gave. The selected row
    // stands in when no limited face is current.
    QARIPrtLimitedFace_var limited(currentLimitedFace_);
    if (!limited) limited = LimitedFaceAt(table_->GetSelectedRow());
    if (limited) {
      QARISpecObject_var face, element;
      int orientation = 1;
      limited->GetFace(face);
      limited->GetLimitingElement(element);
      limited->GetOrientation(orientation);
      limited->SetOrientation(-orientation);
      if (face && element) {
        faceToLimit_ = face;
        limitingElement_ = element;
        orientation_ = -orientation;
        ShowArrow(1);
      }
    }
  } else if (vidWidget_) {
    LoadSelectedRow();
    orientation_ = orientation_ == 1 ? -1 : 1;
    if (const QARIPrtLimitedFace_var limited{currentLimitedFace_}) limited->SetOrientation(orientation_);
  }
  UpdateArrow();
  if (!removeFacePanel_ && faceToLimit_ && limitingElement_) ShowArrow(1);
  UpdateOkSensitivity();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Highlight, colours, arrow and OK
// ---------------------------------------------------------------------------------------------
void QARPrtModifyLimitedFaceCom::RefreshHighlightAndColours(int colour, int kind, int skipRow) {
  // colour switches the blue of the face to limit on or off. kind chooses the highlight: with
  // prt_limitingface_arrow on, 0 shows the limiting element and other values the face; with it
  // off, 0 only empties the highlight and other values add the limiting element.
  if (QARFrmEditor* editor = GetEditor()) {
    QARHSO* hso = editor->GetHSO();
    auto add = [&](const QARISpecObject_var& element) {
      if (element)
        if (QARPathElement* path = SelectionPathOf(element.get())) {
          hso->AddElement(path);
          path->Release();
        }
    };
    if (prt_limitingface_arrow != 0) {
      hso->Empty();
      add(kind == 0 ? limitingElement_ : faceToLimit_);
    } else if (kind == 0) {
      hso->Empty();
    } else {
      add(limitingElement_);
    }
    editor->GetPSO()->Empty();
  }
  if (table_) {
    // All listed faces lose their blue, then get it back except the one at skipRow: of three
    // faces, 2 leaves the first and third blue, 0 colours all three, and -1 leaves them all plain.
    QARListValQARISpecObject_var faces = table_->GetListLimitFaces(skipRow);
    Colour(0, 0, 0, 255, faces);
    if (skipRow != -1) {
      if (skipRow >= 1 && skipRow <= faces.Size()) faces.RemovePosition(skipRow);
      Colour(1, 0, 0, 255, faces);
    }
  }
  // Comes last, so that for a face also listed in the table the colour argument has the final
  // word.
  if (faceToLimit_) {
    QARListValQARISpecObject_var face = OneElementList(faceToLimit_);
    Colour(colour, 0, 0, 255, face);
  }
}

void QARPrtModifyLimitedFaceCom::Colour(int flag, int red, int green, int blue, QARListValQARISpecObject_var faces) {
  if (faces.Size() == 0) return;
  QARListPtrQARBaseUnknown coloured;
  ColorizeFace(flag, red, green, blue, faces, coloured);
  Reinitialize(coloured);
}

void QARPrtModifyLimitedFaceCom::UncolourCandidates() {
  // Uses the same red that TakeCandidates put on. The list is emptied afterwards, so a second call
  // does nothing.
  Colour(0, 255, 0, 0, candidateFaces_);
  candidateFaces_ = QARListValQARISpecObject_var();
}

void QARPrtModifyLimitedFaceCom::ColourFacesToRemove() {
  QARListValQARISpecObject_var toRemove;
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetFacesToRemove(toRemove);
  Colour(1, 255, 0, 255, toRemove);
}

// Returns whether the request was met. Asking to show it with a half missing gives false and
// leaves an existing arrow alone; asking to hide it gives true even when there is none.
bool QARPrtModifyLimitedFaceCom::ShowArrow(int show) {
  if (show == 0 || !faceToLimit_ || !limitingElement_) {
    if (show == 0 && arrow_) {
      arrow_->RequestDelayedDestruction();
      arrow_ = nullptr;
    }
    return show == 0;
  }
  // An arrow already on screen is reused, so all three values are set again before it is
  // initialized and updated.
  if (!arrow_) arrow_ = new QARPrtLimitingFaceInvertor(this);
  arrow_->SetLimitingElement(limitingElement_);
  arrow_->SetOrientation(orientation_);
  arrow_->SetFaceToLimit(faceToLimit_);
  arrow_->Initialize();
  arrow_->Update();
  return true;
}

void QARPrtModifyLimitedFaceCom::UpdateArrow() {
  if (!arrow_) return;
  arrow_->SetOrientation(orientation_);
  arrow_->Update();
}

int QARPrtModifyLimitedFaceCom::CompleteLimitedFaceCount() const {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return 0;
  // The widget form counts all limited faces, complete or not. Otherwise the result is the smaller
  // of the two counts of filled halves: 3 faces and 2 elements give 2.
  if (vidWidget_) {
    int count = 0;
    removeFace->GetLimitedFaceCount(count);
    return count;
  }
  QARListValQARISpecObject_var faces, elements;
  removeFace->GetLimitedFaceFaces(faces);
  removeFace->GetLimitingElements(elements);
  int faceCount = 0, elementCount = 0;
  for (int i = 1; i <= faces.Size(); ++i) faceCount += faces[i] ? 1 : 0;
  for (int i = 1; i <= elements.Size(); ++i) elementCount += elements[i] ? 1 : 0;
  return faceCount < elementCount ? faceCount : elementCount;
}

void QARPrtModifyLimitedFaceCom::UpdateOkSensitivity() {
  // The own panel needs both halves. In a table, one face to remove or one complete limited face
  // is enough.
  if (panel_) {
    panel_->SetOKSensitivity(faceToLimit_ && limitingElement_ ? kSensitive : kInsensitive);
    return;
  }
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!table_ || !removeFace) return;
  QARListValQARISpecObject_var toRemove, toKeep;
  removeFace->GetFacesToRemove(toRemove);
  removeFace->GetFacesToKeep(toKeep);
  const int complete = CompleteLimitedFaceCount();
  bool sensitive = toRemove.Size() > 0 || complete >= 1;
  // With nothing to remove or limit, exactly one face to keep can still enable OK, provided the
  // feature finds at least one cell of dimension 2 from it.
  if (!sensitive && toKeep.Size() == 1 && toRemove.Size() == 0 && complete == 0) {
    QARListPtrQARCell cells;
    sensitive = SUCCEEDED(removeFace->GetCells(2, cells)) && cells.Size() > 0;
  }
  if (vidDialog_)
    vidDialog_->SetButtonEnableFlag(QARVidButtonOK, sensitive);
  else if (QARDlgDialog* panel = table_->GetClassicPanel())
    panel->SetOKSensitivity(sensitive ? kSensitive : kInsensitive);
}

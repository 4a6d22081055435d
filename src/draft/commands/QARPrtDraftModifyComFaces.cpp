// The draft definition command: the faces to draft, picked one by one or pre-selected, taken back,
// cleared, or found from the neutral element; and the refusal of faces another draft made.
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/SameObject.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"

// Keeps the list of faces a draft tilts in step with the panel, the preview, the journal and the
// recorded pick paths. IsNewFaceToDraft sorts a pick: true stands for a face to add, false for one
// to take back, with the face left in _FaceToRemove for ActRemoveFace. Single and pre-selected
// picks both pass through AddPickedFace, which checks them but leaves the change of the draft to
// its callers. When faces are selected by neutral, picks add nothing, and the checks run on the
// neighbours of the neutral element instead.
std::vector<QARIRSur_var> QARPrtDraftModifyCom::FaceCellsOf(const QARISpecObject_var& element) {
  std::vector<QARIRSur_var> cells;
  QARListValQARBaseUnknown_var elements;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(elements);
  for (int i = 1; i <= elements.Size(); ++i)
    if (QARIRSur_var face{elements[i].get()}) cells.push_back(face);
  return cells;
}

// One shared face cell is enough for a match, so two different objects can count as the same
// element. The cheap identity test comes first; cells are compared only when it fails. A null on
// either side never matches, not even another null.
bool QARPrtDraftModifyCom::SameElement(const QARISpecObject_var& a, const QARISpecObject_var& b) {
  if (!a || !b) return false;
  if (IsSameObject(a.get(), b.get())) return true;
  for (const QARIRSur_var& first : FaceCellsOf(a))
    for (const QARIRSur_var& second : FaceCellsOf(b))
      if (first->IsSameAs(second.get(), 5)) return true;
  return false;
}

// Gives an empty result for a null path, a path without a face, or a face that cannot be
// featurized. AddPickedFace takes that empty result as a refusal.
QARISpecObject_var QARPrtDraftModifyCom::FeaturizePickedFace(QARPathElement* path) {
  QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::HasFacesToDraft(void*) {
  // Without a draft the condition holds. With one, an empty face list still passes when the faces
  // are selected by neutral, since no face has to be picked then.
  if (!_Draft) return true;
  if (_Draft->GetFaces().Size() > 0) return true;
  QARIPrtDraft_var sides = Sides();
  return sides && sides->GetSelectionByNeutral() == 1;
}

// Not a pure test: when the picked face is already in the draft, the answer is false and
// _FaceToRemove is set, which ActRemoveFace relies on. Without a picked face or a draft the answer
// is true, and ActAddFace then handles the empty pick.
bool QARPrtDraftModifyCom::IsNewFaceToDraft(void*) {
  QARPathElement* path = RsurSupport->GetValue();
  QARIRSur_var picked(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  if (!picked || !_Draft) return true;
  try {
    const QARListValQARISpecObject_var faces = _Draft->GetFaces();
    for (int i = 1; i <= faces.Size(); ++i)
      for (const QARIRSur_var& cell : FaceCellsOf(faces[i]))
        if (cell->IsSameAs(picked.get(), 5)) {
          // The draft's own element is kept, not the picked cell, because RemoveFaces works on
          // elements. If an element has three cells, picking any of them names the whole element.
          _FaceToRemove = faces[i];
          return false;
        }
    // The faces come from the neutral face: picking it goes the way of a face taken back.
    const QARIPrtDraft_var sides = Sides();
    return !(sides && sides->GetSelectionByNeutral() == 1 && IsNeutralFacePicked());
  } catch (QARError* error) {
    // The error is released without being shown, and the pick is not treated as a new face.
    error->Release();
    return false;
  }
}

bool QARPrtDraftModifyCom::IsNeutralFacePicked() {
  QARPathElement* path = RsurSupport->GetValue();
  const QARIBRepAccess_var picked(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  const std::vector<QARIRSur_var> cells = FaceCellsOf(_Draft ? _Draft->GetNeutralElement() : QARISpecObject_var());
  // Both sides must exist before cells are compared: a neutral that is a plane, or no neutral at
  // all, gives no cells and so no match.
  if (!picked || cells.empty()) return false;
  const QARIBRepAccess_var neutral(cells.front().get());
  // The null test on the neutral's cell keeps two missing cells from comparing as equal.
  return neutral && neutral->GetCell() && neutral->GetCell() == picked->GetCell();
}

bool QARPrtDraftModifyCom::IsDirectFaceSelection(void*) {
  // Outside the two-sided type the panel decides; for two sides the draft's own data does, and
  // mode 1 on side 1 rules out direct picks as well.
  if (_DraftType != kBothSides) return GetPanelSelectionByNeutral() != 1;
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  return sides->GetSelectionByNeutral() != 1 && sides->GetMode(1) != 1;
}

bool QARPrtDraftModifyCom::GetDraftInputStatus() {
  QARIPrtDraft_var sides = Sides();
  return sides && sides->GetInputStatus();
}

// True means a face made by another draft was reached and the error has already been shown, so
// callers need not report it. A pick is checked through its propagation; a null pick checks the
// neighbours of the neutral element, and only when faces are selected by neutral.
bool QARPrtDraftModifyCom::IsPropagationDrafted(QARPathElement* picked) {
  QARListValQARBaseUnknown_var reached;
  if (picked) {
    QARListValQARBaseUnknown_var seeds;
    if (QARBaseUnknown* face = picked->FindElement(QARIRSur::ClassId())) seeds.Append(QARBaseUnknown_var(face));
    if (seeds.Size() > 0) QARPrtHybridTopoServices::GetDraftPropagation(nullptr, seeds, 1, nullptr, reached);
  } else if (QARIPrtDraft_var sides = Sides(); sides && sides->GetSelectionByNeutral() == 1) {
    // Without a pick the faces around those found from the neutral element are checked; they are
    // computed for the neutral element the draft holds now, not the one last highlighted.
    const QARBaseUnknown_var container = DraftContainer();
    const QARBody_var body = DraftBody();
    ComputeNeutralNeighbours(_Draft, container.get(), body.get(), DraftReferenceFeature(), nullptr);
    reached = _NeutralNeighbours;
  }
  for (int i = 1; i <= reached.Size(); ++i) {
    QARIBRepAccess_var access(reached[i].get());
    QARISpecObject_var maker = access ? access->GetSpecObject() : QARISpecObject_var();
    const bool drafted = maker && (QARIDraft_var(maker) || QARIPrtFunctionalDraft_var(maker));
    // Faces made by the draft being edited do not count; otherwise editing an existing draft would
    // refuse its own results.
    if (drafted && !IsSameObject(maker.get(), _Draft.get())) {
      ShowError(new QARPrtDraftInputError(0x20001, "PrtDraftInp1", "QARPrtErrorMsg"));
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Adding faces
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::ManageVolumeSupport(QARPathElement* path) {
  if (!path || !(IsInVolumeContext() || IsInShapeContext())) return;
  QARIBRepAccess_var picked(path->FindElement(QARIRSur::ClassId()));
  if (!picked) return;
  // A support the draft has stays: the creation gave it, or an earlier pick.
  if (const QARIShapeInOutAccess_var inOut{_Draft}; inOut && inOut->GetInputShape()) return;
  if (!QARIMf3DBehavior_var(picked->GetSpecObject())) return;
  const QARISpecObject_var support = UpdateResultIn(QARISpecObject_var(_Draft), picked);
  if (!support) return;
  // The panel and the journal are told only once UpdateResultIn has returned a support.
  SetPanelReferenceElement(support);
  LogReferenceCall(support.get(), "SetVolumeSupport", 1);
}

// Drops the support only when nothing in the draft still refers to a face: no faces to draft, no
// neutral and no parting element of face kind. A plane as neutral does not hold the support back.
void QARPrtDraftModifyCom::InitReferenceElement() {
  if (!_Draft || !(IsInVolumeContext() || IsInShapeContext() || IsInFunctionalContext())) return;
  if (_Draft->GetFaces().Size() > 0) return;
  if (const QARIPrtDraft_var sides = Sides()) {
    const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(1);
    for (int i = 1; i <= neutrals.Size(); ++i)
      if (QARIMfBRep_var(neutrals[i])) return;
  }
  if (QARIMfBRep_var(_Draft->GetPartingElement())) return;
  ResetFeatureSupport(QARISpecObject_var(_Draft), 0);
  SetPanelReferenceElement(QARISpecObject_var());
}

// The steps a picked and a pre-selected face share: the body check, the refusal of faces another
// draft made, the featurization. The face is added to added; false when it was refused.
bool QARPrtDraftModifyCom::AddPickedFace(QARPathElement* path, QARListValQARISpecObject_var& added) {
  // The path is used without a null test: both callers first make sure that it exists and leads to
  // a face.
  QARIRSur_var face(path->FindElement(QARIRSur::ClassId()));
  QARIBRepAccess_var access(face);
  QARSpecObject* maker = access ? QARSpecObject::From(access->GetSpecObject().get()) : nullptr;
  // The body the draft is in: a draft held by a functional draft is in the functional draft's body.
  QARSpecObject* shown = QARSpecObject::From(ShownFeature().get());
  QARSpecObject* tool = shown ? shown->GetFatherObject() : nullptr;
  // A face outside the body throws, while the refusals below return false. Each caller catches the
  // error and shows it.
  if (!maker || !tool || !maker->IsDescendantOf(tool))
    throw new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg");
  if (IsPropagationDrafted(path)) return false;
  QARISpecObject_var feature = FeaturizePickedFace(path);
  if (!feature) return false;
  // Recorded only after every refusal has been passed, so a refused pick leaves both lists as they
  // were.
  _SelectedFacePaths.Append(QARBaseUnknown_var(path));
  added.Append(feature);
  return true;
}

bool QARPrtDraftModifyCom::ActAddFace(void*) {
  if (!_Draft) return true;
  try {
    // A face waiting to be replaced leaves the draft before the new one is looked at, and goes
    // even if the new pick is then refused.
    if (_PendingFace) {
      RemoveFaceToDraft(_PendingFace);
      _PendingFace = nullptr;
    }
    QARPathElement* path = RsurSupport->GetValue();
    QARIPrtDraft_var sides = Sides();
    if (!path || !path->FindElement(QARIRSur::ClassId())) {
      // From here on every way out resets the acquisition, including refusals and the error
      // handler.
      RsurSupport->InitializeAcquisition();
      return true;
    }
    // Comes before the neutral test, so a pick can still give the draft its support when it adds
    // no face.
    ManageVolumeSupport(path);
    if (sides && sides->GetSelectionByNeutral() == 1) {
      RsurSupport->InitializeAcquisition();
      UpdateOKSensitivity();
      return true;
    }
    QARListValQARISpecObject_var added;
    if (!AddPickedFace(path, added)) {
      RsurSupport->InitializeAcquisition();
      return false;
    }
    // The face has to be in the draft before the status is asked for, because the status is that
    // of the draft as a whole. A bad status is then undone step by step.
    _Draft->AddFaces(added);
    SetPanelFacesToDraft(_Draft->GetFaces());
    if (!GetDraftInputStatus()) {
      // The draft cannot tilt that face: it is taken back.
      const QARListValQARISpecObject_var points = sides ? sides->GetVariablePoints() : QARListValQARISpecObject_var();
      _Draft->RemoveFaces(added);
      ForgetDroppedPoints(points);
      ForgetSelectedPath(path);
      SetPanelFacesToDraft(_Draft->GetFaces());
      UpdateDim();
      ResetPreviewVisu();
      UpdateLightPreview(false);
      UpdateOKSensitivity();
      RefreshPanel();
      ShowError(new QARPrtDraftInputError(0x200015, "PrtDraftInp15", "QARPrtErrorMsg"));
      SetPanelFieldFocus(1, true);
      RsurSupport->InitializeAcquisition();
      return false;
    }
    // Logged only after the status check, so a face taken back never appears in the journal as
    // added. Lists count from 1, and added holds exactly one face here.
    LogReferenceCall(added[1].get(), "AddFaceToDraft", 1);
    UpdateVariableHandles();
    UpdateDim();
    RsurSupport->InitializeAcquisition();
    RefreshAfterChange();
  } catch (QARError* error) {
    RsurSupport->InitializeAcquisition();
    ShowError(error);
  }
  return true;
}

bool QARPrtDraftModifyCom::AddPreselectedFaces(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!_Draft || !selection) return true;
  QARListValQARISpecObject_var added;
  // Marks where this batch starts. With 2 paths before and 3 faces accepted the list holds 5; if
  // AddFaces throws, it is cut from the end back to 2.
  const int pathsBefore = _SelectedFacePaths.Size();
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(i));
    if (!path || !path->FindElement(QARIRSur::ClassId())) continue;
    // The try sits inside the loop so that one face outside the body is reported and the remaining
    // ones are still considered.
    try {
      AddPickedFace(path, added);
    } catch (QARError* error) {
      ShowError(error);
    }
  }
  if (added.Size() > 0) {
    // The faces go to the draft in one call: when the draft refuses them (a variable angle on a
    // face that is not planar), none is kept, and the journal names only faces the draft took.
    try {
      _Draft->AddFaces(added);
      for (int i = 1; i <= added.Size(); ++i) LogReferenceCall(added[i].get(), "AddFaceToDraft", 1);
    } catch (QARError* error) {
      while (_SelectedFacePaths.Size() > pathsBefore) _SelectedFacePaths.RemovePosition(_SelectedFacePaths.Size());
      ShowError(error);
    }
    // Read back from the draft, so the panel is right whether the batch was taken or refused.
    SetPanelFacesToDraft(_Draft->GetFaces());
    UpdateVariableHandles();
  }
  selection->Empty();
  UpdateDim();
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Taking faces back
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::ForgetSelectedPath(QARPathElement* path) {
  // Building a new list avoids positions shifting during the loop, and drops every entry for that
  // path if it was recorded more than once.
  QARListValQARBaseUnknown_var kept;
  for (int i = 1; i <= _SelectedFacePaths.Size(); ++i)
    if (_SelectedFacePaths[i].get() != path) kept.Append(_SelectedFacePaths[i]);
  _SelectedFacePaths = kept;
}

bool QARPrtDraftModifyCom::ActRemoveFace(void*) {
  QARPathElement* path = RsurSupport->GetValue();
  // The variable points must be read before the face goes: RemoveOrphanPoints needs the earlier
  // state to work from.
  const QARListValQARISpecObject_var before = Sides() ? Sides()->GetVariablePoints() : QARListValQARISpecObject_var();
  if (_Draft && _FaceToRemove) {
    _Draft->RemoveFaces(OneElementList(_FaceToRemove));
    if (path) ForgetSelectedPath(path);
    SetPanelFacesToDraft(_Draft->GetFaces());
    LogReferenceCall(_FaceToRemove.get(), "RemoveFaceToDraft", 1);
    // Cleared once used, so a later call without a new match removes nothing and only refreshes
    // the display.
    _FaceToRemove = nullptr;
  }
  RsurSupport->InitializeAcquisition();
  RemoveOrphanPoints(before);
  UpdateDim();
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

void QARPrtDraftModifyCom::RemoveFaceToDraft(QARISpecObject_var face) {
  if (!Sides() || !face) return;
  const QARListValQARISpecObject_var before = Sides()->GetVariablePoints();
  _Draft->RemoveFaces(OneElementList(face));
  LogReferenceCall(face.get(), "RemoveFaceToDraft", 1);
  // Must follow RemoveFaces, with the points read before it.
  RemoveOrphanPoints(before);
  UpdateDim();
  ResetPreviewVisu();
  UpdateLightPreview(false);
  SetPanelFieldFocus(1, true);
  HighlightDraftElements();
  if (IsInFunctionalContext()) HighlightNeutralPropagation(true);
  UpdateOKSensitivity();
  UpdatePullDirArrow();
  SetPanelFacesToDraft(_Draft->GetFaces());
}

void QARPrtDraftModifyCom::ClearFacesToDraft(bool notifyPanel) {
  if (!_Draft) return;
  const QARListValQARISpecObject_var faces = _Draft->GetFaces();
  // Going through RemoveFaceToDraft gives each face its own journal entry and its own clean-up of
  // points: three faces make three entries.
  for (int i = faces.Size(); i >= 1; --i) RemoveFaceToDraft(faces[i]);
  // RemoveFaceToDraft leaves the recorded paths alone, so they are emptied here.
  _SelectedFacePaths.RemoveAll();
  ResetPreviewVisu();
  UpdateLightPreview(false);
  UpdatePullDirArrow();
  if (notifyPanel) SetPanelFacesToDraft(_Draft->GetFaces());
}

bool QARPrtDraftModifyCom::ActClearFacesToDraft(void*) {
  ClearFacesToDraft(false);
  ClearSelectDraftElts->InitializeAcquisition();
  return true;
}

void QARPrtDraftModifyCom::CollectUnresolvedElements(const QARListValQARISpecObject_var& elements,
                                                     QARListValQARISpecObject_var& unresolved) {
  // Elements that are not of face kind are passed over, as are available ones. Of a plane, two
  // available faces and one unavailable face, only the last is appended. Both the list and
  // _UnresolvedCount grow from what they held before.
  for (int i = 1; i <= elements.Size(); ++i) {
    QARIMfBRep_var brep(elements[i]);
    if (!brep || SUCCEEDED(brep->IsAvailable())) continue;
    unresolved.Append(elements[i]);
    AddUnresolvedInISO(elements[i]);
    ++_UnresolvedCount;
  }
}

void QARPrtDraftModifyCom::RemoveUnresolvedFacesToDraft() {
  QARListValQARISpecObject_var unresolved;
  CollectUnresolvedElements(_Draft->GetFaces(), unresolved);
  // Removal waits until the walk is over and is done in one call. The draft must exist here, as it
  // is not tested.
  if (unresolved.Size() > 0) _Draft->RemoveFaces(unresolved);
}

// ---------------------------------------------------------------------------------------------
// Picked faces or faces found from the neutral element
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::ActSelectionMode(void*) {
  _SelectionModeAgent->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  // Any panel value other than 1 becomes 0, so the draft and the journal only ever receive 0 or 1.
  const int choice = GetPanelSelectionByNeutral() == 1 ? 1 : 0;
  // Has to precede IsPropagationDrafted(nullptr), which checks nothing unless the draft already
  // says its faces are selected by neutral.
  sides->SetSelectionByNeutral(choice);
  RefreshPanel();
  if (choice == 1) {
    SetPanelFieldFocus(2, true);
    // Faces are found from a face only: a plane or another feature as neutral goes.
    QARISpecObject_var neutral = _Draft->GetNeutralElement();
    if (neutral && !QARIMfBRep_var(neutral)) DropNeutralOfSide(sides, CurrentSide());
    // Called for the error it shows: the result is not used, and the chosen mode stays. It runs
    // after an unsuitable neutral has been dropped, so it works on what remains.
    IsPropagationDrafted(nullptr);
  } else {
    UpdatePanelForFaceSelection(nullptr);
  }
  ResetPreviewVisu();
  // Without a neutral element only the preview is reset; the choice is still logged below.
  if (_Draft->GetNeutralElement()) {
    UpdateDim();
    RefreshAfterChange();
  }
  LogIntegerCall(choice, "put_MultiselectionMode", 1);
  return true;
}

// The draft definition command: the pulling direction (its element and its reversal) and the
// limiting elements with their side arrows.
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/path.h"
#include "qar/settings.h"

namespace {

// A limiting arrow's side is 1 while the draft's orientation of its element is reversed.
int ArrowSideOf(int orientation) { return orientation < 0 ? 1 : 0; }

// The arrows of a draft built since its bifurcation modification stand on the faces' own sides.
int ArrowLevelOf(const QARIDraft_var& draft) {
  // The level is read before the configuration is released, and the release is skipped when none
  // was returned. A draft without a configuration counts as level 0.
  QARMfAlgoConfig* configuration = QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(draft).get());
  const int level = configuration ? configuration->GetModificationLevel("ModifDraftBifurcation") : 0;
  if (configuration) configuration->Release();
  // Levels 0 to 4 give 0, and level 5 and above give 1.
  return level >= 5 ? 1 : 0;
}

}  // namespace

// No element is handed over, so the pick is read from the PullDir agent, and an accepted element
// of side 1 is remembered as coming from a selection.
bool QARPrtDraftModifyCom::ActPullDirSelected(void*) { return SetPullingDirectionElement(1); }

// The element is checked before anything is written: a refused element leaves the side's
// element, direction and orientation as they were.
bool QARPrtDraftModifyCom::SetPullingDirectionElement(int fromSelection, QARISpecObject_var element) {
  // Only the value 1 reads the PullDir agent; any other value reads Neutral. The same agent is
  // initialized again on each way out, so the next pick can be taken.
  QARFeatureImportAgent* source = fromSelection == 1 ? PullDir : Neutral;
  QARIPrtDraft_var sides = Sides();
  if (!sides) {
    source->InitializeAcquisition();
    return true;
  }
  const int side = CurrentSide();
  QARISpecObject_var createdHere;
  // An element handed in by the caller is used as it is and createdHere stays null, so a refusal
  // can only remove a feature made by this call.
  if (!element) {
    createdHere = FeaturizePulledElement(source->GetValue());
    // Featurizing gives null for a pick that is a feature already, and the agent's own element
    // value is taken then.
    element = createdHere ? createdHere : QARISpecObject_var(source->GetElementValue());
  }
  const bool valid = element && sides->IsValidPullingDirectionElement(element, side);
  if (valid) {
    sides->SetPullingDirectionElement(element, side);
    // A new element starts along itself, or against itself under the session's switch.
    sides->SetPullingDirectionOrientation(prt_draft_invert_pulldir ? -1 : 1, side);
    // Only side 1 is remembered in the command; the element of another side is held by the draft
    // alone.
    if (side == 1) {
      _PullDirElement = element;
      _PullDirFromSelection = fromSelection;
    }
  } else if (createdHere) {
    // A refused pick leaves no feature behind.
    if (const QARILifeCycleObject_var life{createdHere.get()}) life->remove();
  }
  // The panel is filled from what the draft holds now, not from the pick, so after a refusal it
  // shows the earlier element again.
  SetPanelPullDirState(static_cast<bool>(sides->GetPullingDirectionElement(side)), side);
  _PullDirPanelAcq->InitializeAcquisition();
  ResetPreviewVisu();
  SetPanelPullDirElement(sides->GetPullingDirectionElement(side), side);
  source->InitializeAcquisition();
  UpdateDim();
  RefreshAfterChange();
  RefreshPanel();
  // The error comes after the panel has been brought back in line with the draft. A refused
  // element is not logged, and the return value is still true.
  if (!valid) {
    ShowError(new QARPrtDraftInputError(0x20002, "PrtDraftInp2", "QARPrtErrorMsg"));
    return true;
  }
  LogSetPullingDirection(side);
  LogReferenceCall(element.get(), "put_PullingDirectionElement", CurrentSide());
  if (sides->GetVariablePoints().Size() == 0) UpdateVariableHandles();
  return true;
}

// A picked face or edge becomes a feature (of the selecting feature's support and permanent body
// in the shape context); a picked line or plane of space becomes one of its own. Null for a pick
// that is a feature already.
QARISpecObject_var QARPrtDraftModifyCom::FeaturizePulledElement(QARPathElement* path) {
  if (!path) return QARISpecObject_var();
  // A face has priority: the edge is looked for only when the path holds no face.
  QARBaseUnknown* cell = path->FindElement(QARIRSur::ClassId());
  if (!cell) cell = path->FindElement(QARIREdgeAccess::ClassId());
  if (QARIFeaturize_var featurize{cell})
    return IsInShapeContext() ? featurize->Featurize(MfSelectingFeatureSupport | MfPermanentBody)
                              : featurize->Featurize();
  // Reached when the path has no face or edge, or when the one found cannot be featurized. A line
  // is tried before a plane.
  QARBaseUnknown* geometry = path->FindElement("QARLine");
  if (!geometry) geometry = path->FindElement("QARPlane");
  QARIFeaturize_var featurize{geometry};
  // Geometry that is itself a feature gives null here, which sends the caller to the agent's
  // element value.
  return featurize && !QARISpecObject_var(geometry) ? featurize->Featurize(MfMonoFond) : QARISpecObject_var();
}

bool QARPrtDraftModifyCom::ActPullingDirection(void*) {
  _PullingDirAgent->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  const int side = CurrentSide();
  sides->ReversePullingDirection(side);
  LogSetPullingDirection(side);
  // The variable handles are updated only while the draft has no variable points, as after a new
  // pulling element.
  if (sides->GetVariablePoints().Size() == 0) UpdateVariableHandles();
  ResetPreviewVisu();
  UpdateDim();
  RefreshAfterChange();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
bool QARPrtDraftModifyCom::IsLimitingPlane(QARDialogAgent* agent, void*) {
  // Only a face with a non-planar surface is turned down: a cylindrical face gives false, while an
  // element that is no face, or gives no access to its geometry, passes.
  auto* limiting = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* element = limiting ? limiting->GetElementValue() : nullptr;
  QARIBRepAccess_var face(element);
  if (!QARIRSur_var(element) || !face) return true;
  // The first cast must stay in front: it stops the evaluation before the unchecked static_cast
  // when the cell is not a face.
  return dynamic_cast<QARFace*>(face->GetCell()) &&
         dynamic_cast<QARPlane*>(static_cast<QARFace*>(face->GetCell())->GetSurface());
}

bool QARPrtDraftModifyCom::ActLimitingSelected(void* data) { return ActLimitingElement(data); }

// Elements are compared with SameElement, so the one returned is the draft's own and may be
// another object than the one passed in. The index counts from 1, and the first match wins.
QARISpecObject_var QARPrtDraftModifyCom::FindLimitingElement(QARISpecObject_var element, int& index) {
  // Set before any return, so a caller that reuses its variable never keeps the index of an
  // earlier search.
  index = -1;
  QARIPrtDraft_var sides = Sides();
  if (!sides || !element) return QARISpecObject_var();
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  sides->GetLimitingElements(elements, orientations);
  for (int i = 1; i <= elements.Size(); ++i) {
    const bool same = SameElement(elements[i], element);
    if (same) {
      index = i;
      return elements[i];
    }
  }
  return QARISpecObject_var();
}

// A pick works as a switch: an element that already limits the draft is removed, and another is
// added unless it is the pulling element of side 1.
bool QARPrtDraftModifyCom::ActLimitingElement(void*) {
  QARIPrtDraft_var sides = Sides();
  QARPathElement* path = Limiting->GetValue();
  QARISpecObject_var element = path && path->FindElement(QARIRSur::ClassId())
                                   ? FeaturizePickedFace(path)
                                   : QARISpecObject_var(Limiting->GetElementValue());
  Limiting->InitializeAcquisition();
  _LimitingPanelAcq->InitializeAcquisition();
  // Leaving here keeps _PendingLimiting, so a pick without an element does not end a replacement
  // under way.
  if (!sides || !element) return true;
  int index = -1;
  // The element chosen for replacement in the list gives way to the new one.
  if (QARISpecObject_var replaced = FindLimitingElement(_PendingLimiting, index))
    RemoveLimitingElement(replaced, index);
  _PendingLimiting = nullptr;
  // Searched only after the replaced element is gone, because removal moves the later indices:
  // with A, B, C held, removing A takes C from 3 to 2. Picking the replaced element itself
  // therefore adds it anew with orientation 1.
  QARISpecObject_var held = FindLimitingElement(element, index);
  const QARISpecObject_var pulling = sides->GetPullingDirectionElement(1);
  if (held) {
    RemoveLimitingElement(held, index);
  } else if (SameElement(pulling, element)) {
    ShowError(new QARPrtInputError(0x200018, "PrtDraftInp18", "QARPrtErrorMsg"));
  } else {
    sides->AddLimitingElement(element, 1);
    LogLimitingCall(element.get(), "AddLimitingElement", 1);
    SetPanelLimitingElements(element);
    auto* arrow = new QARPrtFilletMultiAxis(this);
    arrow->SetConfiguration(element, 0);
    arrow->SetElement(element);
    arrow->SetOpposite(0);
    arrow->SetVisibility(1);
    // The arrows must keep the order of the draft's list, since removal uses an element's index in
    // that list to find its arrow.
    _LimitingArrows.push_back(arrow);
  }
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

// The element is searched again for its index in the draft; arrowIndex serves the arrow alone, and
// a value out of range leaves the arrows as they are.
void QARPrtDraftModifyCom::RemoveLimitingElement(QARISpecObject_var element, int arrowIndex) {
  QARIPrtDraft_var sides = Sides();
  int index = -1;
  QARISpecObject_var held = FindLimitingElement(element, index);
  if (!sides || !held) return;
  sides->RemoveLimitingElement(index);
  LogReferenceCall(held.get(), "RemoveLimitingElement", 0);
  RemovePanelLimitingElement(held, index);
  if (arrowIndex >= 1 && arrowIndex <= static_cast<int>(_LimitingArrows.size())) {
    // arrowIndex counts from 1 and the vector from 0, so index 1 takes the first entry. The arrow
    // is hidden at once, as its destruction is only requested for later.
    QARPrtFilletMultiAxis* arrow = _LimitingArrows[arrowIndex - 1];
    arrow->SetVisibility(0);
    arrow->RequestDelayedDestruction();
    _LimitingArrows.erase(_LimitingArrows.begin() + (arrowIndex - 1));
  }
}

void QARPrtDraftModifyCom::RemoveLimitingElements(const QARListValQARISpecObject_var& elements) {
  for (int i = elements.Size(); i >= 1; --i) {
    int index = -1;
    // The index is looked up for each element, so the given list may have any order, and elements
    // the draft does not hold are passed over.
    if (QARISpecObject_var held = FindLimitingElement(elements[i], index)) RemoveLimitingElement(held, index);
  }
  ResetPreviewVisu();
  RefreshAfterChange();
}

// Arrows are appended without clearing _LimitingArrows, so it has to be empty on entry; otherwise
// the elements would get a second arrow.
void QARPrtDraftModifyCom::BuildLimitingArrows() {
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  QARListValQARISpecObject_var elements, unresolved;
  std::vector<int> orientations;
  sides->GetLimitingElements(elements, orientations);
  CollectUnresolvedElements(elements, unresolved);
  for (int i = 1; i <= unresolved.Size(); ++i) {
    int index = -1;
    // Each removal shifts the indices behind it, so the index is found afresh for every unresolved
    // element.
    if (FindLimitingElement(unresolved[i], index)) sides->RemoveLimitingElement(index);
  }
  // Read again after the removals, so that the elements and orientations match what the draft
  // still holds.
  if (FAILED(sides->GetLimitingElements(elements, orientations))) return;
  const int level = ArrowLevelOf(_Draft);
  for (int i = 1; i <= elements.Size(); ++i) {
    SetPanelLimitingElements(elements[i]);
    auto* arrow = new QARPrtFilletMultiAxis(this);
    arrow->SetConfiguration(elements[i], level);
    arrow->SetElement(elements[i]);
    // The element list counts from 1 and the orientations from 0: element 1 reads orientations[0],
    // and an orientation of -1 turns its arrow to side 1.
    arrow->SetOpposite(ArrowSideOf(orientations[i - 1]));
    arrow->SetVisibility(1);
    _LimitingArrows.push_back(arrow);
  }
}

// The arrows lead here: each one's side is written back to the draft, and only orientations that
// differ are set and logged.
bool QARPrtDraftModifyCom::ActReverseLimitingSides(void*) {
  QARIPrtDraft_var sides = Sides();
  _AxisRev->InitializeAcquisition();
  if (!sides) return true;
  for (QARPrtFilletMultiAxis* arrow : _LimitingArrows) {
    int index = -1;
    const QARISpecObject_var held = FindLimitingElement(arrow->GetElement(), index);
    if (!held) continue;
    // The inverse of ArrowSideOf: side 1 gives -1 and side 0 gives 1.
    const int orientation = arrow->GetOpposite() ? -1 : 1;
    std::vector<int> orientations;
    QARListValQARISpecObject_var elements;
    sides->GetLimitingElements(elements, orientations);
    if (orientations[index - 1] == orientation) continue;
    sides->SetLimitingOrientation(index, orientation);
    LogLimitingCall(held.get(), "SetLimitingOrientation", orientation);
  }
  ResetPreviewVisu();
  UpdateLightPreview(false);
  return true;
}

bool QARPrtDraftModifyCom::ClearLimitingElements(void*) {
  QARIPrtDraft_var sides = Sides();
  ClearSelectLimitingElts->InitializeAcquisition();
  if (!sides) return true;
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  sides->GetLimitingElements(elements, orientations);
  // Going from the end keeps the remaining indices valid, so with three elements 3, 2 and 1 each
  // name both the element and its arrow.
  for (int i = elements.Size(); i >= 1; --i) RemoveLimitingElement(elements[i], i);
  SetPanelLimitingElements(QARISpecObject_var());
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

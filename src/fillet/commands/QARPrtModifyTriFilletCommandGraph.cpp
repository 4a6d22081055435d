// The tritangent fillet definition command's state graph: the preselection, the faces to fillet
// and the face to remove picked, deselected and replaced, the limiting elements cleared, the
// options of the shape context, the refresh after each change, and the repair of an edited
// fillet whose inputs no longer resolve.
#include <string>

#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/panels/QARPrtCreateTriFilletPanel.h"
#include "fillet/services/SickFeatures.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVid.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace {

// Whether face (a featurized face) designates the face of picked.
bool Designates(const QARISpecObject_var& face, QARIRSur* picked) {
  // A null face gives a null brep here, so an unset input of the fillet designates nothing, and
  // callers can pass the getters' results without testing them first.
  QARIMfBRep_var brep(face.get());
  if (!brep || !picked) return false;
  QARListPtrQARIRSur surfaces;
  if (FAILED(brep->GetBRepSurfaces(surfaces))) return false;
  bool same = false;
  // The list counts from 1. The loop runs to its end even after a match because each surface in
  // the list has to be released here; an early return would leak the remaining ones.
  for (int i = 1; i <= surfaces.Size(); ++i) {
    same = same || (surfaces[i] && surfaces[i]->IsSameAs(picked) == 1);
    if (surfaces[i]) surfaces[i]->Release();
  }
  return same;
}

// Whether a set face no longer resolves.
bool IsUnresolved(const QARISpecObject_var& face) {
  // An unset face is not unresolved: the result is true just for a face that is set and either has
  // no boundary representation or reports it unavailable. The repair relies on this to count lost
  // inputs and leave empty ones alone.
  QARIMfBRep_var brep(face.get());
  return face && (!brep || FAILED(brep->IsAvailable()));
}

// This is not the plain opposite of IsUnresolved: for an unset face both functions return false.
bool IsResolved(const QARISpecObject_var& face) { return face && !IsUnresolved(face); }

}  // namespace

void QARPrtModifyTriFilletCommand::BuildGraph() {
  if (BuildGraphWithoutFillet()) return;
  try {
    // The state is recorded before RepairUnresolvedInputs runs, since the repair unsets inputs on
    // the fillet itself and the record would otherwise hold the repaired fillet.
    if (creationFlag_ == 0) RecordEditedFilletState();
    BuildStates();
    // BuildTransitions reads the four state pointers that BuildStates sets, so the two calls
    // cannot be swapped.
    BuildTransitions();
    InitializePanelDisplay();
    if (GetMode() == 0) ManageTrimSupportSensitivity();
    // The count covers the two faces to fillet and the face to remove, from 0 to 3. Limiting
    // elements that were dropped are not in it, so losing only those raises no error below.
    const int lost = RepairUnresolvedInputs();
    FocusClassicFieldsAfterRepair();
    FollowStackedInverses();
    if (QARIPrtFunctionalTritangentFillet_var owner = QARIPrtFunctionalTritangentFillet_var(GiveMyFeature().get()))
      ShowFunctionalSupport(owner->GetSupportElement());
    if (lost > 0) {
      // The error is thrown last, when the fillet and the panels are already repaired, and is
      // handled by the catch just below. With two faces lost the message receives the parameters
      // "0" and "2".
      auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
      const QARUnicodeString counts[] = {QARUnicodeString("0"), QARUnicodeString(std::to_string(lost).c_str())};
      error->SetNLSParameters(2, counts);
      // This must come before the throw, which leaves the block. It drops the support only if the
      // repair left the fillet without any input that could still refer to it.
      UpdateReferenceElementInCaseUnresolved();
      error->Throw(__FILE__, __LINE__);
    }
  } catch (QARError* error) {
    ManageError(error);
  }
  // The base graph is built even when an error was handled above, so a fillet with lost inputs can
  // still be edited. It is skipped only when BuildGraphWithoutFillet has returned true.
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

void QARPrtModifyTriFilletCommand::BuildStates() {
  objectState_ = AddPanelState("ObjectState");
  selectState_ = AddPanelState("SelectState");
  removeState_ = AddPanelState("RemoveState");
  partingState_ = AddPanelState("PartingState");
  const bool options = IsInShapeContext() || IsInFunctionalContext();
  auto add = [&](QARDialogState* state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) state->AddDialogAgent(agent);
  };
  auto addOptions = [&](QARDialogState* state) {
    if (!options) return;
    // In these contexts the boundary agent is added without a test, so it must exist by now, while
    // the trim agent may be null.
    state->AddDialogAgent(boundaryModeAgent_);
    if (trimModeAgent_) state->AddDialogAgent(trimModeAgent_);
  };
  auto addLimiting = [&](QARDialogState* state) {
    add(state, {partingAgent_, axisRevAgent_, pointLimitingManipAgent_});
  };
  add(objectState_,
      {removeAgent_, faceToFilletAgent_, goToRemoveAgent_, goToSelectAgent_, faceToRemoveAgent_, clearFacesAgent_});
  addOptions(objectState_);
  addLimiting(objectState_);
  // This is the resting state once the three faces are set. It holds no agent that picks a face,
  // and it gets no enter or leave action because no field belongs to it.
  add(selectState_, {objectAgent_, removeAgent_, goToRemoveAgent_});
  addOptions(selectState_);
  addLimiting(selectState_);
  // goToSelectAgent_ is not among this state's agents: the pick of the face to remove leads out of
  // the state through its own transitions.
  add(removeState_, {removeAgent_, faceToRemoveAgent_, objectAgent_});
  addOptions(removeState_);
  addLimiting(removeState_);
  using C = QARPrtModifyTriFilletCommand;
  // The enter and leave actions receive pointers to these numbers and read them long after this
  // method has returned, so the array has to be static. The entries are 1 for the faces to fillet,
  // 2 for the face to remove and 3 for the limiting elements.
  static const int kFields[] = {1, 2, 3};
  objectState_->SetEnterAction(Action(&C::ActInState, nullptr, nullptr, const_cast<int*>(&kFields[0])));
  objectState_->SetLeaveAction(Action(&C::ActOutState, nullptr, nullptr, const_cast<int*>(&kFields[0])));
  // This state enters through its own action, which does the common ActInState work and then
  // offers a preselected face to remove. Leaving it is handled as in the other states with a
  // field.
  removeState_->SetEnterAction(Action(&C::ActInRemoveState, nullptr, nullptr, const_cast<int*>(&kFields[1])));
  removeState_->SetLeaveAction(Action(&C::ActOutState, nullptr, nullptr, const_cast<int*>(&kFields[1])));
  add(partingState_, {partingAgent_, partingAgentPoint_, partingAgentBidim_, partingAgentRsur_, axisRevAgent_,
                      objectAgent_, removeAgent_, clearPartingAgent_, pointLimitingManipAgent_});
  addOptions(partingState_);
  partingState_->SetEnterAction(Action(&C::ActInState, nullptr, nullptr, const_cast<int*>(&kFields[2])));
  partingState_->SetLeaveAction(Action(&C::ActOutState, nullptr, nullptr, const_cast<int*>(&kFields[2])));
}

void QARPrtModifyTriFilletCommand::BuildTransitions() {
  using C = QARPrtModifyTriFilletCommand;
  QARDialogState* const object = objectState_;
  QARDialogState* const select = selectState_;
  QARDialogState* const remove = removeState_;
  QARDialogState* const parting = partingState_;
  // The preselection is read on the way into the object state, so the faces it gives are on the
  // fillet before the user picks another one.
  AddTransition(GetInitialState(""), object, nullptr, Action(&C::ActReadCSO));
  TransitionRows<C> rows{
      {object, object, clearFacesAgent_, &C::ActClearFaceSelection},
      {object, object, faceToFilletAgent_, &C::ActRsur},
      {object, remove, goToRemoveAgent_},
      {object, select, goToSelectAgent_},
      // The face to remove is tried back towards the faces to fillet while one of them is missing
      // first: the host tries a state's transitions in the order they were added.
      {remove, object, faceToRemoveAgent_, &C::ActFaceToRemove, &C::IsAFaceMissing},
      {remove, select, faceToRemoveAgent_, &C::ActFaceToRemove},
      {parting, parting, clearPartingAgent_, &C::ActClearPartingSelection},
      {parting, parting, partingAgentBidim_, &C::ActSelectPartingBidim},
      {parting, parting, partingAgentRsur_, &C::ActSelectPartingRsur},
      {parting, parting, partingAgentPoint_, &C::ActSelectPartingPoint},
  };
  // Each field is entered alike from every other state.
  AddFromEach<C, QARDialogState*>(rows, {remove, select, parting}, object, objectAgent_, &C::ActObjectField);
  // A state is left out of its own source list here, whereas the limiting field below also lists
  // the parting state itself, so activating that field again while in it runs ActPartingField once
  // more.
  AddFromEach<C, QARDialogState*>(rows, {object, select, parting}, remove, removeAgent_, &C::ActRemoveField);
  AddFromEach<C, QARDialogState*>(rows, {object, select, remove, parting}, parting, partingAgent_, &C::ActPartingField);
  // The side arrows and the limiting points' handles act in every state, and so do the ends and
  // trim options in the shape-design and functional contexts.
  const bool options = IsInShapeContext() || IsInFunctionalContext();
  // Outside the two contexts the option agents are passed as null, which matches BuildStates,
  // where they are not added to the states. The trim agent can be null inside them as well.
  for (QARDialogState* state : {object, select, remove, parting})
    AddInPlace<C, QARDialogState*>(rows, state,
                                   {{axisRevAgent_, &C::ActChangeDirectionAction},
                                    {pointLimitingManipAgent_, &C::ActRemovePointPartingAction},
                                    {options ? boundaryModeAgent_ : nullptr, &C::ActBoundary},
                                    {options ? trimModeAgent_ : nullptr, &C::ActTrim}});
  AddTransitionRows(rows);
}

// ---- Repair of an edited fillet ---------------------------------------------------------------

int QARPrtModifyTriFilletCommand::RepairUnresolvedInputs() {
  QARISpecObject_var fillet = GetFillet();
  // A limiting face or vertex that no longer resolves is marked in the view and leaves the fillet
  // and its field, without a message of its own; then so do those the dress-up base finds gone.
  const QARListValQARISpecObject_var limits = LimitingElements();
  // The loop goes from the last element to the first because RemoveLimitingAt shifts the elements
  // behind the removed one. With elements 2 and 3 of three lost, removing 3 first leaves 2 at its
  // place; counting upwards would skip one.
  for (int i = limits.Size(); i >= 1; --i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var element = limit ? limit->GetElement() : QARISpecObject_var();
    QARSpecObject* spec = QARSpecObject::From(element.get());
    // Only faces and vertices are judged here. A limiting element of another kind is passed over
    // and left to RemoveUnresolvedLimitingElements after the loop.
    if (!spec || !(spec->IsSubTypeOf("MfRSur") || spec->IsSubTypeOf("MfFVertex")) || !IsUnresolved(element)) continue;
    AddUnresolvedInISO(element);
    // The classic field, filled from the fillet when the edit opened, lists the limiting elements
    // themselves and by entry, not by position.
    if (TriPanel()) TriPanel()->RemoveLimitingElement(limits[i], i);
    RemoveLimitingAt(i);
  }
  RemoveUnresolvedLimitingElements(fillet);
  // The tritangent fillet's arrows take the configuration 2 at every software level (see
  // CreateRepManipulator), which DisplayLimiting gives from level 7 on.
  short level = 7;
  DisplayLimiting(level);
  QARITritangentFillet_var tritangent = Tritangent();
  int lost = 0;
  // Handles one input: if the face is set but unresolved, it is counted, marked in the view and
  // then unset through the given setter. The marking comes first, while the fillet still holds the
  // face. An unset face returns false and is not counted.
  auto repair = [&](const QARISpecObject_var& face, HRESULT (QARITritangentFillet::*unset)(const QARISpecObject_var&)) {
    if (!IsUnresolved(face)) return false;
    ++lost;
    AddUnresolvedInISO(face);
    ((*tritangent).*unset)(nullptr);
    return true;
  };
  repair(tritangent->GetFirstSupport(), &QARITritangentFillet::SetFirstSupport);
  repair(tritangent->GetSecondSupport(), &QARITritangentFillet::SetSecondSupport);
  // Only the face to remove needs its own fields emptied here; the two faces to fillet share one
  // field, refreshed once below if an input was lost.
  if (repair(tritangent->GetFaceToRemove(), &QARITritangentFillet::SetFaceToRemove)) {
    if (TriPanel()) TriPanel()->ResetRemoveField();
    if (tritangentWidget_) tritangentWidget_->ClearRemoveFaceTriFilletObject();
  }
  if (lost > 0) {
    RefreshFacesField();
    SetFaceToFilletFieldDialogVid();
  }
  // The inputs the last update found sick are repaired now: its error no longer names them.
  ForgetSickFeatures(fillet, SickFeaturesOf(fillet).list);
  return lost;
}

void QARPrtModifyTriFilletCommand::FocusClassicFieldsAfterRepair() {
  QARPrtCreateTriFilletPanel* panel = TriPanel();
  QARITritangentFillet_var tritangent = Tritangent();
  if (!panel || !tritangent) return;
  // The repair has already unset the unresolved faces, so a face that fails this test is normally
  // one that is now empty.
  const bool bothFaces = IsResolved(tritangent->GetFirstSupport()) && IsResolved(tritangent->GetSecondSupport());
  const bool toRemove = IsResolved(tritangent->GetFaceToRemove());
  // The focus goes to a field only when exactly one of the two is incomplete. With the second face
  // lost and the face to remove kept, the faces field is activated; with both fields incomplete,
  // or both complete, neither is, and the selections are cleared.
  if (!bothFaces && toRemove) {
    panel->ActivateObjectField();
  } else if (bothFaces && !toRemove) {
    panel->ClearObjectSelection();
    panel->ActivateRemoveField();
  } else {
    panel->ClearObjectSelection();
    panel->ClearRemoveSelection();
    RefreshFacesField();
  }
}

void QARPrtModifyTriFilletCommand::UpdateReferenceElementInCaseUnresolved() {
  QARITritangentFillet_var tritangent = Tritangent();
  // A single remaining face is enough to keep the support, since the fillet still refers to it.
  if (!tritangent || tritangent->GetFirstSupport() || tritangent->GetSecondSupport() || tritangent->GetFaceToRemove())
    return;
  const QARListValQARBaseUnknown_var limits = QARIFillet_var(GetFillet().get())->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i) {
    QARIPrtLimitingElement_var limit(limits[i].get());
    // A limiting element that still has a boundary representation also keeps the support. The
    // reset below is reached only when no face is set and no such element is left.
    if (limit && QARIMfBRep_var(limit->GetElement().get())) return;
  }
  ResetFeatureSupport(GetFillet(), 0);
  SetReferenceElementListVidDialog(nullptr);
}

// ---- Faces -------------------------------------------------------------------------------------

QARISpecObject_var QARPrtModifyTriFilletCommand::FeaturizedFace(QARPathElement* path) {
  // A null path, or one without a surface, ends in a null result instead of an error. The same
  // holds for a surface that cannot be featurized.
  QARBaseUnknown* surface = path ? path->FindElement("QARIRSur") : nullptr;
  QARIFeaturize_var featurize(surface);
  return featurize ? featurize->Featurize(MfTemporaryBody) : nullptr;
}

bool QARPrtModifyTriFilletCommand::AcceptsInputFace(QARPathElement* path) const {
  const QARISpecObject_var fillet = GetFillet();
  const QARISpecObject_var owner = fillet ? fillet->GetFather() : nullptr;
  // The father of the fillet decides which check applies. In a geometrical set the check answers
  // with an HRESULT, elsewhere with a bool, and both are brought to a bool here.
  if (owner && owner->IsSubTypeOf("GeometricalSet")) return SUCCEEDED(QARTritangentFilletCheckFace(fillet, path));
  return QARTritangentFilletAcceptsFace(fillet, path);
}

bool QARPrtModifyTriFilletCommand::ActReadCSO(void*) {
  QARCSO* cso = GetCSO();
  if (!cso) return true;
  const int size = cso->GetSize();
  QARITritangentFillet_var tritangent = Tritangent();
  // With more than three preselected elements none is read, yet the preselection is still emptied
  // below. The position gives the role: 1 and 2 are the faces to fillet, 3 the face to remove. A
  // refused element leaves its place empty and does not move the others: if 2 is refused, 3 is
  // still the face to remove.
  for (int i = 1; i <= 3 && size <= 3; ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path || !path->FindElement("QARIRSur")) continue;
    if (IsInFunctionalContext()) {
      try {
        if (FAILED(
                CheckFunctionalFilletInputs(GetFillet(), QARBaseUnknown_var(path->FindElement("QARIRSur")), nullptr)))
          continue;
      } catch (QARError* error) {
        // A refused preselected face is dropped without a message, unlike a refused pick, which
        // AcceptPickedFace lets the caller report. Because the error goes no further, it must be
        // released here.
        if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
        error->Release();
        continue;
      }
    } else if (!AcceptsInputFace(path)) {
      continue;
    }
    QARISpecObject_var support;
    ActObjectInFunctionalContext(QARIBRepAccess_var(path->FindElement("QARIRSur")), support);
    if (i == 3) {
      // Valued now, taken once the command reaches the pick of the face to remove.
      faceToRemoveAgent_->TakePick(path);
      continue;
    }
    const QARISpecObject_var face = FeaturizedFace(path);
    if (i == 1) {
      // The fillet and the journal are written together: the setter on the fillet changes the
      // feature, and SetFace1 records the same face for a replay.
      tritangent->SetFirstSupport(face);
      SetFace1(face);
    } else {
      tritangent->SetSecondSupport(face);
      SetFace2(face);
    }
    RefreshFacesField();
    SetFaceToFilletFieldDialogVid();
  }
  cso->Empty();
  // The options are written before RefreshSelection, so that the preview it shows is built with
  // them. Only values that differ from the fillet's own are written.
  WriteShapeOptions(true, true);
  RefreshSelection();
  return true;
}

void QARPrtModifyTriFilletCommand::WriteShapeOptions(bool fromPanel, bool changesOnly) {
  if (!IsInShapeContext()) return;
  // When the panel is not to be followed, the neutral values are written instead: no relimitation
  // here and 0 for the trim below. With changesOnly set, a value equal to the one on the fillet is
  // not written again.
  const QARPrtBoundariesRelimitationMode mode =
      fromPanel ? GetCurrentBoundaryRelimitationVidDialog() : QARPrtBoundariesRelimitationNone;
  if (QARIFilletBoundary_var boundary = QARIFilletBoundary_var(GetFillet().get());
      boundary && (!changesOnly || boundary->GetBoundaryRelimitation() != mode)) {
    boundary->SetBoundaryRelimitation(mode);
    SetBoundary(mode);
  }
  const int trim = fromPanel ? GetCurrentTrimModeVidDialog() : 0;
  const QARIFillet_var options(GetFillet().get());
  // If the fillet does not offer the interface that reads the current trim, there is nothing to
  // compare with and the value is written in any case. Without a trim agent the trim is left
  // untouched.
  if (trimModeAgent_ && (!changesOnly || !options || options->GetTrimSupport() != trim))
    SetFilletTrimSupport(GetFillet(), trim);
}

QARHandle<QARPathElement> QARPrtModifyTriFilletCommand::TakePickedPath(QARPathElementAgent* agent) {
  QARPathElement* path = agent->GetValue();
  // The path needs a reference of its own before the agent is re-armed, because the agent may then
  // let go of the path it held. Adopt takes over this reference without adding another, so the
  // handle's release balances it.
  if (path) path->AddRef();
  agent->InitializeAcquisition();
  return QARHandle<QARPathElement>::Adopt(path);
}

bool QARPrtModifyTriFilletCommand::AcceptPickedFace(QARPathElement* path, QARIRSur* picked) {
  auto unhighlight = [this, path] {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  };
  // There are three outcomes here: true for an accepted face, false for one refused without a
  // message, and an error thrown for the caller's ManageError to show. In each refusal the face is
  // first taken out of the highlighted set.
  if (IsInFunctionalContext()) {
    try {
      if (SUCCEEDED(CheckFunctionalFilletInputs(GetFillet(), QARBaseUnknown_var(picked), nullptr))) return true;
    } catch (QARError*) {
      unhighlight();
      throw;
    }
    unhighlight();
    return false;
  }
  if (AcceptsInputFace(path)) return true;
  unhighlight();
  // Outside the functional context a refusal is reported by an error, and the context only selects
  // which of the two messages is shown.
  if (IsInPartContext())
    (new QARPrtFilletInputError(0x20036, "PrtFilletInp36", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  (new QARPrtFilletInputError(0x20037, "PrtFilletInp37", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  return false;
}

void QARPrtModifyTriFilletCommand::ShowSupportOfFirstPick(QARIRSur* picked) {
  if (!IsInShapeContext()) return;
  QARIShapeInOutAccess_var access(GetFillet().get());
  // Once the fillet has an input shape, later picks leave it alone; the support is derived only
  // from a pick made while there is none.
  if (!access || access->GetInputShape()) return;
  QARIBRepAccess_var cell(picked);
  const QARISpecObject_var result = UpdateResultIn(GetFillet(), cell);
  if (!result) return;
  SetReferenceElementListVidDialog(result);
  UpdateContext(GetFillet(), result);
}

bool QARPrtModifyTriFilletCommand::TakeFaceToFillet(QARPathElement* path, QARIRSur* picked) {
  QARITritangentFillet_var tritangent = Tritangent();
  // Example: the fillet holds A and B, and A is to be replaced. Picking C empties the first place
  // and fills it with C. Picking B empties the first place and then deselects B, so both places
  // end up empty and the first must be journaled gone as well.
  int replaced = 0;  // the place of the replaced face, which the pick may fill again
  if (faceToReplace_) {
    // The face to replace is compared as an object, since it comes from the fillet's own inputs. A
    // fresh pick is a surface of the model and is compared by geometry through Designates.
    if (IsSameObject(tritangent->GetFirstSupport().get(), faceToReplace_.get())) {
      tritangent->SetFirstSupport(nullptr);
      replaced = 1;
    } else if (IsSameObject(tritangent->GetSecondSupport().get(), faceToReplace_.get())) {
      tritangent->SetSecondSupport(nullptr);
      replaced = 2;
    }
    // The replacement holds for one pick only, and is dropped even if the face matched neither
    // place.
    faceToReplace_ = nullptr;
  }
  // These are read after the replacement, so that an emptied place is seen as free by the tests
  // below.
  const QARISpecObject_var first = tritangent->GetFirstSupport();
  const QARISpecObject_var second = tritangent->GetSecondSupport();
  bool deselected = true;
  int filled = 0;
  // Deselection is tested before the free places; otherwise picking the first face again while the
  // second place is free would set the same face twice.
  if (Designates(first, picked)) {
    tritangent->SetFirstSupport(nullptr);
    SetFace1(nullptr);
    if (tritangentWidget_) tritangentWidget_->RemovetFaceToTriFilletObject(1);
  } else if (Designates(second, picked)) {
    tritangent->SetSecondSupport(nullptr);
    SetFace2(nullptr);
    // The widget lists the set faces only: without a first face the second is its first row.
    if (tritangentWidget_) tritangentWidget_->RemovetFaceToTriFilletObject(first ? 2 : 1);
  } else if (!first) {
    deselected = false;
    filled = 1;
    const QARISpecObject_var face = FeaturizedFace(path);
    tritangent->SetFirstSupport(face);
    SetFace1(face);
  } else if (!second) {
    // The first empty place is filled, not the next one in pick order. After the first face is
    // deselected, the next new face becomes the first again and the second stays where it is.
    deselected = false;
    filled = 2;
    const QARISpecObject_var face = FeaturizedFace(path);
    tritangent->SetSecondSupport(face);
    SetFace2(face);
  } else {
    deselected = false;  // both faces set: the pick changes nothing
  }
  // A replaced face whose place the pick left empty is journaled gone: a replay otherwise keeps it.
  if (replaced == 1 && filled != 1) SetFace1(nullptr);
  // The pick may have landed in the other place: if only the second face was set and it is the one
  // replaced, the new face fills the first place and the second has to be journaled empty.
  if (replaced == 2 && filled != 2) SetFace2(nullptr);
  RefreshFacesField();
  // After a deselection the widget has already lost the right row above, so its field is written
  // only for the other cases.
  if (!deselected) SetFaceToFilletFieldDialogVid();
  return deselected;
}

bool QARPrtModifyTriFilletCommand::ActRsur(void*) {
  try {
    EmptyISO();
    const QARHandle<QARPathElement> path = TakePickedPath(faceToFilletAgent_);
    QARIRSur_var picked(path ? path->FindElement("QARIRSur") : nullptr);
    bool deselected = false;
    if (picked && Tritangent()) {
      ShowSupportOfFirstPick(picked.get());
      if (!AcceptPickedFace(path.get(), picked.get())) return true;
      QARISpecObject_var support;
      ActObjectInFunctionalContext(QARIBRepAccess_var(picked.get()), support);
      deselected = TakeFaceToFillet(path.get(), picked.get());
    }
    // A volume takes no relimitation and no trim choice of the panel.
    QARIMf3DBehavior2_var behaviour(GetFillet().get());
    // A fillet without the behaviour interface is treated as not being a volume, so it follows the
    // panel.
    WriteShapeOptions(!behaviour || behaviour->IsAVolume() != S_OK);
    RefreshSelection();
    // A deselection leaves a face unset, for which RefreshSelection has just disabled the preview
    // button. It is enabled again here, so this line has to follow that call.
    if (deselected) ManagePREVIEWSensitivity(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyTriFilletCommand::ActFaceToRemove(void*) {
  try {
    EmptyISO();
    const QARHandle<QARPathElement> path = TakePickedPath(faceToRemoveAgent_);
    QARIRSur_var picked(path ? path->FindElement("QARIRSur") : nullptr);
    QARITritangentFillet_var tritangent = Tritangent();
    // Returning true lets the transition go on even though nothing was picked, while the refusals
    // below return false and keep the command in the remove state.
    if (!picked || !tritangent) {
      RefreshSelection();
      return true;
    }
    if (!AcceptPickedFace(path.get(), picked.get())) return false;
    if (QARISpecObject_var support;
        IsInFunctionalContext() && FAILED(ActObjectInFunctionalContext(QARIBRepAccess_var(picked.get()), support))) {
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(path.get());
      return false;
    }
    // The colour is taken off while the fillet still holds the old face to remove; after the
    // change below that face could no longer be found through the fillet.
    ResetFaceToRemoveColor();
    // Picking the current face to remove again unsets it. The transition still leaves for the
    // select or object state, and accepting removeAgent_ then leads back from there to the remove
    // state.
    if (Designates(tritangent->GetFaceToRemove(), picked.get())) {
      tritangent->SetFaceToRemove(nullptr);
      SetRemoveFace(nullptr);
      if (TriPanel()) TriPanel()->ResetRemoveField();
      // Back to the pick of another face to remove.
      removeAgent_->Accept();
      if (tritangentWidget_) tritangentWidget_->ClearRemoveFaceTriFilletObject();
    } else {
      const QARISpecObject_var face = FeaturizedFace(path.get());
      tritangent->SetFaceToRemove(face);
      SetRemoveFace(face);
      if (QARPrtCreateTriFilletPanel* panel = TriPanel()) {
        panel->ResetRemoveField();
        panel->SetRemoveField();
      }
      if (tritangentWidget_) {
        QARISpecObject_var shown = face;
        tritangentWidget_->SetRemoveFaceTriFilletObject(shown);
      }
    }
    // With the last input gone the fillet no longer depends on its support, so the body reference
    // and its display are dropped too. This is limited to the shape and volume contexts.
    if (!tritangent->GetFirstSupport() && !tritangent->GetSecondSupport() && !tritangent->GetFaceToRemove() &&
        (IsInShapeContext() || IsInVolumeContext())) {
      if (QARIShapeFeatureBodyPro_var input = QARIShapeFeatureBodyPro_var(GetFillet().get()))
        input->SetBodyReference(nullptr);
      SetReferenceElementListVidDialog(nullptr);
    }
    RefreshSelection();
  } catch (QARError* error) {
    if (TriPanel()) TriPanel()->ClearRemoveSelection();
    ManageError(error);
    QARITritangentFillet_var tritangent = Tritangent();
    // The error may have come after the colour was taken off. If the fillet still has a face to
    // remove, its colour is therefore put back.
    if (tritangent && tritangent->GetFaceToRemove()) ColorFaceToRemove();
    // A refused pick leaves the command where it was, waiting for another face to remove.
    return false;
  }
  return true;
}

bool QARPrtModifyTriFilletCommand::ActInRemoveState(void* data) {
  // The common entry work comes first because accepting the preselected face can lead straight out
  // of this state. ActFaceToRemove re-arms the agent when it takes the path, so that face is
  // offered once.
  ActInState(data);
  // A face to remove the preselection gave is offered again now that it can be taken.
  if (faceToRemoveAgent_->IsOutputSet()) faceToRemoveAgent_->Accept();
  return true;
}

bool QARPrtModifyTriFilletCommand::IsAFaceMissing(void*) {
  QARITritangentFillet_var tritangent = Tritangent();
  // Without a fillet the answer is true, which sends the command back to the object state. The
  // test is on faces being set, not on their resolving.
  return !tritangent || !tritangent->GetFirstSupport() || !tritangent->GetSecondSupport();
}

void QARPrtModifyTriFilletCommand::RefreshFacesField() {
  if (filletPanel_) filletPanel_->SetFaceToFilletField(QARString());
}

void QARPrtModifyTriFilletCommand::RefreshSelection() {
  QARITritangentFillet_var tritangent = Tritangent();
  if (!tritangent) return;
  {
    // Everything shown is rebuilt here from the fillet's current inputs, so callers must change
    // the fillet first and call this last. The preview is hidden while the highlighting is redone
    // and shown again afterwards.
    HidePreviewVisu();
    QARHSO* hso = GetHSO();
    if (hso) hso->Empty();
    ResetFaceToRemoveColor();
    const QARISpecObject_var first = tritangent->GetFirstSupport();
    const QARISpecObject_var second = tritangent->GetSecondSupport();
    const QARISpecObject_var toRemove = tritangent->GetFaceToRemove();
    for (const QARISpecObject_var& face : {first, second}) {
      if (!face || !hso) continue;
      if (QARPathElement* path = GivePathElementFrom(face.get())) {
        hso->AddElement(path);
        // GivePathElementFrom hands over a reference that is released here, after the highlighted
        // set has been given the path.
        path->Release();
      }
    }
    // The face to remove is coloured only while at least one face to fillet is set, so it is not
    // shown marked on its own.
    if (toRemove && (first || second)) ColorFaceToRemove();
    ShowPreviewVisu(1);
    QARPrtCreateTriFilletPanel* panel = TriPanel();
    const bool complete = first && second && toRemove;
    if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, complete);
    // The classic panel's own OK button follows too: a fillet with a face missing cannot be kept.
    if (panel) panel->SetOKSensitivity(complete ? QARDlgEnable : QARDlgDisable);
    // The widget's focus: the faces field while a face to fillet is missing, then the field of
    // the face to remove, none once the three are set.
    const bool facesMissing = !first || !second;
    if (tritangentWidget_) {
      // Selector 1 is the faces field and selector 2 the field of the face to remove. With one
      // face to fillet set they get 1 and 0, with both set and no face to remove 0 and 1, and with
      // all three set 0 and 0.
      tritangentWidget_->ManageSelectorFocus(1, facesMissing ? 1 : 0);
      tritangentWidget_->ManageSelectorFocus(2, !facesMissing && !toRemove ? 1 : 0);
    }
    if (complete) {
      SetOKSensitivity(QARDlgEnable);
      ManagePREVIEWSensitivity(1);
      // Accepting this agent moves the command from the object state to the select state.
      // ActObjectField re-arms it later, so that it does not act again when the user returns to
      // the faces.
      goToSelectAgent_->Accept();
      if (panel) {
        panel->ClearObjectSelection();
        panel->ClearRemoveSelection();
      }
      return;
    }
    SetOKSensitivity(QARDlgDisable);
    ManagePREVIEWSensitivity(0);
    // Both faces are set and only the face to remove is open, so the command is sent from the
    // object state to the remove state. If a face to fillet is open, its field takes the focus
    // instead, even when the face to remove is already set.
    if (first && second) {
      goToRemoveAgent_->Accept();
      if (panel) {
        panel->ClearObjectSelection();
        panel->ActivateRemoveField();
      }
    } else if (panel) {
      panel->ActivateObjectField();
      panel->ClearRemoveSelection();
    }
  }
}

void QARPrtModifyTriFilletCommand::UnsetFaceToRemoveAndSupport() {
  // The colour goes first, while the face to remove is still on the fillet. The journal is not
  // written here: callers have to call SetRemoveFace(nullptr) themselves, as RemoveFace and
  // ActClearFaceSelection do.
  ResetFaceToRemoveColor();
  ResetFeatureSupport(GetFillet(), 1);
  SetReferenceElementListVidDialog(nullptr);
  EmptyRemoveFaceFields();
  if (QARITritangentFillet_var tritangent = Tritangent()) tritangent->SetFaceToRemove(nullptr);
}

void QARPrtModifyTriFilletCommand::EmptyRemoveFaceFields() {
  if (TriPanel()) TriPanel()->ResetRemoveField();
  if (tritangentWidget_) tritangentWidget_->ClearRemoveFaceTriFilletObject();
}

int QARPrtModifyTriFilletCommand::RemoveFace(const QARListValQARISpecObject_var* faces) {
  QARITritangentFillet_var tritangent = Tritangent();
  if (!tritangent) return 1;
  // A null list counts as empty: no face is taken off, but the checks and the refresh below still
  // run. Faces in the list that are not faces to fillet are ignored.
  for (int i = faces ? faces->Size() : 0; i >= 1; --i) {
    const QARISpecObject_var& face = (*faces)[i];
    if (IsSameObject(face.get(), tritangent->GetFirstSupport().get())) {
      tritangent->SetFirstSupport(nullptr);
      SetFace1(nullptr);
    } else if (IsSameObject(face.get(), tritangent->GetSecondSupport().get())) {
      tritangent->SetSecondSupport(nullptr);
      SetFace2(nullptr);
    }
  }
  // When the last face to fillet goes, the face to remove and the support go with it, except in
  // the part context, where both are kept.
  if (!tritangent->GetFirstSupport() && !tritangent->GetSecondSupport() && !IsInPartContext()) {
    UnsetFaceToRemoveAndSupport();
    SetRemoveFace(nullptr);
  }
  RefreshFacesField();
  RefreshSelection();
  return 1;
}

bool QARPrtModifyTriFilletCommand::ActClearFaceSelection(void*) {
  QARITritangentFillet_var tritangent = Tritangent();
  if (tritangent) {
    tritangent->SetFirstSupport(nullptr);
    tritangent->SetSecondSupport(nullptr);
    SetFace1(nullptr);
    SetFace2(nullptr);
    // The same rule as in RemoveFace applies: in the part context the face to remove survives the
    // clearing of the faces to fillet.
    if (!IsInPartContext()) {
      UnsetFaceToRemoveAndSupport();
      SetRemoveFace(nullptr);
    }
  }
  if (QARPrtCreateTriFilletPanel* panel = TriPanel()) {
    panel->RemoveFaceToFilletField(1);
    panel->RemoveFaceToFilletField(2);
  }
  if (tritangentWidget_) tritangentWidget_->ClearFaceToTriFilletObject();
  RefreshSelection();
  // The agent is re-armed because this transition stays in the object state; left valued, it could
  // not announce the next clear.
  clearFacesAgent_->InitializeAcquisition();
  return true;
}

// ---- Limiting elements and options -----------------------------------------------------------

bool QARPrtModifyTriFilletCommand::ActClearPartingSelection(void*) {
  QARIFillet_var fillet(GetFillet().get());
  if (fillet) {
    const QARListValQARBaseUnknown_var held = fillet->GetLimitingElements();
    // The handles are copied into a list of their own before the removal, which changes the
    // fillet's limiting elements.
    QARListValQARISpecObject_var limits;
    for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
    // Every element goes, with its arrow and point handles, whatever arrows are shown.
    RemovePartingElements(limits);
    clearPartingAgent_->InitializeAcquisition();
    RefreshSelection();
  }
  // The widget's list is emptied even when the fillet gave no interface to clear, so that it does
  // not go on showing elements.
  if (tritangentWidget_) tritangentWidget_->ClearLimitingElementObject();
  return true;
}

bool QARPrtModifyTriFilletCommand::ActRemoveField(void*) {
  removeAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyTriFilletCommand::ActObjectField(void*) {
  // RefreshSelection may have left the two go-to agents accepted. The object state listens to
  // both, so without re-arming them it would be left again as soon as it is entered.
  RearmAgents({objectAgent_, goToRemoveAgent_, goToSelectAgent_});
  return true;
}

bool QARPrtModifyTriFilletCommand::ActPartingField(void*) {
  // The casts give all entries one pointer type, without which the braced list in the loop would
  // not compile.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(partingAgentBidim_),
                                static_cast<QARDialogAgent*>(partingAgentRsur_), partingAgent_})
    agent->InitializeAcquisition();
  ManagePREVIEWSensitivity(1);
  return true;
}

// Transition actions take a void pointer, so this only adapts ActRemovePointParting to that
// signature.
bool QARPrtModifyTriFilletCommand::ActRemovePointPartingAction(void*) { return ActRemovePointParting(); }

bool QARPrtModifyTriFilletCommand::ActSelectPartingBidim(void*) {
  const bool taken = ActSelectPartingElement(partingAgentBidim_, QARIPrtPart_var(ActivePart()));
  // The field is refreshed whether or not the element was taken, and the result is returned
  // unchanged so that the transition depends on it. The surface and point variants below work the
  // same way with their own agents.
  RefreshLimitingFieldDialogVid();
  return taken;
}

bool QARPrtModifyTriFilletCommand::ActSelectPartingRsur(void*) {
  const bool taken = ActSelectPartingElement(partingAgentRsur_, QARIPrtPart_var(ActivePart()));
  RefreshLimitingFieldDialogVid();
  return taken;
}

bool QARPrtModifyTriFilletCommand::ActSelectPartingPoint(void*) {
  const bool taken = ActSelectPartingElement(partingAgentPoint_, QARIPrtPart_var(ActivePart()));
  RefreshLimitingFieldDialogVid();
  return taken;
}

bool QARPrtModifyTriFilletCommand::ActChangeDirectionAction(void*) {
  ActChangeDirection();
  // The refresh hides and shows the preview again, so that it follows the new direction.
  RefreshSelection();
  return true;
}

// The profile definition command's state graph: its states and agents, the conditions on the
// profile and the picks, and the actions that add edges, sub-elements and whole geometries.
#include "framework/agents/RearmAgents.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "profile/QARPrtProfilePanel.h"
#include "profile/QARPrtProfilePanelVid.h"
#include "profile/QARPrtProfilePanelVidWidget.h"
#include "profile/QARPrtProfilePreviewAgent.h"
#include "profile/SubElementEdges.h"
#include "qar/errors.h"
#include "qar/features/privatefactory.h"
#include "qar/profileservices.h"

namespace {

// Builds the state graph of a command that fills a profile with whole geometries or with
// sub-elements made of edges, and supplies its conditions and actions. NulState waits for
// requests, ProfState takes a sketch or planar pick, SubState takes edges, and EditSketchState
// lasts while a sketch is edited. Conditions read agent outputs, the sub-element mode and the
// element count; the pick actions then change the profile and reset the selector they read.
// addMode_ and currentIndex_ carry the target of the next edge between picks. Element indexes run
// from 1, and a currentIndex_ of 0 means no element is chosen.
constexpr int kProfileInputErrorId = 0x30001;

// Being noreturn, it lets CondEdgeValid use it as a plain guard: the code after a failed test
// never runs, and the catch there receives the error.
[[noreturn]] void throwProfileInputError() {
  (new QARPrtProfileInputError(kProfileInputErrorId, "PrtProfileInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

}  // namespace

void QARPrtModifyProfileCom::BuildGraph() {
  QARPrtModifyInternalFeatureCmd::BuildGraph();
  // The elements the profile takes in are private objects of its part, made from its start-ups.
  if (QARISpecObject_var profile{profile_.get()})
    if (QARIPrtPrivateFactory_var factory{profile->GetFeatContainer()}) factory->LoadStartUps();

  QARDialogState* nul = GetInitialPanelState("NulState");
  QARDialogState* sub = AddPanelState("SubState");
  QARDialogState* prof = AddPanelState("ProfState");
  QARDialogState* edit = AddPanelState("EditSketchState");
  // NulState has no selector, so nothing is picked while it is current. The casts give the braced
  // list a single element type, which the range-for needs to deduce it.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(previewAgent_), forcingAgent_, addAgent_, removeAgent_,
                                selectAgent_, subElementAgent_, wholeGeometryAgent_, sketchEditAgent_})
    nul->AddDialogAgent(agent);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(previewAgent_), static_cast<QARDialogAgent*>(edgeSelector_), addAgent_,
        removeAgent_, subElementAgent_, wholeGeometryAgent_, sketchEditAgent_})
    sub->AddDialogAgent(agent);
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(previewAgent_), static_cast<QARDialogAgent*>(sketchSelector_),
        static_cast<QARDialogAgent*>(planarSelector_), removeAgent_, selectAgent_, subElementAgent_,
        wholeGeometryAgent_, sketchEditAgent_})
    prof->AddDialogAgent(agent);
  // This is the only agent added here to the edit state, so the add, remove and mode requests wait
  // until the edition ends.
  edit->AddDialogAgent(sketchEditionAgent_);

  QARDialogAction* leavePicking = Action(&QARPrtModifyProfileCom::LeaveNulState);
  nul->SetLeaveAction(leavePicking);
  prof->SetEnterAction(Action(&QARPrtModifyProfileCom::EnterProfState));
  prof->SetLeaveAction(leavePicking);
  sub->SetLeaveAction(Action(&QARPrtModifyProfileCom::LeaveSubState));
  edit->SetEnterAction(Action(&QARPrtModifyProfileCom::EnterEditSketchState));
  edit->SetLeaveAction(Action(&QARPrtModifyProfileCom::LeaveEditSketchState));

  QARDialogCondition* wholeEmpty = Condition(&QARPrtModifyProfileCom::CondWholeGeometryEmpty);
  QARDialogCondition* subEmpty = Condition(&QARPrtModifyProfileCom::CondSubElementsEmpty);
  QARDialogCondition* allSub = Condition(&QARPrtModifyProfileCom::CondAllSubElements);
  QARDialogCondition* currentIsSub = Condition(&QARPrtModifyProfileCom::CondCurrentIsSubElement);
  QARDialogCondition* added = IsOutputSetCondition(addAgent_);
  QARDialogCondition* removed = IsOutputSetCondition(removeAgent_);
  QARDialogCondition* subAsked = IsOutputSetCondition(subElementAgent_);
  QARDialogCondition* wholeAsked = IsOutputSetCondition(wholeGeometryAgent_);
  QARDialogAction* setAddMode = Action(&QARPrtModifyProfileCom::ActSetAddMode);
  QARDialogAction* addWhole = Action(&QARPrtModifyProfileCom::ActAddWholeGeometry);

  // Example in whole-geometry mode: an empty profile goes straight to ProfState, a valid sketch
  // pick adds it and returns to NulState, and with ElementCount() now 1 wholeEmpty is false, so
  // the command rests there.
  AddTransition(nul, prof, wholeEmpty, setAddMode);
  AddTransition(nul, prof, AndCondition(added, wholeEmpty), setAddMode);
  AddTransition(nul, sub, subEmpty, setAddMode);
  AddTransition(nul, sub, AndCondition(added, allSub), setAddMode);
  AddTransition(nul, sub, currentIsSub);
  // Kept in a variable because ProfState and SubState are added to it below as further starting
  // states; all three then share one condition and one action.
  QARDialogTransition* toSketcher =
      AddTransition(nul, edit, IsOutputSetCondition(sketchEditAgent_), Action(&QARPrtModifyProfileCom::ActRunSketcher));
  AddTransition(prof, nul, Condition(&QARPrtModifyProfileCom::CondSketchValid), addWhole);
  AddTransition(prof, nul, Condition(&QARPrtModifyProfileCom::CondSketchKept), addWhole);
  AddTransition(prof, nul, Condition(&QARPrtModifyProfileCom::CondPlanarValid), addWhole);
  AddTransition(prof, prof, wholeEmpty);
  AddTransition(prof, nul, removed);
  // A request for sub-elements splits on allSub: a profile that holds a whole geometry goes back
  // to NulState, while an empty one, or one made only of sub-elements, goes on to edge picking.
  AddTransition(prof, nul, AndCondition(subAsked, NotCondition(allSub)));
  AddTransition(prof, sub, AndCondition(subAsked, allSub));
  AddTransition(prof, sub, currentIsSub);
  toSketcher->AddInitialState(prof);
  AddTransition(sub, sub, Condition(&QARPrtModifyProfileCom::CondEdgeValid),
                Action(&QARPrtModifyProfileCom::ActAddEdge));
  AddTransition(sub, sub, subEmpty, setAddMode);
  AddTransition(sub, nul, removed);
  AddTransition(sub, sub, added, setAddMode);
  // The reverse request splits the same way: edge picking ends in NulState unless the mode is 0
  // and the profile is empty, in which case there is a first geometry to pick.
  AddTransition(sub, nul, AndCondition(wholeAsked, NotCondition(wholeEmpty)));
  AddTransition(sub, prof, AndCondition(wholeAsked, wholeEmpty));
  toSketcher->AddInitialState(sub);
  AddTransition(edit, nul, IsOutputSetCondition(sketchEditionAgent_));

  InitPanels();
}

// ---------------------------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyProfileCom::CondWholeGeometryEmpty(void*) { return GetSubElementMode() == 0 && ElementCount() == 0; }

bool QARPrtModifyProfileCom::CondSubElementsEmpty(void*) { return GetSubElementMode() != 0 && ElementCount() == 0; }

// An empty profile in sub-element mode gives true, since the loop finds nothing to refuse; the
// transitions into SubState rely on this.
bool QARPrtModifyProfileCom::CondAllSubElements(void*) {
  if (GetSubElementMode() == 0) return false;
  for (int i = 1; i <= ElementCount(); ++i)
    if (!IsSubElement(ElementAt(i))) return false;
  return true;
}

// The index is tested before ElementAt, as 0 stands for no choice and is not an element.
bool QARPrtModifyProfileCom::CondCurrentIsSubElement(void*) {
  return GetSubElementMode() != 0 && currentIndex_ != 0 && IsSubElement(ElementAt(currentIndex_));
}

bool QARPrtModifyProfileCom::CondSketchKept(void* data) {
  auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>();
  return owner && owner->CondKeepSketch(data);
}

bool QARPrtModifyProfileCom::CondPlanarValid(void*) {
  auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>();
  // The owner's validity test runs only once there is a pick to judge, and without an owning
  // feature command no pick is accepted.
  return owner && planarSelector_->IsOutputSet() && owner->TestPlanarAcqValidity(planarSelector_, nullptr);
}

bool QARPrtModifyProfileCom::CondSketchValid(void*) {
  auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>();
  return owner && sketchSelector_->IsOutputSet() && owner->TestSketchAcqValidity(sketchSelector_, nullptr);
}

bool QARPrtModifyProfileCom::CondEdgeValid(void*) {
  if (!edgeSelector_->IsOutputSet()) return false;
  QARIWireREdge_var edge(edgeSelector_->GetElementValue());
  if (!edge) return false;
  try {
    QARISpecObject_var sketch = edge->GetOwningFeature();
    if (!QARISketch_var(sketch)) throwProfileInputError();
    // The first edge sets the sketch reference and so has nothing to match. Later edges must come
    // from a sketch whose reference equals the profile's, and a missing reference on the profile's
    // side also counts as a mismatch.
    if (ElementCount() > 0) {
      QARIPrtProfileSketch_var profile(profile_);
      QARIPrtSketch_var edgeSketch(sketch);
      QARBaseUnknown_var profileReference = profile ? profile->GetSketchReference() : QARBaseUnknown_var();
      QARBaseUnknown_var sketchReference = edgeSketch ? edgeSketch->GetSketchReference() : QARBaseUnknown_var();
      if (!profileReference || !profileReference->IsEqual(sketchReference.get())) throwProfileInputError();
    }
    return true;
  } catch (QARError* error) {
    // A refused edge is taken out of the highlight and the selector emptied before the error is
    // shown, so the same pick is not tested again and SubState stays ready for another.
    DropFromHighlight(edgeSelector_);
    edgeSelector_->InitializeAcquisition();
    ManageError(error);
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Enter and leave actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyProfileCom::LeaveNulState(void*) {
  RearmAgents({addAgent_, removeAgent_, selectAgent_, subElementAgent_, wholeGeometryAgent_, sketchEditAgent_});
  return true;
}

// selectAgent_ is left out because SubState does not hold it.
bool QARPrtModifyProfileCom::LeaveSubState(void*) {
  RearmAgents({addAgent_, removeAgent_, subElementAgent_, wholeGeometryAgent_, sketchEditAgent_});
  return true;
}

// Clears the owner's kept-sketch choice on each entry, so that CondSketchKept answers for this
// visit and not for an earlier one.
bool QARPrtModifyProfileCom::EnterProfState(void*) {
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->ResetKeepSketch();
  return true;
}

bool QARPrtModifyProfileCom::EnterEditSketchState(void*) {
  if (previewAgent_) previewAgent_->SetVisibility(0);
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->DesactivateAgents();
  if (vidDialog_) vidDialog_->SetVisibleFlag(0);
  // The sketcher edits the sketch the element provider gives.
  if (QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(GiveSketchPath("")))
    sketchEditionAgent_->StartEdition(path->GetLeafElement());
  return true;
}

bool QARPrtModifyProfileCom::LeaveEditSketchState(void*) {
  // The agent's output is what ends the edition, so it must be cleared here or the next entry
  // would leave at once.
  sketchEditionAgent_->InitializeAcquisition();
  ResetCurrentElement();
  if (vidDialog_) vidDialog_->SetVisibleFlag(1);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyProfileCom::ActSetAddMode(void*) {
  addMode_ = 1;
  return true;
}

// Only rearms the request; the edition itself starts in EnterEditSketchState, once the graph has
// changed state.
bool QARPrtModifyProfileCom::ActRunSketcher(void*) {
  RearmAgents({sketchEditAgent_});
  return true;
}

bool QARPrtModifyProfileCom::ActAddEdge(void*) {
  DropFromHighlight(edgeSelector_);
  try {
    QARBaseUnknown* picked = edgeSelector_->GetElementValue();
    QARIWireREdge_var edge(picked);
    QARISpecObject_var sketch = edge ? edge->GetOwningFeature() : QARISpecObject_var();
    if (edge && QARISketch_var(sketch)) {
      // With addMode_ set, the edge opens a new element; otherwise it is toggled in an existing
      // one. Example: on an empty profile the first edge creates element 1 and clears addMode_,
      // and the second, with currentIndex_ 0, goes to ElementAt(1), the last element.
      if (addMode_) {
        addMode_ = 0;
        // The picked edge is turned into a feature of its sketch, and that feature, not the edge,
        // becomes the profile element. The propagation is created in the container of the profile.
        QARISpecObject_var reference = QARIFeaturize_var(picked)->FeaturizeR(sketch, MfPermanentBody);
        QARIMfSuperBRep_var super(reference);
        QARIMfPropagFactManager_var propagations(QARISpecObject_var(profile_)->GetFeatContainer());
        super->SetPropagation(propagations->CreatePropagation(strEdgeWirePropagation), MfSBWithAutomaticSecoursInits);
        SetCurrentIndex(0);
        QARIPrtProfile_var(profile_)->AddElement(reference);
        addedElements_.Append(reference);
        super->UpdateElement();
        NotifyProfileModified();
      } else {
        ToggleEdgeInElement(ElementAt(currentIndex_ ? currentIndex_ : ElementCount()), picked);
      }
    }
  } catch (QARError* error) {
    edgeSelector_->InitializeAcquisition();
    ManageError(error);
  }
  // The selector is emptied on every path, since CondEdgeValid would otherwise stay true for the
  // edge just handled.
  edgeSelector_->InitializeAcquisition();
  return true;
}

// Picking an edge the element already holds takes it out, and any other edge is added. Taking out
// the sole edge removes the whole element instead.
void QARPrtModifyProfileCom::ToggleEdgeInElement(const QARISpecObject_var& element, QARBaseUnknown* edge) {
  if (QARIMfSuperBRep_var super = QARIMfSuperBRep_var(element)) {
    if (super->HoldsEdge(edge) && CountSubElementEdges(super) == 1) {
      // Its last edge taken out, the element would designate nothing: it leaves the profile as a
      // removal takes it out, its edge kept, so that what was journaled of it still names it.
      AddRemovedElement(element);
      RemoveFromProfileList(QARBaseUnknown_var(element.get()));
      // The removal shifts the indexes of the elements after it, so the current one is dropped.
      SetCurrentIndex(0);
      // Left empty, the profile takes the next edge into a new element, as an empty profile does.
      if (ElementCount() == 0) addMode_ = 1;
      return;
    }
    if (super->HoldsEdge(edge))
      super->RemoveEdge(edge);
    else
      super->AddEdge(edge);
    // The element is updated before the displays below are refreshed, as they read its edges
    // again.
    super->UpdateElement();
  }
  // Falls back to the last element exactly as ActAddEdge does, so the refreshed row is the one
  // whose edges changed.
  const int row = currentIndex_ ? currentIndex_ : ElementCount();
  if (panel_) panel_->FillLine(row);
  if (previewAgent_) previewAgent_->OnProfileModified();
  if (QARPrtProfilePanelVidWidget* widget = Widget()) widget->RefreshSelectedList(row);
  if (auto* owner = CurrentDefinitionCommand<QARPrtModifySketchBasedFeatureCmd>()) owner->RefreshAgents();
}

bool QARPrtModifyProfileCom::ActAddWholeGeometry(void*) {
  // A sketch pick wins if both selectors hold an output; with neither there is nothing to add and
  // the transition simply completes.
  QARFeatureImportAgent* picking = sketchSelector_->IsOutputSet()   ? sketchSelector_
                                   : planarSelector_->IsOutputSet() ? planarSelector_
                                                                    : nullptr;
  if (!picking) return true;
  DropFromHighlight(picking);
  try {
    QARISpecObject_var feature(picking->GetElementValue());
    currentIndex_ = 0;
    QARIPrtProfile_var(profile_)->AddElement(feature);
    // Only a sketch leads to a constraint event on the profile's owner; a planar pick that is not
    // a sketch is added without one.
    if (QARISketch_var(feature))
      if (QARBaseUnknown_var owner = ProfileOwner()) DispatchConstraintEvent(owner->GetImpl(), true);
    NotifyProfileModified();
  } catch (QARError* error) {
    picking->InitializeAcquisition();
    ManageError(error);
  }
  // Left set, the output would make the same pick valid again on the next visit to ProfState.
  picking->InitializeAcquisition();
  return true;
}

// The face-face fillet command's state graph, its start from the fillet and the inputs of an edited
// fillet that no longer resolve.
#include <utility>

#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
#include "fillet/services/SickFeatures.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

// Builds the states and transitions that lead the user from field to field, then starts them from
// the fillet at hand. The graph comes first; the panels are then filled from the fillet, and
// inputs that no longer resolve are marked in the view and taken out. Limiting elements and faces
// leave the fillet during that pass, while edges to keep are collected and withdrawn just before
// the error that reports them. What counts as lost depends on the list of sick features: when it
// is empty each input is asked whether it resolves, otherwise being in the list decides. Losses
// are reported by throwing, which BuildGraph catches.
bool Resolves(const QARISpecObject_var& input) {
  QARIMfBRep_var brep(input.get());
  // An input without a BRep interface, a null one included, counts as resolved; callers that care
  // about null test it themselves, as RemoveLostFaces does.
  return !brep || brep->IsAvailable() == S_OK;
}

bool IsOfKind(const QARISpecObject_var& element, const char* kind) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf(kind);
}

}  // namespace

void QARPrtModifyFaceFilletCommand::BuildGraph() {
  if (!GetFillet()) {
    // With no fillet there is nothing to define: the one transition added here leads from the
    // initial state to cancel.
    AddTransition(GetInitialState(""), GetCancelState());
  } else if (QARError* error = QARXHContext::Catch([&] {
               // Recorded before InitializeFromFillet takes lost inputs off, so the record shows
               // the fillet as the edit found it. A creation, with flag 1, records nothing.
               if (creationFlag_ == 0) RecordEditedFilletState();
               QARPrtPanelCmd::BuildGraph();
               AddTransitions(BuildStates());
               // InitializeFromFillet finishes before TreatUnresolvedInputs can throw, so graph
               // and panels are complete when the user reads of a loss and can pick a replacement.
               TreatUnresolvedInputs(InitializeFromFillet());
             })) {
    // After the error is handled the method goes on, and the base still builds its part of the
    // graph.
    ManageError(error);
  }
  ManageCanonicalModeVidDialog();
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

void QARPrtModifyFaceFilletCommand::AddContextAgents(QARDialogState* state) {
  if (!IsInShapeContext() && !IsInFunctionalContext()) return;
  state->AddDialogAgent(boundaryModeAgent_);
  // The trim agent may be absent even in these contexts, hence its own test.
  if (trimModeAgent_) state->AddDialogAgent(trimModeAgent_);
}

QARPrtModifyFaceFilletCommand::States QARPrtModifyFaceFilletCommand::BuildStates() {
  const bool near = prt_face_fillet_near_point != 0;
  // Filled by position, in the order of the members of States. All have the same type, so a
  // swapped pair, such as hold and spine, would compile and send picks to the wrong field.
  const States states{GetInitialState(""),
                      AddPanelState("ObjectState"),
                      AddPanelState("SelectState"),
                      AddPanelState("PartingState"),
                      AddPanelState("KeepEdgeState"),
                      AddPanelState("HoldCurveState"),
                      AddPanelState("SpineState"),
                      near ? AddPanelState("NearPointState") : nullptr};
  auto agents = [&](QARDialogState* state, std::initializer_list<QARDialogAgent*> held) {
    // The null test alone would let the near-point dialog agent through, because Construct makes
    // it even when the switch is off.
    for (QARDialogAgent* agent : held)
      if (agent && (agent != nearPointDialogAgent_ || near)) state->AddDialogAgent(agent);
    AddContextAgents(state);
  };
  agents(states.object, {firstFaceAgent_, secondFaceAgent_, keepEdgeAgent_, clearFacesAgent_, nearPointDialogAgent_,
                         holdCurveDialogAgent_, spineDialogAgent_, partingAgent_, axisRevAgent_});
  // This state follows the pick of the second face. It holds objectAgent_ in place of the first
  // face's agent, so a click in the faces field leads back to the object state.
  agents(states.select, {objectAgent_, secondFaceAgent_, keepEdgeAgent_, nearPointDialogAgent_, holdCurveDialogAgent_,
                         spineDialogAgent_, partingAgent_, axisRevAgent_});
  agents(states.parting,
         {partingAgent_, partingAgentBidim_, partingAgentRsur_, axisRevAgent_, objectAgent_, clearPartingAgent_,
          keepEdgeAgent_, nearPointDialogAgent_, holdCurveDialogAgent_, spineDialogAgent_});
  // The side arrows act in every state.
  agents(states.keep, {objectAgent_, keepEdgeSelectionAgent_, partingAgent_, clearKeepEdgesAgent_,
                       nearPointDialogAgent_, holdCurveDialogAgent_, spineDialogAgent_, axisRevAgent_});
  agents(states.hold, {objectAgent_, holdCurveAgent_, holdCurveDialogAgent_, spineDialogAgent_, partingAgent_,
                       clearHoldCurveAgent_, keepEdgeAgent_, nearPointDialogAgent_, axisRevAgent_});
  agents(states.spine, {objectAgent_, spineAgent_, spineDialogAgent_, holdCurveDialogAgent_, partingAgent_,
                        clearSpineAgent_, keepEdgeAgent_, nearPointDialogAgent_, axisRevAgent_});
  // This state leaves out axisRevAgent_, in step with the in-place rows of AddTransitions, which
  // do not cover the near point.
  if (states.point)
    agents(states.point, {objectAgent_, nearPointAgent_, nearPointDialogAgent_, spineDialogAgent_,
                          holdCurveDialogAgent_, partingAgent_, keepEdgeAgent_, clearNearPointAgent_});
  // The widget's selector of each state: 1 faces, 2 limiting elements, 3 near point, 4 hold curve,
  // 5 spine, 6 edges to keep.
  static const int kSelectors[] = {1, 2, 3, 4, 5, 6};
  // The select state is absent because no selector belongs to it: entering or leaving it does not
  // move the widget's focus.
  const std::pair<QARDialogState*, const int*> focused[] = {
      {states.object, &kSelectors[0]}, {states.parting, &kSelectors[1]}, {states.point, &kSelectors[2]},
      {states.hold, &kSelectors[3]},   {states.spine, &kSelectors[4]},   {states.keep, &kSelectors[5]}};
  for (const auto& [state, selector] : focused) {
    if (!state) continue;
    // The action keeps this pointer and uses it after BuildStates has returned, so it must point
    // into the static array and not to a local. The cast drops const because actions take a plain
    // void pointer; the handlers must just read it. For the hold state it points to 4.
    void* data = const_cast<int*>(selector);
    state->SetEnterAction(Action(&QARPrtModifyFaceFilletCommand::ActInState, nullptr, nullptr, data));
    state->SetLeaveAction(Action(&QARPrtModifyFaceFilletCommand::ActOutState, nullptr, nullptr, data));
  }
  return states;
}

void QARPrtModifyFaceFilletCommand::AddTransitions(const States& states) {
  using C = QARPrtModifyFaceFilletCommand;
  [[maybe_unused]] const auto& [initial, object, select, parting, keep, hold, spine, point] = states;
  // CondByPass is true, so the command leaves the initial state at once, and ActReadCSO gets to
  // look at what was selected before the command started.
  AddTransition(initial, object, Condition(&C::CondByPass), Action(&C::ActReadCSO));
  // A row reads from, to, agent, action, condition. Where one agent has two rows in a state, the
  // conditional one stands ahead of the plain one and must stay there: a hold curve picked with no
  // spine yet leads to the spine state, and with a spine present the command stays on the hold
  // curve.
  TransitionRows<C> rows{
      {object, object, clearFacesAgent_, &C::ActClearFaceSelection},
      {object, object, firstFaceAgent_, &C::ActRsur},
      {object, select, secondFaceAgent_},
      {parting, parting, clearPartingAgent_, &C::ActClearPartingSelection},
      {parting, parting, partingAgentBidim_, &C::ActSelectPartingBidim},
      {parting, parting, partingAgentRsur_, &C::ActSelectPartingRsur},
      {keep, keep, clearKeepEdgesAgent_, &C::ActClearKeepEdges},
      {keep, keep, keepEdgeSelectionAgent_, &C::ActKeepEdge},
      {hold, hold, clearHoldCurveAgent_, &C::ActClearHoldCurveSelection},
      // The hold curve picked: on to the spine while it is missing. The conditions only look; the
      // actions take the curve, so that a transition not taken never changes the fillet.
      {hold, spine, holdCurveAgent_, &C::ActSelectHoldCurveAgent, &C::CondSpineMissing},
      {hold, hold, holdCurveAgent_, &C::ActSelectHoldCurveAgent},
      {spine, spine, clearSpineAgent_, &C::ActClearSpineSelection},
      {spine, hold, spineAgent_, &C::ActSelectSpineAgent, &C::CondHoldCurveMissing},
      {spine, spine, spineAgent_, &C::ActSelectSpineAgent},
      {point, point, nearPointAgent_, &C::ActNearPoint},
      {point, point, clearNearPointAgent_, &C::ActClearNearPointSelection},
  };
  // Each field is entered alike from every other state (the near point's only when it is offered).
  AddFromEach<C, QARDialogState*>(rows, {select, parting, keep, hold, spine, point}, object, objectAgent_,
                                  &C::ActSelectObject);
  AddFromEach<C, QARDialogState*>(rows, {object, select, keep, hold, spine, point}, parting, partingAgent_,
                                  &C::ActSelectParting);
  // Without multi-limiting, a new click in the limiting field while already in its state runs
  // ActSelectParting again; otherwise the field has no row of its own here.
  if (f_multi_parting == 0) rows.push_back({parting, parting, partingAgent_, &C::ActSelectParting});
  AddFromEach<C, QARDialogState*>(rows, {object, select, parting, hold, spine, point}, keep, keepEdgeAgent_,
                                  &C::ActSelectKeepEdge);
  // Unlike the faces, keep-edge and near-point fields, the hold curve and the spine are also
  // entered from their own state, so a second click in the field runs the action again.
  AddFromEach<C, QARDialogState*>(rows, {object, select, parting, keep, hold, spine, point}, hold,
                                  holdCurveDialogAgent_, &C::ActHoldCurve);
  AddFromEach<C, QARDialogState*>(rows, {object, select, parting, keep, hold, spine, point}, spine, spineDialogAgent_,
                                  &C::ActSpine);
  AddFromEach<C, QARDialogState*>(rows, {object, select, parting, keep, spine, hold}, point, nearPointDialogAgent_,
                                  &C::ActSelectNearPoint);
  // The side arrows act in every state but the near point's, and so do the ends and trim options in
  // the shape-design and functional contexts.
  const bool options = IsInShapeContext() || IsInFunctionalContext();
  // Outside those two contexts the option agents are passed as null, matching AddContextAgents,
  // which then adds neither of them to the states.
  for (QARDialogState* state : {object, select, parting, keep, hold, spine})
    AddInPlace<C, QARDialogState*>(rows, state,
                                   {{axisRevAgent_, &C::ActChangeDirectionAndPropagate},
                                    {options ? boundaryModeAgent_ : nullptr, &C::ActBoundary},
                                    {options ? trimModeAgent_ : nullptr, &C::ActTrim}});
  AddTransitionRows(rows);
}

bool QARPrtModifyFaceFilletCommand::CondByPass(void*) { return true; }
bool QARPrtModifyFaceFilletCommand::CondSpineMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  // Looks at the other input, not the one being picked: a hold curve pick asks for the spine, a
  // spine pick for the hold curve. Picked in either order, the first curve leads to the field of
  // the second, and the second stays where it is.
  return prt && !prt->GetSpine();
}
bool QARPrtModifyFaceFilletCommand::CondHoldCurveMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  return prt && !prt->GetHoldCurve();
}

QARPrtModifyFaceFilletCommand::LostInputs QARPrtModifyFaceFilletCommand::InitializeFromFillet() {
  LostInputs lost;
  QARIFaceFillet_var faces(GetFillet().get());
  // Both interfaces are needed further down; RemoveLostFaces relies on this test and uses the face
  // interface without one.
  if (!faces || !QARIFillet_var(GetFillet().get())) return lost;
  QARSpecObject* spec = QARSpecObject::From(GetFillet().get());
  QARMfAlgoConfig* configuration = spec ? QARMfAlgoConfigServices::GetConfiguration(spec) : nullptr;
  short level = 0;
  if (configuration) level = static_cast<short>(configuration->GetModificationLevel("ModifFillet1"));
  // The level is copied first, as the configuration is not used after this release. Without a
  // configuration the level stays 0.
  if (configuration) configuration->Release();
  InitializePanelDisplay();
  if (GetMode() == 0) ManageTrimSupportSensitivity();
  SubscribeParameters();
  if (filletPanel_) filletPanel_->ActivateObjectField();
  CreateDimensions();
  // Read once and shared by the steps below, so that edges and limiting elements are judged
  // against the same list; it is forgotten after the last of them.
  const QARListValQARBaseUnknown_var sick = SickFeaturesOf(GetFillet()).list;
  lost.keepEdges = MarkLostKeepEdges(sick);
  RemoveLostLimitingElements(sick);
  // Drawn after the lost limiting elements have left, so that no arrow is shown for them.
  DisplayLimiting(level);
  lost.faces = RemoveLostFaces();
  ForgetSickFeatures(GetFillet(), sick);
  // Asked again after RemoveLostFaces: an edit that has just lost a face opens on the faces field,
  // like a new fillet without faces.
  if (!faces->GetFirstFace() || !faces->GetSecondFace()) {
    SetFaceToFilletFieldDialogVid();
    if (filletPanel_) filletPanel_->ActivateObjectField();
  } else if (filletPanel_) {
    filletPanel_->ClearObjectSelection();
  }
  FollowStackedInverses();
  // Outside the functional context the feature is the fillet itself, the conversion gives null and
  // no support is shown.
  if (QARIPrtFunctionalFaceFillet_var owner = QARIPrtFunctionalFaceFillet_var(GiveMyFeature().get()))
    ShowFunctionalSupport(owner->GetSupportElement());
  return lost;
}

void QARPrtModifyFaceFilletCommand::SubscribeParameters() {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return;
  // The slots are 0 for the radius and 1 for the conic, the two that parameterCallbacks_ is sized
  // for. Both callbacks capture this command, which is why SetFillet, Cancel and the destructor
  // remove them.
  parameterCallbacks_.Add(0, prt->GetRadiusParameter().get(), nullptr, [this] { UpdateRadiusParm(); });
  parameterCallbacks_.Add(1, prt->GetConicParameter().get(), nullptr, [this] { UpdateConicParm(); });
}

void QARPrtModifyFaceFilletCommand::RemoveParameterCallbacks() { parameterCallbacks_.RemoveAll(); }

void QARPrtModifyFaceFilletCommand::UpdateRadiusParm() {
  QARPrtModifyBaseFilletCommand::UpdateRadiusParm();
  // The radius takes part in PREVIEWAllowed: with both faces set, going from 5 to 0 turns its
  // answer from true to false.
  ManagePREVIEWSensitivity(1);
}

void QARPrtModifyFaceFilletCommand::UpdateConicParm() { ManagePREVIEWSensitivity(1); }

// Both panels list the edges to keep that still resolve; the lost ones are marked in the view and
// withdrawn once the user has been told (TreatUnresolvedInputs).
QARListValQARISpecObject_var QARPrtModifyFaceFilletCommand::MarkLostKeepEdges(
    const QARListValQARBaseUnknown_var& sick) {
  QARListValQARISpecObject_var lost;
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return lost;
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  for (int i = 1; i <= kept.Size(); ++i) {
    // With a filled sick list, membership alone decides: if it holds just one face, no edge to
    // keep is lost, and Resolves is not asked.
    const bool gone = sick.Size() == 0 ? !Resolves(kept[i]) : HoldsHandle(sick, kept[i]);
    if (gone) lost.Append(kept[i]);
  }
  // Marks the sick edges whether or not they are edges to keep. The loop below therefore marks
  // lost edges just when the list is empty, and none is marked twice.
  for (int i = 1; i <= sick.Size(); ++i)
    if (IsOfKind(QARISpecObject_var(sick[i].get()), "MfREdge")) AddUnresolvedInISO(QARISpecObject_var(sick[i].get()));
  SetKeepEdgeListVidDialog();
  for (int i = 1; i <= lost.Size(); ++i) {
    if (sick.Size() == 0) AddUnresolvedInISO(lost[i]);
    // The lost edges are still on the fillet at this point, so they are taken out of the displayed
    // list one at a time.
    DelKeepEdgeListVidDialog(lost[i]);
  }
  if (kept.Size() > 0 && filletPanel_) filletPanel_->ClearKeepEdgeSelection();
  return lost;
}

// A limiting face the part no longer has, or one the update found sick, is marked in the view and
// leaves the fillet and its field, with the limiting elements the dress-up base finds unresolved.
void QARPrtModifyFaceFilletCommand::RemoveLostLimitingElements(const QARListValQARBaseUnknown_var& sick) {
  const QARListValQARISpecObject_var limits = LimitingElements();
  // Runs backwards because RemoveLimitingAt works by position: with limits 1 and 2 of 3 lost,
  // removing 2 first leaves 1 in place, while removing 1 first would move the other to position 1.
  for (int i = limits.Size(); i >= 1; --i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var element = limit ? limit->GetElement() : QARISpecObject_var();
    if (!element) continue;
    // With no sick list, just a limiting face can be found lost here; other kinds of element are
    // left to the call after the loop.
    const bool gone = sick.Size() == 0 ? IsOfKind(element, "MfRSur") && !Resolves(element) : HoldsHandle(sick, element);
    if (!gone) continue;
    AddUnresolvedInISO(element);
    RemoveLimitingAt(i);
  }
  RemoveUnresolvedLimitingElements(GetFillet());
}

int QARPrtModifyFaceFilletCommand::RemoveLostFaces() {
  QARIFaceFillet_var faces(GetFillet().get());
  int lost = 0;
  // The face is marked while it still exists, then unset on the fillet, then deleted, so that the
  // fillet does not refer to a deleted object. An empty side is not a loss and is not counted; two
  // lost faces give 2.
  auto remove = [&](const QARISpecObject_var& face, HRESULT (QARIFaceFillet::*unset)(const QARISpecObject_var&)) {
    if (!face || Resolves(face)) return;
    ++lost;
    AddUnresolvedInISO(face);
    ((*faces).*unset)(nullptr);
    if (const QARILifeCycleObject_var life{face.get()}) life->remove();
  };
  remove(faces->GetFirstFace(), &QARIFaceFillet::SetFirstFace);
  remove(faces->GetSecondFace(), &QARIFaceFillet::SetSecondFace);
  return lost;
}

void QARPrtModifyFaceFilletCommand::TreatUnresolvedInputs(const LostInputs& lost) {
  // Throw leaves the method, so when faces and edges are both lost, the faces are what the user is
  // told about.
  if (lost.faces > 0) {
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
    const QARUnicodeString counts[] = {QARUnicodeString("0"), QARUnicodeString(std::to_string(lost.faces).c_str())};
    error->SetNLSParameters(2, counts);
    error->Throw(__FILE__, __LINE__);
  }
  if (lost.keepEdges.Size() > 0) {
    // Withdrawal and the update of the reference element have to come before Throw, since nothing
    // after it runs.
    if (QARIPrtFaceFillet_var prt{GetFillet().get()}) prt->WithdrawKeepEdges(lost.keepEdges);
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20048, "PrtFilletInp48", "QARPrtErrorMsg");
    const QARUnicodeString count(std::to_string(lost.keepEdges.Size()).c_str());
    error->SetNLSParameters(1, &count);
    error->Throw(__FILE__, __LINE__);
  }
}

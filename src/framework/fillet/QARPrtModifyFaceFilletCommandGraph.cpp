// The face-face fillet command's state graph, its start from the fillet and the inputs of an edited
// fillet that no longer resolve.
#include <cstdint>
#include <utility>

#include "framework/fillet/QARPrtCreateFaceFilletPanel.h"
#include "framework/fillet/QARPrtModifyFaceFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

// Wires the dialog of the face-face fillet as panel states, each holding the agents that may fire
// there, joined by transitions that run the command's Act methods. BuildGraph sets the order: the
// states come first, then the panel and parameter callbacks are set up from the fillet, and last
// the faces and kept edges that no longer resolve are reported. The conditions and the set-up work
// on the fillet that GetFillet returns and ask it for the interface they need. An error raised on
// the way goes to ManageError, and the base class still completes the graph.
bool Resolves(const QARISpecObject_var& input) {
  // A null input, or one that does not offer QARIMfBRep, leaves brep null and counts as resolved.
  // Only an input that has the interface and answers anything but S_OK is lost.
  QARIMfBRep_var brep(input.get());
  return !brep || brep->IsAvailable() == S_OK;
}

}  // namespace

// Without a fillet there is nothing to edit, so the initial state leads straight to the cancel
// state. The base class's BuildGraph runs in all three outcomes: no fillet, success and a caught
// error.
void QARPrtModifyFaceFilletCommand::BuildGraph() {
  if (!GetFillet()) {
    AddTransition(GetInitialState(""), GetCancelState());
  } else if (QARError* error = QARXHContext::Catch([&] {
               // Only a command with creation flag 0 records the graphic properties, and it does
               // so before the panel set-up below can touch the fillet's display.
               if (creationFlag_ == 0) {
                 QARISpecObject_var fillet = GetFillet();
                 RecordGraphicProperties(fillet);
               }
               QARPrtPanelCmd::BuildGraph();
               BuildStates();
               InitializeFromFillet();
               // Stays last because it reports by throwing: the states, the panel and the
               // callbacks are complete by then, so the dialog remains usable after the message.
               TreatUnresolvedInputs();
             })) {
    ManageError(error);
  }
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

// BuildStates calls this for each state it fills. The context test here is the same as sf in
// BuildStates, which adds the transitions on these two agents, so a change to one needs the same
// change to the other.
void QARPrtModifyFaceFilletCommand::AddContextAgents(QARDialogState* state) {
  if (!IsInShapeContext() && !IsInFunctionalContext()) return;
  state->AddDialogAgent(boundaryModeAgent_);
  if (trimModeAgent_) state->AddDialogAgent(trimModeAgent_);
}

void QARPrtModifyFaceFilletCommand::BuildStates() {
  // With the setting at 0 the near point state is never made: point stays null, the helper below
  // leaves out its dialog agent, and the method returns before the near point transitions.
  const bool near = prt_face_fillet_near_point != 0;
  QARDialogState* initial = GetInitialState("");
  QARDialogState* object = AddPanelState("ObjectState");
  QARDialogState* select = AddPanelState("SelectState");
  QARDialogState* parting = AddPanelState("PartingState");
  QARDialogState* keep = AddPanelState("KeepEdgeState");
  QARDialogState* hold = AddPanelState("HoldCurveState");
  QARDialogState* spine = AddPanelState("SpineState");
  QARDialogState* point = near ? AddPanelState("NearPointState") : nullptr;
  // Fills one state. Null agents are skipped, so the lists below can name optional agents without
  // a test. The state itself is used unchecked and must not be null.
  auto agents = [&](QARDialogState* state, std::initializer_list<QARDialogAgent*> held) {
    for (QARDialogAgent* agent : held)
      if (agent && (agent != nearPointDialogAgent_ || near)) state->AddDialogAgent(agent);
    AddContextAgents(state);
  };
  // The object state takes the first face and can clear the faces. The select state below offers
  // neither, and goes back through objectAgent_.
  agents(object, {firstFaceAgent_, secondFaceAgent_, keepEdgeAgent_, clearFacesAgent_, nearPointDialogAgent_,
                  holdCurveDialogAgent_, spineDialogAgent_, partingAgent_, axisRevAgent_});
  agents(select, {objectAgent_, secondFaceAgent_, keepEdgeAgent_, nearPointDialogAgent_, holdCurveDialogAgent_,
                  spineDialogAgent_, partingAgent_, axisRevAgent_});
  agents(parting,
         {partingAgent_, partingAgentBidim_, partingAgentRsur_, axisRevAgent_, objectAgent_, clearPartingAgent_,
          keepEdgeAgent_, nearPointDialogAgent_, holdCurveDialogAgent_, spineDialogAgent_});
  // The side arrows act in every state.
  agents(keep, {objectAgent_, keepEdgeSelectionAgent_, partingAgent_, clearKeepEdgesAgent_, nearPointDialogAgent_,
                holdCurveDialogAgent_, spineDialogAgent_, axisRevAgent_});
  agents(hold, {objectAgent_, holdCurveAgent_, holdCurveDialogAgent_, spineDialogAgent_, partingAgent_,
                clearHoldCurveAgent_, keepEdgeAgent_, nearPointDialogAgent_, axisRevAgent_});
  agents(spine, {objectAgent_, spineAgent_, spineDialogAgent_, holdCurveDialogAgent_, partingAgent_, clearSpineAgent_,
                 keepEdgeAgent_, nearPointDialogAgent_, axisRevAgent_});
  // The guard is needed because the helper would call through a null state.
  if (point)
    agents(point, {objectAgent_, nearPointAgent_, nearPointDialogAgent_, spineDialogAgent_, holdCurveDialogAgent_,
                   partingAgent_, keepEdgeAgent_, clearNearPointAgent_});
  // The widget's selector of each state: 1 faces, 2 limiting elements, 3 near point, 4 hold curve,
  // 5 spine, 6 edges to keep.
  const std::pair<QARDialogState*, intptr_t> focused[] = {{object, 1}, {parting, 2}, {point, 3},
                                                          {hold, 4},   {spine, 5},   {keep, 6}};
  // Entering and leaving a state pass the same selector, so that ActInState and ActOutState speak
  // of the same field: the hold curve state gives 4 to both. The select state is not in the table
  // and gets no such actions; a null point entry is skipped.
  for (const auto& [state, selector] : focused) {
    if (!state) continue;
    // The selector travels in the pointer itself. It points at no memory, so the receiver has to
    // cast it back to an integer and never dereference it.
    state->SetEnterAction(
        Action(&QARPrtModifyFaceFilletCommand::ActInState, nullptr, nullptr, reinterpret_cast<void*>(selector)));
    state->SetLeaveAction(
        Action(&QARPrtModifyFaceFilletCommand::ActOutState, nullptr, nullptr, reinterpret_cast<void*>(selector)));
  }

  using Act = bool (QARPrtModifyFaceFilletCommand::*)(void*);
  // Adds a transition that fires once the agent has its output. A null agent adds nothing, and a
  // null action only changes the state, as when the second face's agent leads from object to
  // select.
  auto on = [&](QARDialogState* from, QARDialogState* to, QARDialogAgent* agent, Act action) {
    if (!agent) return;
    AddTransition(from, to, IsOutputSetCondition(agent), action ? Action(action) : nullptr);
  };
  const bool sf = IsInShapeContext() || IsInFunctionalContext();
  // The boundary and trim choices loop back to the state they were made in, so choosing one does
  // not move the user to another field.
  auto options = [&](QARDialogState* state) {
    if (!sf) return;
    on(state, state, boundaryModeAgent_, &QARPrtModifyFaceFilletCommand::ActBoundary);
    on(state, state, trimModeAgent_, &QARPrtModifyFaceFilletCommand::ActTrim);
  };
  const Act side = &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate;
  on(object, object, clearFacesAgent_, &QARPrtModifyFaceFilletCommand::ActClearFaceSelection);
  // CondByPass is always true, so the graph leaves the initial state without waiting for input,
  // and ActReadCSO runs on the way into the object state.
  AddTransition(initial, object, Condition(&QARPrtModifyFaceFilletCommand::CondByPass),
                Action(&QARPrtModifyFaceFilletCommand::ActReadCSO));
  on(select, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  options(select);
  on(object, object, firstFaceAgent_, &QARPrtModifyFaceFilletCommand::ActRsur);
  options(object);
  on(object, select, secondFaceAgent_, nullptr);
  on(object, object, axisRevAgent_, side);
  on(select, select, axisRevAgent_, side);
  // The source lists of these loops leave out the target state. Where an agent must also act
  // inside its own state, a separate self transition is added.
  for (QARDialogState* from : {object, select})
    on(from, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(parting, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  on(parting, parting, clearPartingAgent_, &QARPrtModifyFaceFilletCommand::ActClearPartingSelection);
  on(parting, parting, partingAgentBidim_, &QARPrtModifyFaceFilletCommand::ActSelectPartingBidim);
  on(parting, parting, partingAgentRsur_, &QARPrtModifyFaceFilletCommand::ActSelectPartingRsur);
  // With f_multi_parting at 0, the parting agent firing again inside its own state runs
  // ActSelectParting once more. With another value, that state has no transition on it.
  if (f_multi_parting == 0) on(parting, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(parting, parting, axisRevAgent_, side);
  options(parting);
  for (QARDialogState* from : {object, select, parting})
    on(from, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  on(keep, keep, clearKeepEdgesAgent_, &QARPrtModifyFaceFilletCommand::ActClearKeepEdges);
  on(keep, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  on(keep, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(keep, keep, keepEdgeSelectionAgent_, &QARPrtModifyFaceFilletCommand::ActKeepEdge);
  on(keep, keep, axisRevAgent_, side);
  options(keep);
  for (QARDialogState* from : {object, select, parting, keep})
    on(from, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  on(hold, hold, clearHoldCurveAgent_, &QARPrtModifyFaceFilletCommand::ActClearHoldCurveSelection);
  on(hold, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  on(hold, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(hold, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  on(hold, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  on(hold, hold, axisRevAgent_, side);
  options(hold);
  for (QARDialogState* from : {object, select, hold, parting})
    on(from, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  // The hold curve picked: on to the spine while it is missing. The conditions only look; the
  // actions take the curve, so that a transition not taken never changes the fillet.
  AddTransition(
      hold, spine,
      AndCondition(IsOutputSetCondition(holdCurveAgent_), Condition(&QARPrtModifyFaceFilletCommand::CondSpineMissing)),
      Action(&QARPrtModifyFaceFilletCommand::ActSelectHoldCurveAgent));
  // Shares its agent with the guarded transition to the spine above and covers the case where a
  // spine exists. The guarded one is added first, so that it is not hidden in a graph that tries
  // transitions in the order they were added.
  AddTransition(hold, hold, IsOutputSetCondition(holdCurveAgent_),
                Action(&QARPrtModifyFaceFilletCommand::ActSelectHoldCurveAgent));
  // The keep state is not in the loop that leads to the spine, so its way there is added here.
  on(keep, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  on(spine, spine, clearSpineAgent_, &QARPrtModifyFaceFilletCommand::ActClearSpineSelection);
  on(spine, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  on(spine, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  on(spine, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(spine, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  AddTransition(
      spine, hold,
      AndCondition(IsOutputSetCondition(spineAgent_), Condition(&QARPrtModifyFaceFilletCommand::CondHoldCurveMissing)),
      Action(&QARPrtModifyFaceFilletCommand::ActSelectSpineAgent));
  // Mirrors the hold curve pair. With neither input set, a picked hold curve leads to the spine
  // state; the spine picked there then finds the hold curve present, and this transition keeps the
  // dialog where it is.
  AddTransition(spine, spine, IsOutputSetCondition(spineAgent_),
                Action(&QARPrtModifyFaceFilletCommand::ActSelectSpineAgent));
  on(spine, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  on(spine, spine, axisRevAgent_, side);
  options(spine);
  // Everything below uses point as a source or a target, so the method ends here when the near
  // point is switched off.
  if (!point) return;
  for (QARDialogState* from : {object, select, parting, keep, spine, hold})
    on(from, point, nearPointDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSelectNearPoint);
  on(point, point, nearPointAgent_, &QARPrtModifyFaceFilletCommand::ActNearPoint);
  on(point, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  on(point, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  on(point, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  on(point, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  on(point, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  on(point, point, clearNearPointAgent_, &QARPrtModifyFaceFilletCommand::ActClearNearPointSelection);
}

bool QARPrtModifyFaceFilletCommand::CondByPass(void*) { return true; }
// A fillet without QARIPrtFaceFillet gives false, which keeps the dialog in the hold curve state.
bool QARPrtModifyFaceFilletCommand::CondSpineMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  return prt && !prt->GetSpine();
}
bool QARPrtModifyFaceFilletCommand::CondHoldCurveMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  return prt && !prt->GetHoldCurve();
}

// Does nothing unless the fillet offers both QARIFaceFillet and QARIFillet.
void QARPrtModifyFaceFilletCommand::InitializeFromFillet() {
  QARIFaceFillet_var faces(GetFillet().get());
  if (!faces || !QARIFillet_var(GetFillet().get())) return;
  QARSpecObject* spec = QARSpecObject::From(GetFillet().get());
  QARMfAlgoConfig* configuration = spec ? QARMfAlgoConfigServices::GetConfiguration(spec) : nullptr;
  // The level is 0 when the fillet has no configuration. It is read first because the
  // configuration is released on the next line, and it is used only by DisplayLimiting at the end.
  short level = configuration ? static_cast<short>(configuration->GetModificationLevel("ModifFillet1")) : 0;
  if (configuration) configuration->Release();
  InitializePanelDisplay();
  if (GetMode() == 0) ManageTrimSupportSensitivity();
  SubscribeParameters();
  if (filletPanel_) filletPanel_->ActivateObjectField();
  CreateDimensions();
  DisplayLimiting(level);
}

// The callbacks capture this command, so RemoveParameterCallbacks has to run before the command is
// destroyed; a later parameter change would otherwise call into freed memory.
void QARPrtModifyFaceFilletCommand::SubscribeParameters() {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return;
  parameterCallbacks_.Add(0, prt->GetRadiusParameter().get(), nullptr, [this] { UpdateRadiusParm(); });
  parameterCallbacks_.Add(1, prt->GetConicParameter().get(), nullptr, [this] { UpdateConicParm(); });
}

void QARPrtModifyFaceFilletCommand::RemoveParameterCallbacks() { parameterCallbacks_.RemoveAll(); }

void QARPrtModifyFaceFilletCommand::UpdateRadiusParm() {
  QARPrtModifyBaseFilletCommand::UpdateRadiusParm();
  ManagePREVIEWSensitivity(1);
}

void QARPrtModifyFaceFilletCommand::UpdateConicParm() { ManagePREVIEWSensitivity(1); }

// Kept edges are checked first and then the two faces, marking each lost one. At most one error is
// raised, and BuildGraph catches it.
void QARPrtModifyFaceFilletCommand::TreatUnresolvedInputs() {
  QARIFaceFillet_var faces(GetFillet().get());
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!faces || !QARIFillet_var(GetFillet().get())) return;
  QARListValQARISpecObject_var lostEdges;
  if (prt) {
    const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
    // The list counts from 1, so Size() is itself a valid index.
    for (int i = 1; i <= kept.Size(); ++i) {
      if (Resolves(kept[i])) continue;
      lostEdges.Append(kept[i]);
      AddUnresolvedInISO(kept[i]);
    }
  }
  // A face not chosen yet is null and is not counted as lost. With the first face lost and the
  // second null, the count is 1 and the message parameters are "0" and "1".
  int lostFaces = 0;
  for (const QARISpecObject_var& face : {faces->GetFirstFace(), faces->GetSecondFace()})
    if (face && !Resolves(face)) {
      ++lostFaces;
      AddUnresolvedInISO(face);
    }
  // Nothing is taken off the fillet here: the user sees what no longer resolves and decides; a
  // Cancel leaves the fillet as it was.
  if (lostFaces > 0) {
    // The reference field is refreshed before the throw, since nothing after the throw runs.
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
    const QARUnicodeString counts[] = {QARUnicodeString("0"), QARUnicodeString(std::to_string(lostFaces).c_str())};
    error->SetNLSParameters(2, counts);
    error->Throw(__FILE__, __LINE__);
  }
  // Reached only when no face is lost. With one face and two edges lost, all three are marked, but
  // the message speaks of the face alone.
  if (lostEdges.Size() > 0) {
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20048, "PrtFilletInp48", "QARPrtErrorMsg");
    const QARUnicodeString count(std::to_string(lostEdges.Size()).c_str());
    error->SetNLSParameters(1, &count);
    error->Throw(__FILE__, __LINE__);
  }
  // Here both faces resolve or are still unset. A missing one selects the field to fill.
  if (!faces->GetFirstFace() || !faces->GetSecondFace())
    SetFaceToFilletFieldDialogVid();
  else if (filletPanel_)
    filletPanel_->ClearObjectSelection();
  if (IsInShapeContext() || IsInVolumeContext()) UpdateSupportPanel();
}

// The face-face fillet command's state graph, its start from the fillet and the inputs of an edited
// fillet that no longer resolve.
#include <utility>

#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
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

bool Resolves(const QARISpecObject_var& input) {
  QARIMfBRep_var brep(input.get());
  return !brep || brep->IsAvailable() == S_OK;
}

bool IsOfKind(const QARISpecObject_var& element, const char* kind) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf(kind);
}

bool Holds(const QARListValQARBaseUnknown_var& list, const QARISpecObject_var& element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i].get() == element.get()) return true;
  return false;
}

}  // namespace

void QARPrtModifyFaceFilletCommand::BuildGraph() {
  if (!GetFillet()) {
    AddTransition(GetInitialState(""), GetCancelState());
  } else if (QARError* error = QARXHContext::Catch([&] {
               if (creationFlag_ == 0) {
                 QARISpecObject_var fillet = GetFillet();
                 RecordGraphicProperties(fillet);
                 if (IsInFunctionalContext()) RecordFunctionalShowState(GiveMyFeature());
               }
               QARPrtPanelCmd::BuildGraph();
               AddTransitions(BuildStates());
               TreatUnresolvedInputs(InitializeFromFillet());
             })) {
    ManageError(error);
  }
  ManageCanonicalModeVidDialog();
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

void QARPrtModifyFaceFilletCommand::AddContextAgents(QARDialogState* state) {
  if (!IsInShapeContext() && !IsInFunctionalContext()) return;
  state->AddDialogAgent(boundaryModeAgent_);
  if (trimModeAgent_) state->AddDialogAgent(trimModeAgent_);
}

QARPrtModifyFaceFilletCommand::States QARPrtModifyFaceFilletCommand::BuildStates() {
  const bool near = prt_face_fillet_near_point != 0;
  const States states{GetInitialState(""),
                      AddPanelState("ObjectState"),
                      AddPanelState("SelectState"),
                      AddPanelState("PartingState"),
                      AddPanelState("KeepEdgeState"),
                      AddPanelState("HoldCurveState"),
                      AddPanelState("SpineState"),
                      near ? AddPanelState("NearPointState") : nullptr};
  auto agents = [&](QARDialogState* state, std::initializer_list<QARDialogAgent*> held) {
    for (QARDialogAgent* agent : held)
      if (agent && (agent != nearPointDialogAgent_ || near)) state->AddDialogAgent(agent);
    AddContextAgents(state);
  };
  agents(states.object, {firstFaceAgent_, secondFaceAgent_, keepEdgeAgent_, clearFacesAgent_, nearPointDialogAgent_,
                         holdCurveDialogAgent_, spineDialogAgent_, partingAgent_, axisRevAgent_});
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
  if (states.point)
    agents(states.point, {objectAgent_, nearPointAgent_, nearPointDialogAgent_, spineDialogAgent_,
                          holdCurveDialogAgent_, partingAgent_, keepEdgeAgent_, clearNearPointAgent_});
  // The widget's selector of each state: 1 faces, 2 limiting elements, 3 near point, 4 hold curve,
  // 5 spine, 6 edges to keep.
  static const int kSelectors[] = {1, 2, 3, 4, 5, 6};
  const std::pair<QARDialogState*, const int*> focused[] = {
      {states.object, &kSelectors[0]}, {states.parting, &kSelectors[1]}, {states.point, &kSelectors[2]},
      {states.hold, &kSelectors[3]},   {states.spine, &kSelectors[4]},   {states.keep, &kSelectors[5]}};
  for (const auto& [state, selector] : focused) {
    if (!state) continue;
    void* data = const_cast<int*>(selector);
    state->SetEnterAction(Action(&QARPrtModifyFaceFilletCommand::ActInState, nullptr, nullptr, data));
    state->SetLeaveAction(Action(&QARPrtModifyFaceFilletCommand::ActOutState, nullptr, nullptr, data));
  }
  return states;
}

void QARPrtModifyFaceFilletCommand::On(QARDialogState* from, QARDialogState* to, QARDialogAgent* agent,
                                       Transition action) {
  if (agent) AddTransition(from, to, IsOutputSetCondition(agent), action ? Action(action) : nullptr);
}

void QARPrtModifyFaceFilletCommand::OnOptions(QARDialogState* state) {
  if (!IsInShapeContext() && !IsInFunctionalContext()) return;
  On(state, state, boundaryModeAgent_, &QARPrtModifyFaceFilletCommand::ActBoundary);
  On(state, state, trimModeAgent_, &QARPrtModifyFaceFilletCommand::ActTrim);
}

void QARPrtModifyFaceFilletCommand::AddTransitions(const States& states) {
  [[maybe_unused]] const auto& [initial, object, select, parting, keep, hold, spine, point] = states;
  On(object, object, clearFacesAgent_, &QARPrtModifyFaceFilletCommand::ActClearFaceSelection);
  AddTransition(initial, object, Condition(&QARPrtModifyFaceFilletCommand::CondByPass),
                Action(&QARPrtModifyFaceFilletCommand::ActReadCSO));
  On(select, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  OnOptions(select);
  On(object, object, firstFaceAgent_, &QARPrtModifyFaceFilletCommand::ActRsur);
  OnOptions(object);
  On(object, select, secondFaceAgent_, nullptr);
  On(object, object, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  On(select, select, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  for (QARDialogState* from : {object, select})
    On(from, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(parting, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  On(parting, parting, clearPartingAgent_, &QARPrtModifyFaceFilletCommand::ActClearPartingSelection);
  On(parting, parting, partingAgentBidim_, &QARPrtModifyFaceFilletCommand::ActSelectPartingBidim);
  On(parting, parting, partingAgentRsur_, &QARPrtModifyFaceFilletCommand::ActSelectPartingRsur);
  if (f_multi_parting == 0) On(parting, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(parting, parting, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  OnOptions(parting);
  for (QARDialogState* from : {object, select, parting})
    On(from, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  On(keep, keep, clearKeepEdgesAgent_, &QARPrtModifyFaceFilletCommand::ActClearKeepEdges);
  On(keep, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  On(keep, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(keep, keep, keepEdgeSelectionAgent_, &QARPrtModifyFaceFilletCommand::ActKeepEdge);
  On(keep, keep, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  OnOptions(keep);
  for (QARDialogState* from : {object, select, parting, keep})
    On(from, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  On(hold, hold, clearHoldCurveAgent_, &QARPrtModifyFaceFilletCommand::ActClearHoldCurveSelection);
  On(hold, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  On(hold, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(hold, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  On(hold, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  On(hold, hold, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  OnOptions(hold);
  AddCurveAndPointTransitions(states);
}

void QARPrtModifyFaceFilletCommand::AddCurveAndPointTransitions(const States& states) {
  [[maybe_unused]] const auto& [initial, object, select, parting, keep, hold, spine, point] = states;
  for (QARDialogState* from : {object, select, hold, parting})
    On(from, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  // The hold curve picked: on to the spine while it is missing. The conditions only look; the
  // actions take the curve, so that a transition not taken never changes the fillet.
  AddTransition(
      hold, spine,
      AndCondition(IsOutputSetCondition(holdCurveAgent_), Condition(&QARPrtModifyFaceFilletCommand::CondSpineMissing)),
      Action(&QARPrtModifyFaceFilletCommand::ActSelectHoldCurveAgent));
  AddTransition(hold, hold, IsOutputSetCondition(holdCurveAgent_),
                Action(&QARPrtModifyFaceFilletCommand::ActSelectHoldCurveAgent));
  On(keep, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  On(spine, spine, clearSpineAgent_, &QARPrtModifyFaceFilletCommand::ActClearSpineSelection);
  On(spine, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  On(spine, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  On(spine, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(spine, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  AddTransition(
      spine, hold,
      AndCondition(IsOutputSetCondition(spineAgent_), Condition(&QARPrtModifyFaceFilletCommand::CondHoldCurveMissing)),
      Action(&QARPrtModifyFaceFilletCommand::ActSelectSpineAgent));
  AddTransition(spine, spine, IsOutputSetCondition(spineAgent_),
                Action(&QARPrtModifyFaceFilletCommand::ActSelectSpineAgent));
  On(spine, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  On(spine, spine, axisRevAgent_, &QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate);
  OnOptions(spine);
  if (!point) return;
  for (QARDialogState* from : {object, select, parting, keep, spine, hold})
    On(from, point, nearPointDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSelectNearPoint);
  On(point, point, nearPointAgent_, &QARPrtModifyFaceFilletCommand::ActNearPoint);
  On(point, object, objectAgent_, &QARPrtModifyFaceFilletCommand::ActSelectObject);
  On(point, spine, spineDialogAgent_, &QARPrtModifyFaceFilletCommand::ActSpine);
  On(point, hold, holdCurveDialogAgent_, &QARPrtModifyFaceFilletCommand::ActHoldCurve);
  On(point, parting, partingAgent_, &QARPrtModifyFaceFilletCommand::ActSelectParting);
  On(point, keep, keepEdgeAgent_, &QARPrtModifyFaceFilletCommand::ActSelectKeepEdge);
  On(point, point, clearNearPointAgent_, &QARPrtModifyFaceFilletCommand::ActClearNearPointSelection);
}

bool QARPrtModifyFaceFilletCommand::CondByPass(void*) { return true; }
bool QARPrtModifyFaceFilletCommand::CondSpineMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  return prt && !prt->GetSpine();
}
bool QARPrtModifyFaceFilletCommand::CondHoldCurveMissing(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  return prt && !prt->GetHoldCurve();
}

QARPrtModifyFaceFilletCommand::LostInputs QARPrtModifyFaceFilletCommand::InitializeFromFillet() {
  LostInputs lost;
  QARIFaceFillet_var faces(GetFillet().get());
  if (!faces || !QARIFillet_var(GetFillet().get())) return lost;
  QARSpecObject* spec = QARSpecObject::From(GetFillet().get());
  QARMfAlgoConfig* configuration = spec ? QARMfAlgoConfigServices::GetConfiguration(spec) : nullptr;
  short level = 0;
  if (configuration) level = static_cast<short>(configuration->GetModificationLevel("ModifFillet1"));
  if (configuration) configuration->Release();
  InitializePanelDisplay();
  if (GetMode() == 0) ManageTrimSupportSensitivity();
  SubscribeParameters();
  if (filletPanel_) filletPanel_->ActivateObjectField();
  CreateDimensions();
  const QARListValQARBaseUnknown_var sick = SickFeatures();
  lost.keepEdges = MarkLostKeepEdges(sick);
  RemoveLostLimitingElements(sick);
  DisplayLimiting(level);
  lost.faces = RemoveLostFaces();
  if (QARMfErrUpdate* updateError = spec ? spec->GetUpdateError() : nullptr)
    for (int i = 1; i <= sick.Size(); ++i) updateError->RemoveSickFeature(sick[i].get());
  if (!faces->GetFirstFace() || !faces->GetSecondFace()) {
    SetFaceToFilletFieldDialogVid();
    if (filletPanel_) filletPanel_->ActivateObjectField();
  } else if (filletPanel_) {
    filletPanel_->ClearObjectSelection();
  }
  // A local inverse made by a command stacked on this one becomes a child of the fillet.
  if (IsInShapeContext() || IsInVolumeContext()) {
    AddAnalyseNotificationCB(nullptr, "QARGuiCommandStackNotification",
                             &QARPrtModifyDressupFeatureCmd::ManageStackedInverseFeature, nullptr);
    UpdateSupportPanel();
  }
  if (QARIPrtFunctionalFaceFillet_var owner = QARIPrtFunctionalFaceFillet_var(GiveMyFeature().get()))
    ShowFunctionalSupport(owner->GetSupportElement());
  return lost;
}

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

// The last update names the inputs it found sick; without such a list every input is looked up.
QARListValQARBaseUnknown_var QARPrtModifyFaceFilletCommand::SickFeatures() const {
  QARSpecObject* spec = QARSpecObject::From(GetFillet().get());
  QARMfErrUpdate* updateError = spec ? spec->GetUpdateError() : nullptr;
  return updateError ? updateError->GetSickFeatures() : QARListValQARBaseUnknown_var();
}

// Both panels list the edges to keep that still resolve; the lost ones are marked in the view and
// withdrawn once the user has been told (TreatUnresolvedInputs).
QARListValQARISpecObject_var QARPrtModifyFaceFilletCommand::MarkLostKeepEdges(
    const QARListValQARBaseUnknown_var& sick) {
  QARListValQARISpecObject_var lost;
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return lost;
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  for (int i = 1; i <= kept.Size(); ++i) {
    const bool gone = sick.Size() == 0 ? !Resolves(kept[i]) : Holds(sick, kept[i]);
    if (gone) lost.Append(kept[i]);
  }
  for (int i = 1; i <= sick.Size(); ++i)
    if (IsOfKind(QARISpecObject_var(sick[i].get()), "MfREdge")) AddUnresolvedInISO(QARISpecObject_var(sick[i].get()));
  SetKeepEdgeListVidDialog();
  for (int i = 1; i <= lost.Size(); ++i) {
    if (sick.Size() == 0) AddUnresolvedInISO(lost[i]);
    DelKeepEdgeListVidDialog(lost[i]);
  }
  if (kept.Size() > 0 && filletPanel_) filletPanel_->ClearKeepEdgeSelection();
  return lost;
}

// A limiting face the part no longer has, or one the update found sick, is marked in the view and
// leaves the fillet and its field, with the limiting elements the dress-up base finds unresolved.
void QARPrtModifyFaceFilletCommand::RemoveLostLimitingElements(const QARListValQARBaseUnknown_var& sick) {
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (int i = limits.Size(); i >= 1; --i) {
    const QARIPrtLimitingElement_var limit(limits[i].get());
    const QARISpecObject_var element = limit ? limit->GetElement() : QARISpecObject_var();
    if (!element) continue;
    const bool gone = sick.Size() == 0 ? IsOfKind(element, "MfRSur") && !Resolves(element) : Holds(sick, element);
    if (!gone) continue;
    AddUnresolvedInISO(element);
    RemoveLimitingAt(i);
  }
  RemoveUnresolvedLimitingElements(GetFillet());
}

int QARPrtModifyFaceFilletCommand::RemoveLostFaces() {
  QARIFaceFillet_var faces(GetFillet().get());
  int lost = 0;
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
  if (lost.faces > 0) {
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
    const QARUnicodeString counts[] = {QARUnicodeString("0"), QARUnicodeString(std::to_string(lost.faces).c_str())};
    error->SetNLSParameters(2, counts);
    error->Throw(__FILE__, __LINE__);
  }
  if (lost.keepEdges.Size() > 0) {
    if (QARIPrtFaceFillet_var prt{GetFillet().get()}) prt->WithdrawKeepEdges(lost.keepEdges);
    UpdateReferenceElementInCaseUnresolved();
    auto* error = new QARPrtFilletInputError(0x20048, "PrtFilletInp48", "QARPrtErrorMsg");
    const QARUnicodeString count(std::to_string(lost.keepEdges.Size()).c_str());
    error->SetNLSParameters(1, &count);
    error->Throw(__FILE__, __LINE__);
  }
}

// The constant-radius edge fillet definition command's state graph: the eight states of its panel
// fields with the agents each listens to, the transitions between them, and the check of an edited
// fillet's inputs: those it can no longer find, and the intersection edges that tangency would take
// as their edges.
#include <string>
#include <vector>

#include "fillet/base/QARSpecialFeatureAgent.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/services/SickFeatures.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

// Builds the dialog graph of the fillet command and, for a fillet being edited, withdraws inputs
// that are lost and reports them. BuildGraph makes the states, connects them, builds the panel,
// subscribes to the parameters and only then checks the inputs. Three methods describe the
// transitions as rows of source, target, agent, action and optional condition, which
// BuildTransitions resolves by state name. The check gathers its losses in one LostInputs record,
// from which InputReport makes a single error that is thrown to the catch in BuildGraph.
bool IsOfType(const QARISpecObject_var& element, const char* type) {
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf(type);
}

}  // namespace

void QARPrtModifyFilletCommand::BuildGraph() {
  // When this returns true there is nothing more to build. The code after it relies on a fillet
  // being there, as the dimensions call near the end uses GetFillet() directly.
  if (BuildGraphWithoutFillet()) return;
  try {
    // Mode 0 is the edit of an existing fillet. Its state is recorded before the check below can
    // withdraw inputs from it.
    if (createMode_ == 0) RecordEditedFilletState();
    // The states must exist first, since the transitions look them up by name in the map returned
    // here.
    BuildTransitions(BuildStates());
    if (filletPanel_) {
      filletPanel_->Build();
      filletPanel_->UpdateComboCurrentPropagation(GetPropagModeType());
      if (GetMode() == 0) ManageTrimSupportSensitivity();
    }
    if (QARIPrtFunctionalFillet_var owner = QARIPrtFunctionalFillet_var(GiveMyFeature().get()))
      ShowFunctionalSupport(owner->GetSupportElement());
    ComputeParting();
    SubscribeParameters();
    UpdatePanelWithToolbar();
    // The check comes after the graph, the panel and the subscriptions because it may throw its
    // report. With that order a fillet with lost inputs still gets a complete panel to repair it
    // with.
    CheckInputs();
    // A report of the check leaves the flag clear: the first activation then shows the fillet again.
    graphBuilt_ = 1;
  } catch (QARError* error) {
    ManageError(error);
  }
  // These lines run after a reported error too, so the lists and dimensions show what is left once
  // the check has withdrawn the lost inputs.
  SetKeepEdgeListVidDialog();
  UnsetBlendPanel();
  FillBlendPanel();
  RefreshObjectsField();
  ActCreateDimensions(GetFillet()->GetFeatContainer());
  if (filletPanel_) filletPanel_->UpdateBlendList();
  QARPrtModifyBaseFilletCommand::BuildGraph();
}

QARPrtModifyFilletCommand::States QARPrtModifyFilletCommand::BuildStates() {
  // The ends relimitation and the trim of the support are options of surface fillets only.
  const bool relimits = IsInShapeContext() || IsInFunctionalContext();
  // Outside the shape and functional contexts both pointers are null. The add function skips null
  // agents, so the lists below can name them without a test in each state.
  QARDialogAgent* const boundary = relimits ? boundaryModeAgent_ : nullptr;
  QARDialogAgent* const trimMode = relimits ? trimModeAgent_ : nullptr;
  States states;
  auto add = [&](const char* name, std::initializer_list<QARDialogAgent*> agents) {
    QARDialogState* state = AddPanelState(name);
    // All eight states get the same leave action by being created through this function. A state
    // made elsewhere would need it set separately.
    state->SetLeaveAction(Action(&QARPrtModifyFilletCommand::RefreshLeaveAction));
    for (QARDialogAgent* agent : agents)
      if (agent) state->AddDialogAgent(agent);
    states[name] = state;
  };
  // This state takes the picks of objects itself, so it listens to objectSelectionAgent_ and not
  // to objectAgent_, the agent that leads back here from other fields.
  add("NulState", {selectedFeaturesPanelAgent_, selectedAgainstFeaturesAgent_, objectSelectionAgent_, radiusAgent_,
                   propagationModeAgent_, axisRevAgent_, boundary, trimMode, keepEdgeAgent_, spineDialogAgent_,
                   filletTypeAgent_, partingAgent_, trimTypeAgent_, dimensionAgent_, partingElementAgent_,
                   vertexBlendAgent_, clearSelectFilletElementsAgent_, blendEditAgent_, blendPanelAgent_});
  // Besides its own selection and clear agents, the state lists the agents of the other fields, so
  // that a click in one of those can leave it.
  add("KeepEdgeState", {selectedAgainstFeaturesAgent_, keepEdgeSelectionAgent_, objectAgent_, propagationModeAgent_,
                        axisRevAgent_, vertexBlendAgent_, boundary, trimMode, radiusAgent_, spineDialogAgent_,
                        filletTypeAgent_, partingAgent_, trimTypeAgent_, dimensionAgent_, clearSelectKeepEdgesAgent_,
                        selectedFeaturesPanelAgent_, partingElementAgent_, blendEditAgent_, blendPanelAgent_});
  add("SpineState",
      {selectedAgainstFeaturesAgent_, spineAgent_, spineDialogAgent_, radiusAgent_, keepEdgeAgent_, objectAgent_,
       partingAgent_, propagationModeAgent_, axisRevAgent_, trimTypeAgent_, dimensionAgent_, vertexBlendAgent_,
       partingElementAgent_, boundary, trimMode, selectedFeaturesPanelAgent_, blendEditAgent_, blendPanelAgent_});
  // The four agents that pick limiting elements and the one for the point handles are listed in
  // this state alone, so those picks are taken just while the limiting field is active.
  add("PartingState", {selectedAgainstFeaturesAgent_,
                       partingAgentZeroDim_,
                       partingAgentPoint_,
                       partingAgentBidim_,
                       partingAgentRsur_,
                       partingAgent_,
                       radiusAgent_,
                       keepEdgeAgent_,
                       objectAgent_,
                       spineDialogAgent_,
                       filletTypeAgent_,
                       propagationModeAgent_,
                       axisRevAgent_,
                       trimTypeAgent_,
                       dimensionAgent_,
                       blendEditAgent_,
                       blendPanelAgent_,
                       vertexBlendAgent_,
                       partingElementAgent_,
                       pointLimitingManipAgent_,
                       clearSelectionAgent_,
                       limitingEditionAgent_,
                       boundary,
                       trimMode,
                       selectedFeaturesAgent_,
                       selectedFeaturesPanelAgent_});
  // The boundary and trim mode agents are left out here. FieldTransitions matches this by not
  // adding the in-place options to this state.
  add("PartingFieldState", {partingElementSelectionAgent_, selectedAgainstFeaturesAgent_, partingAgent_, radiusAgent_,
                            keepEdgeAgent_, objectAgent_, spineDialogAgent_, filletTypeAgent_, propagationModeAgent_,
                            axisRevAgent_, trimTypeAgent_, dimensionAgent_, blendEditAgent_, blendPanelAgent_,
                            clearPartingElementAgent_, selectedFeaturesPanelAgent_, vertexBlendAgent_});
  add("BlendState",
      {selectedAgainstFeaturesAgent_, blendEditAgent_, spineDialogAgent_, filletTypeAgent_, objectAgent_,
       dimensionAgent_, propagationModeAgent_, keepEdgeAgent_, partingAgent_, axisRevAgent_, trimTypeAgent_,
       radiusAgent_, vertexBlendAgent_, partingElementAgent_, selectedFeaturesPanelAgent_, boundary, trimMode});
  // Features can be chosen in two ways here: panelSelectionAgent_ reports a click in the intersect
  // panel and featureSelectionAgent_ a direct selection. Each has its own action in
  // FeatureTransitions.
  add("SelectedFeaturesState",
      {selectedFeaturesPanelAgent_, intersectOKAgent_, intersectCancelAgent_, panelSelectionAgent_, radiusAgent_,
       propagationModeAgent_, axisRevAgent_, boundary, trimMode, keepEdgeAgent_, spineDialogAgent_, partingAgent_,
       trimTypeAgent_, dimensionAgent_, clearSelectFilletElementsAgent_, featureSelectionAgent_,
       selectedAgainstFeaturesAgent_, partingElementAgent_});
  add("SelectedAgainstFeaturesState",
      {selectedAgainstFeaturesAgent_, intersectOKAgent_, intersectCancelAgent_, radiusAgent_, propagationModeAgent_,
       axisRevAgent_, boundary, trimMode, keepEdgeAgent_, spineDialogAgent_, filletTypeAgent_, partingAgent_,
       trimTypeAgent_, dimensionAgent_, selectedFeaturesPanelAgent_, objectAgent_, partingElementAgent_,
       clearSelectedFeaturesAgent_, againstFeatureSelectionAgent_});
  return states;
}

namespace {

// These strings are the keys of the states map and must match the names given in BuildStates
// letter for letter. A name that differs makes the lookup in BuildTransitions fail.
const char* const nul = "NulState";
const char* const keep = "KeepEdgeState";
const char* const spine = "SpineState";
const char* const parting = "PartingState";
const char* const field = "PartingFieldState";
const char* const blend = "BlendState";
const char* const features = "SelectedFeaturesState";
const char* const against = "SelectedAgainstFeaturesState";

}  // namespace

// These rows have the same source and target, so changing an option leaves the user in the field
// being worked on.
void QARPrtModifyFilletCommand::AddOptionsInPlace(Rows& rows, const char* state, QARDialogAgent* boundary,
                                                  QARDialogAgent* trimMode) {
  using C = QARPrtModifyFilletCommand;
  AddInPlace<C, const char*>(rows, state,
                             {{propagationModeAgent_, &C::ActPropagation},
                              {axisRevAgent_, &C::ActChangeDirection},
                              {trimTypeAgent_, &QARPrtModifyEdgeFilletCommand::ActSelectTrimType},
                              {dimensionAgent_, &C::ActDim},
                              {boundary, &C::ActBoundary},
                              {trimMode, &C::ActTrim}});
  // This row is written out in full because it carries a condition: CreateBlend runs just when
  // IsVertexSelectionOK accepts the vertex.
  rows.push_back({state, state, vertexBlendAgent_, &C::CreateBlend, &C::IsVertexSelectionOK});
}

// Each field is entered alike from every other state; the edges' field states answer the options
// of the panel in place.
QARPrtModifyFilletCommand::Rows QARPrtModifyFilletCommand::FieldTransitions(QARDialogAgent* boundary,
                                                                            QARDialogAgent* trimMode) {
  using C = QARPrtModifyFilletCommand;
  // Rows are plain data. Nothing is connected to the dialog until BuildTransitions passes them on,
  // so the three row methods do not depend on the order in which they are called.
  Rows rows;
  AddInPlace<C, const char*>(
      rows, nul,
      {{objectSelectionAgent_, &C::ActObject}, {clearSelectFilletElementsAgent_, &C::ActClearFilletElements}});
  AddInPlace<C, const char*>(
      rows, keep, {{keepEdgeSelectionAgent_, &C::ActKeepEdge}, {clearSelectKeepEdgesAgent_, &C::ActClearKeepEdges}});
  AddInPlace<C, const char*>(rows, spine, {{spineAgent_, &C::ActCreateSpine}});
  // Five states share the full set of options. The parting field state gets a shorter set in
  // LimitingTransitions, and the two feature states get theirs in FeatureTransitions.
  for (const char* state : {nul, keep, spine, parting, blend}) AddOptionsInPlace(rows, state, boundary, trimMode);
  // The target is missing from the source list, so the agent that enters a field has no row from
  // that field to itself. The other field entries here follow the same pattern.
  AddFromEach<C, const char*>(rows, {nul, spine, parting, field, blend, features, against}, keep, keepEdgeAgent_,
                              &C::ActSelectKeepEdge);
  // The objects field leads back to the objects of a fillet of edges, as from every state.
  AddFromEach<C, const char*>(rows, {keep, spine, parting, field, blend, against}, nul, objectAgent_,
                              &C::ActSelectObject, &C::CondByPass);
  AddFromEach<C, const char*>(rows, {keep, nul, parting, field, blend, features, against}, spine, spineDialogAgent_,
                              &C::ActSelectSpine);
  AddFromEach<C, const char*>(rows, {keep, nul, parting, field}, spine, filletTypeAgent_, &C::ActSelectSpine);
  return rows;
}

// The limiting elements' fields: the limiting elements and points, the parting element and the blends.
QARPrtModifyFilletCommand::Rows QARPrtModifyFilletCommand::LimitingTransitions() {
  using C = QARPrtModifyFilletCommand;
  Rows rows;
  AddInPlace<C, const char*>(rows, parting,
                             {{partingAgentBidim_, &C::ActSelectPartingBidim},
                              {partingAgentPoint_, &C::ActSelectPartingPoint},
                              {partingAgentZeroDim_, &C::ActSelectPartingZeroDim},
                              {partingAgentRsur_, &C::ActSelectPartingRsur},
                              {pointLimitingManipAgent_, &C::ActRemovePointParting},
                              {clearSelectionAgent_, &QARPrtModifyEdgeFilletCommand::ClearSelectionPartingList},
                              {limitingEditionAgent_, &QARPrtModifyEdgeFilletCommand::UpdateLimitingVisu}});
  AddInPlace<C, const char*>(rows, field,
                             {{partingElementSelectionAgent_, &C::ActPartingElementSel},
                              {clearPartingElementAgent_, &C::ActClearPartingField},
                              {axisRevAgent_, &C::ActChangeDirection}});
  // The vertex row is repeated for this state because AddOptionsInPlace, which adds it for five
  // others, is not called for it.
  rows.push_back({field, field, vertexBlendAgent_, &C::CreateBlend, &C::IsVertexSelectionOK});
  rows.push_back({blend, blend, blendEditAgent_, &C::ActBlend});
  AddFromEach<C, const char*>(rows, {keep, nul, spine, field, blend, features, against}, parting, partingAgent_,
                              &C::ActSelectParting);
  // Entering the parting field takes the field's own action, as from every other state.
  AddFromEach<C, const char*>(rows, {keep, nul, spine, parting, blend, features, against}, field, partingElementAgent_,
                              &C::ActPartingField);
  // A value typed in the blend field enters the blend state and is applied at once by ActBlend,
  // the same action that handles later edits inside the state. No row leads from the two feature
  // states to the blends.
  AddFromEach<C, const char*>(rows, {nul, spine, parting, keep, field}, blend, blendEditAgent_, &C::ActBlend);
  // Clicking in the blend panel enters the same state through ActSelectBlend, which prepares the
  // selection without applying a setback value.
  AddFromEach<C, const char*>(rows, {nul, spine, keep, parting, field}, blend, blendPanelAgent_, &C::ActSelectBlend);
  return rows;
}

// The states of the features whose intersection edges are filleted, and of the features they are
// filleted against.
QARPrtModifyFilletCommand::Rows QARPrtModifyFilletCommand::FeatureTransitions(QARDialogAgent* boundary,
                                                                              QARDialogAgent* trimMode) {
  using C = QARPrtModifyFilletCommand;
  Rows rows;
  AddInPlace<C, const char*>(rows, features,
                             {{panelSelectionAgent_, &C::ActSelectFeature},
                              {selectedFeaturesPanelAgent_, &C::ActSelectedFeatures},
                              {featureSelectionAgent_, &C::ActSelectFeatureAgent},
                              {dimensionAgent_, &C::ActDim},
                              {trimTypeAgent_, &QARPrtModifyEdgeFilletCommand::ActSelectTrimType},
                              {intersectOKAgent_, &C::ActOKIntersect},
                              {intersectCancelAgent_, &C::ActCancelIntersect},
                              {boundary, &C::ActBoundary},
                              {trimMode, &C::ActTrim},
                              {axisRevAgent_, &C::ActChangeDirection},
                              {clearSelectFilletElementsAgent_, &C::ActClearFilletElements}});
  // Cancel of the intersect panel undoes its choices and stays, as in the features state.
  AddInPlace<C, const char*>(rows, against,
                             {{againstFeatureSelectionAgent_, &C::ActSelectAgainstFeatureAgent},
                              {clearSelectedFeaturesAgent_, &C::ActClearSelectAgainstFeatureAgent},
                              {intersectOKAgent_, &C::ActOKIntersect},
                              {dimensionAgent_, &C::ActDim},
                              {trimTypeAgent_, &QARPrtModifyEdgeFilletCommand::ActSelectTrimType},
                              {intersectCancelAgent_, &C::ActCancelIntersect}});
  // A change of propagation leaves the feature states for the objects state, whereas
  // AddOptionsInPlace handles it without a change of state.
  AddFromEach<C, const char*>(rows, {features, against}, nul, propagationModeAgent_, &C::ActPropagation);
  AddFromEach<C, const char*>(rows, {nul, keep, spine, parting, blend, field, against}, features,
                              selectedFeaturesPanelAgent_, &C::ActSelectedFeatures);
  // This completes the objects field rows of FieldTransitions: same agent and same six source
  // states, with the opposite condition. One click therefore leads to the objects state when
  // CondByPass holds and to the features state when CondNotByPass holds.
  AddFromEach<C, const char*>(rows, {keep, spine, blend, field, parting, against}, features, objectAgent_,
                              &C::ActSelectedFeatures, &C::CondNotByPass);
  AddFromEach<C, const char*>(rows, {features, nul, keep, spine, parting, blend, field}, against,
                              selectedAgainstFeaturesAgent_, &C::ActSelectedAgainstFeatures);
  return rows;
}

void QARPrtModifyFilletCommand::BuildTransitions(const States& states) {
  using C = QARPrtModifyFilletCommand;
  // The test must stay the same as in BuildStates. Otherwise a row could name the boundary or trim
  // agent in a context where the states do not listen to it.
  const bool relimits = IsInShapeContext() || IsInFunctionalContext();
  QARDialogAgent* const boundary = relimits ? boundaryModeAgent_ : nullptr;
  QARDialogAgent* const trimMode = relimits ? trimModeAgent_ : nullptr;
  Rows rows = FieldTransitions(boundary, trimMode);
  for (const Rows& more : {LimitingTransitions(), FeatureTransitions(boundary, trimMode)})
    rows.insert(rows.end(), more.begin(), more.end());
  auto state = [&](const char* name) { return states.at(name); };
  // The two initial transitions run the same action and differ in condition and target, so the
  // command opens either on the objects or on the features.
  AddTransition(GetInitialState(""), state(nul), Condition(&C::CondByPass), Action(&C::ActReadCSO));
  AddTransition(GetInitialState(""), state(features), Condition(&C::CondNotByPass), Action(&C::ActReadCSO));
  AddTransitionRows(rows, state);
  // The filter agent is connected in all eight states, so a change of the intersection edge
  // settings is handled whichever field is active. A new state has to be added to this list too.
  for (const char* name : {against, features, nul, keep, spine, parting, field, blend}) AddAcceptOnNotify(state(name));
}

void QARPrtModifyFilletCommand::AddAcceptOnNotify(QARDialogState* state) {
  AddAgentTransition(state, userFilterAgent_, Action(&QARPrtModifyFilletCommand::OnIntersectEdgeSettingsChange));
}

// Losses come from one of two sources. If the fillet has sick features, those are classified; if
// it has none, the inputs are looked up one by one. Objects off the body or not linear and
// unresolved limiting elements are handled in both cases.
void QARPrtModifyFilletCommand::CheckInputs() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt || createMode_ != 0) return;
  // The blends are tried before any input is withdrawn, so this tells whether they failed on the
  // fillet as it was opened.
  const bool blendBroken = ComputeBlend(0) != 0;
  const SickFeatures sick = SickFeaturesOf(GetFillet());
  // Using one source or the other keeps an input from being counted twice. With two sick features
  // lookUp is false, both lookup loops end at once and ClassifySickFeature runs twice.
  const bool lookUp = sick.list.Size() == 0;
  LostInputs lost;
  if (lookUp) CheckLimitingElements(lost);
  lost.limiting += RemoveUnresolvedLimitingElements(GetFillet());
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; lookUp && i <= objects.Size(); ++i) {
    // Intersection edges are not looked up here. Those that tangency would take are handled by
    // ConfirmIntersectionEdges, after a question to the user.
    if (QARIMfIntersectionEdge_var(objects[i].get()) || !IsUnresolvedInput(objects[i])) continue;
    lost.objects.Append(objects[i]);
    // The two counters split the entries of lost.objects between them: one lost edge and two lost
    // faces give three entries, with edges at 1 and faces at 2. The report shows the counters, so
    // whoever appends to the list must raise one of them.
    ++(IsFace(objects[i]) ? lost.faces : lost.edges);
  }
  // These objects leave the fillet and are journaled inside the call, so they are just counted and
  // do not join lost.objects, which is withdrawn further down.
  lost.refused = WithdrawObjectsOffBodyOrNotLinear();
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  for (int i = 1; lookUp && i <= kept.Size(); ++i)
    if (IsUnresolvedInput(kept[i])) {
      // A lost kept edge is only recorded and displayed at this point. InputReport withdraws it
      // when it prepares the error.
      lost.kept.Append(kept[i]);
      AddUnresolvedInISO(kept[i]);
    }
  for (int i = 1; i <= sick.list.Size(); ++i) {
    sick.error->RemoveSickFeature(sick.list[i].get());
    ClassifySickFeature(QARISpecObject_var(sick.list[i].get()), lost);
  }
  // The question may append to lost.objects and raise lost.edges, both passed by reference, so it
  // has to come before the withdrawal on the next line.
  const bool asked = ConfirmIntersectionEdges(lost.objects, lost.edges);
  WithdrawLostObjects(lost.objects, "WithdrawObjectToFillet");
  // Once the user has been asked, no report follows, whatever the answer. CheckInputs then returns
  // normally and BuildGraph sets graphBuilt_.
  if (asked) return;
  if (QARPrtFilletInputError* error = InputReport(lost, blendBroken)) error->Throw(__FILE__, __LINE__);
}

// One error is made for the most important loss: lost objects, kept edges or limiting elements
// first, then broken blends or lost points, then refused objects. With one lost edge and two
// refused objects the report gives 1 edge and 0 faces and leaves out the refused ones. Null means
// there is nothing to report.
QARPrtFilletInputError* QARPrtModifyFilletCommand::InputReport(const LostInputs& lost, bool blendBroken) {
  auto count = [](int value) { return QARUnicodeString(std::to_string(value).c_str()); };
  QARPrtFilletInputError* error = nullptr;
  if (lost.objects.Size() + lost.kept.Size() + lost.limiting > 0) {
    if (lost.kept.Size() == 0) {
      error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
      const QARUnicodeString counts[] = {count(lost.edges), count(lost.faces)};
      // The first argument is the length of the array and must change with it; the kept edges
      // variant below passes three counts.
      error->SetNLSParameters(2, counts);
    } else {
      // Making this report also changes the fillet, as the lost kept edges are withdrawn here. The
      // method should therefore be called once per check.
      WithdrawLostKeepEdges(lost.kept);
      error = new QARPrtFilletInputError(0x20019, "PrtFilletInp19", "QARPrtErrorMsg");
      const QARUnicodeString counts[] = {count(lost.edges), count(lost.faces), count(lost.kept.Size())};
      error->SetNLSParameters(3, counts);
    }
    // The reference element is updated after the withdrawals above, so that it is judged on the
    // inputs that remain.
    UpdateReferenceElementInCaseUnresolved();
  } else if (blendBroken || lost.points > 0) {
    // If the blends failed without a lost point, the same message is used and its count is 0.
    error = new QARPrtFilletInputError(0x20040, "PrtFilletInp40", "QARPrtErrorMsg");
    const QARUnicodeString counts[] = {count(lost.points)};
    error->SetNLSParameters(1, counts);
  } else if (lost.refused > 0) {
    error = new QARPrtFilletInputError(0x20053, "PrtFilletInp53", "QARPrtErrorMsg");
    const QARUnicodeString counts[] = {count(lost.refused)};
    error->SetNLSParameters(1, counts);
  }
  return error;
}

int QARPrtModifyFilletCommand::WithdrawObjectsOffBodyOrNotLinear() {
  QARIEdgeFillet_var edge(GetFillet().get());
  const int propagation = edge ? edge->GetPropagation() : 0;
  // Just modes 4 and 7 put these conditions on the objects. Without a fillet the mode reads as 0
  // and the method returns here, so edge can be used below without another test.
  if (propagation != 4 && propagation != 7) return 0;
  QARListValQARISpecObject_var refused;
  QARListValQARISpecObject_var notLinear;
  // If the test itself fails, its lists are not used and no object is withdrawn.
  if (FAILED(CheckSameBodyAndLinearity(GetFillet(), refused, notLinear))) return 0;
  // Both kinds are treated alike from here. Two objects off the body and one that is not linear
  // give three withdrawn and a result of 3.
  for (int i = 1; i <= notLinear.Size(); ++i) refused.Append(notLinear[i]);
  if (refused.Size() == 0) return 0;
  // The refused objects are edges of the fillet, not the features a feature propagation selects:
  // they leave its edges, journaled as any object that leaves it.
  for (int i = 1; i <= refused.Size(); ++i) RemoveAssociatedBlend(refused[i]);
  // The blends tied to the objects were removed just before, while the objects were still edges of
  // the fillet.
  edge->RemoveEdges(refused);
  Journal("WithdrawObjectToFillet", refused);
  return refused.Size();
}

void QARPrtModifyFilletCommand::SubscribeParameters() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  // Both callbacks capture this, so they must not fire once the command is gone. An interface the
  // fillet does not offer means that its parameter is not followed.
  if (edge) parameterCallbacks_.Add(0, edge->GetRadiusParameter().get(), nullptr, [this] { UpdateRadiusParm(); });
  if (prt) parameterCallbacks_.Add(1, prt->GetConicParameter().get(), nullptr, [this] { UpdateConicParm(); });
}

void QARPrtModifyFilletCommand::UpdateRadiusParm() {
  QARPrtModifyBaseFilletCommand::UpdateRadiusParm();
  ManagePREVIEWSensitivity(1);
}

// Unlike the radius, the conic parameter has no base class update here, and its change matters
// just when a panel is there to enable the preview.
void QARPrtModifyFilletCommand::UpdateConicParm() {
  if (filletPanel_) ManagePREVIEWSensitivity(1);
}

// The two counts are kept apart because InputReport gives them different errors: lost supports
// alone lead to the points message, lost faces to the one for lost inputs. They are added to, not
// assigned, since other steps also raise lost.limiting.
void QARPrtModifyFilletCommand::CheckLimitingElements(LostInputs& lost) {
  const LostLimits limits = WithdrawLostLimitingElements(false, true);
  lost.points += limits.supports;
  lost.limiting += limits.faces;
}

// A sick feature is given one role, and the first match wins. An edge is looked for among the kept
// edges and a face among the limiting elements; what matches neither counts as a lost object.
// CheckInputs has already made sure that the fillet offers the interfaces used here.
void QARPrtModifyFilletCommand::ClassifySickFeature(const QARISpecObject_var& feature, LostInputs& lost) {
  auto sameAs = [&](const QARISpecObject_var& input) {
    if (input.get() == feature.get()) return true;
    // Two intersection edges can be different features with the same result, so identity is not
    // enough for them. The comparison is made just with prt_blend_corner set, and only S_OK counts
    // as a match.
    return prt_blend_corner && QARIMfIntersectionEdge_var(feature.get()) && QARIMfIntersectionEdge_var(input.get()) &&
           IsIntersectionSameResult(feature, input) == S_OK;
  };
  const bool edge = IsOfType(feature, "MfREdge") || QARIMfIntersectionEdge_var(feature.get());
  if (edge) {
    const QARListValQARISpecObject_var kept = QARIPrtEdgeFillet_var(GetFillet().get())->GetKeepEdges();
    for (int i = 1; i <= kept.Size(); ++i)
      if (sameAs(kept[i])) {
        // The fillet's own kept edge is recorded, not the sick feature, because the two can be
        // different objects when they matched by result.
        lost.kept.Append(kept[i]);
        DelKeepEdgeListVidDialog(kept[i]);
        return;
      }
  } else if (IsFace(feature)) {
    const QARListValQARISpecObject_var limits = LimitingElements();
    for (int i = 1; i <= limits.Size(); ++i) {
      const QARIPrtLimitingElement_var limit(limits[i].get());
      if (!limit || !sameAs(limit->GetElement())) continue;
      ++lost.limiting;
      AddUnresolvedInISO(feature);
      // The position is valid for the list as it was read, so the method returns straight after
      // the removal and does not use a later index. The element is displayed before it is removed.
      RemoveLimitingAt(i, true);
      return;
    }
  } else {
    // A feature that is neither an edge nor a face is no input of these kinds, so it is left out
    // of the counts.
    return;
  }
  // A feature already recorded is not counted again, which keeps the edge and face counters in
  // step with the list. Locate gives 0 for a feature that is absent.
  if (lost.objects.Locate(feature) != 0) return;
  if (filletPanel_) filletPanel_->RemoveElementFromObjectList(feature);
  ++(edge ? lost.edges : lost.faces);
  lost.objects.Append(feature);
}

// The result tells whether the user was asked, not what the answer was. It is false just when
// there are no edges to ask about.
bool QARPrtModifyFilletCommand::ConfirmIntersectionEdges(QARListValQARISpecObject_var& lost, int& lostEdges) {
  const QARListValQARISpecObject_var toConfirm = IntersectionEdgesTangencyWouldTake();
  if (toConfirm.Size() == 0) return false;
  if (ConfirmTangencyForIntersectionEdges()) {
    // On a yes the mode becomes 0 in the fillet, in the command and in the panel's combo, which
    // must agree. The edges in question are then kept, and lost is returned unchanged.
    QARIEdgeFillet_var(GetFillet().get())->SetPropagation(0);
    SetPropagation(0);
    int tangency = 0;
    if (filletPanel_) filletPanel_->SetComboCurrentPropagation(tangency);
    return true;
  }
  // The question says that these edges leave the fillet otherwise: they are lost with the others.
  for (int i = 1; i <= toConfirm.Size(); ++i) lost.Append(toConfirm[i]);
  // The edges appended above raise the counter by the same number: with one edge already lost and
  // three to confirm, it becomes 4. CheckInputs withdraws them with the rest.
  lostEdges += toConfirm.Size();
  return true;
}

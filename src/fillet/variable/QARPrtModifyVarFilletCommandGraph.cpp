// The variable fillet definition command's state graph: the dispatch at start with the
// preselection, the edges-to-fillet state with its picks and its clear-all, and the panel filled
// from the fillet when the command starts, the inputs that no longer resolve withdrawn and counted.
#include <utility>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

void QARPrtModifyVarFilletCommand::BuildGraph() {
  if (BuildGraphWithoutFillet()) return;
  try {
    // The command's radius kind starts as the edited fillet's; a new fillet keeps only several values.
    const QARIEdgeFillet_var edge(GetFillet().get());
    const int kind = edge ? edge->GetRadiusType() : 0;
    filletType_ = creationFlag_ == 0 || kind == 2 ? kind : 0;
    if (creationFlag_ == 0) RecordEditedFilletState();
    QARDialogState* initial = GetInitialState("");
    BuildEdgeState();
    BuildFieldStates();
    BuildOptionTransitions();
    BuildFeatureStates();
    BuildPartingFieldState();
    BuildBlendState();
    BuildEditValuesTransitions();
    BuildRadiusKindTransitions();
    BuildDimensionTransitions();
    BuildAgainstFeatureEntries();
    BuildToolbarSettingTransitions();
    BuildRelimitationTransitions();
    BuildFeatureStateLinks();
    BuildSideArrowTransitions();
    BuildKeepEdgeRefusals();
    BuildUnansweredAgents();
    SetStateActions();
    using C = QARPrtModifyVarFilletCommand;
    AddTransition(initial, edgeState_, Condition(&C::CondByPass), Action(&C::ActReadCSO));
    ComputeParting();
    FillPanelFromFillet();
  } catch (QARError* error) {
    ManageError(error);
  }
  QARPrtModifyBaseFilletCommand::BuildGraph();
  graphJustBuilt_ = true;
}

void QARPrtModifyVarFilletCommand::BuildEdgeState() {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  edgeState_ = AddPanelState(prt && prt->GetChordal() == 1 ? "ChordalFillet" : "VarFillet");
  using C = QARPrtModifyVarFilletCommand;
  AddAgentTransition(edgeState_, edgeSelectionAgent_, Action(&C::ActEdgen));
  AddAgentTransition(edgeState_, trimTypeAgent_, Action(&C::ActTrimType));
  AddAgentTransition(edgeState_, clearSelectFilletElementsAgent_, Action(&C::ActClearFilletElements));
}

void QARPrtModifyVarFilletCommand::BuildAgainstFeatureEntries() {
  using C = QARPrtModifyVarFilletCommand;
  // The intersected-features field is reached from every field state; from the parting field the
  // features are chosen again first, as that state holds no feature of the fillet. The edges state
  // holds the field's agent but waits on it for nothing.
  edgeState_->AddDialogAgent(selectedAgainstFeaturesAgent_);
  for (QARDialogState* state : {keepEdgeState_, pointState_, spineState_, limitingState_, blendState_}) {
    AddAgentTransition(state, selectedAgainstFeaturesAgent_, Action(&C::ActSelectedAgainstFeatures),
                       againstFeaturesState_);
  }
  AddAgentTransition(partingFieldState_, selectedAgainstFeaturesAgent_, Action(&C::ActSelectedFeatures),
                     againstFeaturesState_);
}

void QARPrtModifyVarFilletCommand::BuildToolbarSettingTransitions() {
  // Every state but the parting field's follows the toolbar's intersect-edge setting.
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_,
                                selectedFeaturesState_, againstFeaturesState_})
    AddAgentTransition(state, userFilterAgent_, Action(&QARPrtModifyVarFilletCommand::OnIntersectEdgeSettingsChange));
}

void QARPrtModifyVarFilletCommand::BuildFeatureStateLinks() {
  using C = QARPrtModifyVarFilletCommand;
  auto enter = [this](QARDialogState* from, QARDialogState* to, QARDialogCondition* condition) {
    AddTransition(from, to, condition, Action(&C::ActSelectedFeatures));
  };
  for (QARDialogState* state : {selectedFeaturesState_, againstFeaturesState_}) {
    AddAgentTransition(state, trimTypeAgent_, Action(&C::ActTrimType));
    AddAgentTransition(state, tracksActivationAgent_, Action(&C::ActTracksActivation));
    AddAgentTransition(state, g1ActivationAgent_, Action(&C::ActG1Activation));
    AddAgentTransition(state, blendModeChangeAgent_, Action(&C::ActChangeBlendActivation));
    state->AddDialogAgent(partingElementAgent_);
    enter(state, partingFieldState_, IsOutputSetCondition(partingElementAgent_));
  }
  for (QARDialogState* state : {blendState_, partingFieldState_}) {
    state->AddDialogAgent(selectedFeaturesPanelAgent_);
    enter(state, selectedFeaturesState_, IsOutputSetCondition(selectedFeaturesPanelAgent_));
  }
  // The keep-edge and point fields lead to the edges only while the fillet fillets edges (their
  // transitions to the edges state wait on CondByPass).
  for (QARDialogState* state : {keepEdgeState_, pointState_, partingFieldState_})
    enter(state, selectedFeaturesState_,
          AndCondition(IsOutputSetCondition(edgeAgent_), Condition(&C::CondFeatureMode)));
}

void QARPrtModifyVarFilletCommand::BuildUnansweredAgents() {
  const std::pair<QARDialogState*, QARDialogAgent*> held[] = {
      {partingFieldState_, propagationModeAgent_}, {partingFieldState_, dimensionAgent_},
      {partingFieldState_, trimTypeAgent_},        {partingFieldState_, blendEditAgent_},
      {againstFeaturesState_, filletTypeAgent_},   {againstFeaturesState_, axisRevAgent_}};
  for (auto [state, agent] : held)
    AddAgentTransition(state, agent, Action(&QARPrtModifyVarFilletCommand::ForgetAgentValue, nullptr, nullptr, agent));
}

bool QARPrtModifyVarFilletCommand::ForgetAgentValue(void* data) {
  static_cast<QARDialogAgent*>(data)->InitializeAcquisition();
  return true;
}

bool QARPrtModifyVarFilletCommand::OnIntersectEdgeSettingsChange(void*) {
  const int mode = TakeToolbarMode();
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  SetDialogVidPropagComboSensitivity(true);
  RefreshPropagationLines();
  const int current = edge->GetPropagation();
  if (int wanted = ToolbarSettingPropagation(mode, current); wanted != current) {
    edge->SetPropagation(wanted);
    JournalPropagation(wanted);
    SetDialogVidComboCurrentPropagation(wanted);
    if (mode == QARPrtUserFilterToolbarListener::C1IntersectionEdges) AnswerToolbarTangency();
  }
  // While the toolbar takes intersection edges the propagation of a shape design is its own.
  if (mode != 0 && IsInShapeContext()) SetDialogVidPropagComboSensitivity(false);
  // Edges picked under the former setting leave the fillet, with a word to the user.
  if (const QARListValQARISpecObject_var objects = edge->GetEdges(); objects.Size() > 0) {
    ManageWarningOK("QARPrtModifyFilletCommand", "FilletPropagation");
    RemoveFilletElts(objects);
    ActCreateDimensions(ActivePart());
  }
  return ActPropagation(nullptr);
}

bool QARPrtModifyVarFilletCommand::CondByPass(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return true;
  const int propagation = edge->GetPropagation();
  return propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
}

void QARPrtModifyVarFilletCommand::FillPanelFromFillet() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  InitializePanelDisplay();
  // The edited fillet's spine is the one its own journal gave it.
  spineJournaled_ = edge->GetSpine() != nullptr;
  // The widget shows the fillet's radius and radius type from the fillet itself.
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) {
    const QARIQvoParm_var radius = edge->GetRadiusParameter();
    panel->SetRadiusParameter(radius);
    panel->SetCurrentValueParm(radius);
    int chordal = prt->GetChordal() == 1 ? 0 : 1;
    panel->SetChordalRadiusType(chordal);
  }
  // Edges joining a variable fillet take the radius at their vertices from the first pick on.
  const bool constant = edge->GetRadiusType() == 0 && force_old_var_edges == 0;
  oldVariableEdges_ = constant ? 0 : 1;
  SetDialogVidButtonVariationType(constant ? 0 : prt->GetVariationType() == 2 ? 2 : 1);
  // The propagation lines the fillet's context offers, the fillet's own shown.
  int listType = GetPropagModeType();
  UpdateDialogVidComboCurrentPropagation(listType);
  int shown = listType == 7 ? 8 : edge->GetPropagation();
  SetDialogVidComboCurrentPropagation(shown);
  if (GetMode() == 0) ManageTrimSupportSensitivity();
  ActCreateDimensions(ActivePart());
  if (QARIPrtFunctionalFillet_var owner = QARIPrtFunctionalFillet_var(GiveMyFeature().get()))
    ShowFunctionalSupport(owner->GetSupportElement());
  // What the edited fillet lost leaves it now (its blends computed on the way, then listed in the
  // blend field); the user is told once the panel shows the rest.
  // Edges joining a fillet of points take the radius at their vertices.
  if (edge->GetVariationPoints().Size() > 0) oldVariableEdges_ = 1;
  QARPrtFilletInputError* lost = WithdrawLostInputs();
  UpdatePanelWithToolbar();
  FillBlendPanel();
  RefreshEdgesField();
  SetDialogVidPointList("");
  const std::vector<QARIQvoParm_var> found = MakePointHandles();
  PropagateFillet();
  EditFromLastPoint(found);
  conicCallback_.Add(0, prt->GetConicParameter().get(), nullptr, [this] { UpdateConicParm(); });
  ShowFilletOptions();
  FollowRadiusParm(edge->GetRadiusParameter());
  if (lost) lost->Throw(__FILE__, __LINE__);
}

void QARPrtModifyVarFilletCommand::ShowFilletOptions() {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARIPrtEdgeFilletOptions_var options(GetFillet().get());
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  if (!prt || !fillet) return;
  int relative = options ? options->GetRelativeSetbackMode() : 0;
  if (QARPrtCreateVarFilletPanel* panel = VarPanel()) panel->SetSetbackMode(relative);
  if (edgeVidWidget_) edgeVidWidget_->SetbackModeVID(relative);
  if (GetDialogVidSharpEdgeRemovalSensitivity())
    SetDialogVidSharpEdgeRemovalState(prt->GetSharpEdgeRemovalMode() == 1 ? QARDlgCheck : QARDlgUncheck, 0);
  auto setting = [fillet](const char* key) { return fillet->HasAttribute(key) && fillet->GetInteger(key) != 0; };
  const bool tracks = setting("TrackActivation");
  unsigned char g1 = setting("G1Activation") ? 1 : 0;
  if (filletPanel_) {
    filletPanel_->SetTracksState(tracks ? QARDlgCheck : QARDlgUncheck, 0);
    filletPanel_->SetG1State(g1 ? QARDlgCheck : QARDlgUncheck, 0);
  }
  if (edgeVidWidget_) edgeVidWidget_->SetVidFilletG1Ribbon(g1);
}

// The variable fillet definition command's feature selection: the state in which a fillet of the
// intersection edges of features is defined, entered from the propagation lines that designate
// features, or at the start when the fillet's propagation is one of them.
#include <tuple>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/statecommand.h"

namespace {

constexpr int kAgainstSelectedFeatures = 7;

}  // namespace

void QARPrtModifyVarFilletCommand::BuildFeatureStates() {
  using C = QARPrtModifyVarFilletCommand;
  selectedFeaturesPanelAgent_ = MakeFilletDialogAgent("_SelectedFeaturesPanel");
  selectedFeaturesPanelAgent_->AcceptOnNotify(filletPanel_, QARPrtFilletSelectedFeaturesNotification::ClassName());
  selectedFeaturesPanelAgent_->SetRepeatMode(1);
  selectedFeaturesState_ = AddPanelState("SelectedFeaturesState");
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_}) {
    AddAgentTransition(state, selectedFeaturesPanelAgent_, Action(&C::ActSelectedFeatures), selectedFeaturesState_);
  }
  AddAgentTransition(selectedFeaturesState_, selectedFeaturesPanelAgent_, Action(&C::ActSelectedFeatures));
  AddAgentTransition(selectedFeaturesState_, clearSelectFilletElementsAgent_, Action(&C::ActClearFilletElements));
  // Another propagation leads back to the edges; the other fields to their states.
  for (auto [agent, target, action] : {std::tuple{propagationModeAgent_, edgeState_, &C::ActPropagation},
                                       std::tuple{keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge},
                                       std::tuple{spineDialogAgent_, spineState_, &C::ActSelectSpine},
                                       std::tuple{partingAgent_, limitingState_, &C::ActSelectParting}}) {
    AddAgentTransition(selectedFeaturesState_, agent, Action(action), target, FieldClickCondition(agent));
  }
  AddTransition(GetInitialState(""), selectedFeaturesState_, Condition(&C::CondFeatureMode), Action(&C::ActReadCSO));
  BuildFeaturePicks();
  BuildAgainstFeatureState();
}

bool QARPrtModifyVarFilletCommand::CondFeatureMode(void* data) { return !CondByPass(data); }

bool QARPrtModifyVarFilletCommand::ActSelectedFeatures(void*) {
  RearmAgents({selectedFeaturesPanelAgent_, edgeAgent_});
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return false;
  // Only the propagation changes: a fillet of several values keeps its values and its kind of
  // radius when its features are chosen.
  const int old = edge->GetPropagation();
  const int chosen = GetDialogVidCurrentPropagation();
  if (chosen != old) {
    edge->SetPropagation(chosen);
    JournalPropagation(chosen);
  }
  // A propagation along edges designates no features: the command stays where it is.
  if (chosen < 2) return false;
  if (chosen == kAgainstSelectedFeatures) SetDialogVidSelectedFeaturesFrameVisibility(QARDlgShow);
  // The features that bound the edges filleted so far are proposed, until the fillet has computed
  // its intersection.
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (prt && !prt->GetBrepIntersection() && edge->GetEdges().Size() > 0) {
    QARListValQARISpecObject_var candidates;
    GetListOfPotentialFeaturesToBeFilleted(candidates);
    ShowDialogVidIntersectPanel(candidates);
  }
  // The limiting elements and blends of the edges filleted before belong to no feature's edges.
  if (chosen != old) {
    QARListValQARISpecObject_var limits;
    const QARListValQARBaseUnknown_var held = QARIFillet_var(GetFillet().get())->GetLimitingElements();
    for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
    RemovePartingElements(limits);
  }
  DisplayPointLimiting(1);
  RemoveBlend(this);
  RefreshFeatureFields();
  return true;
}

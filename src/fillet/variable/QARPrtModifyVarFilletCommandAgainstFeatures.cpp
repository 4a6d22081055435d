// The variable fillet definition command's features of an intersection-edge fillet: the features
// clicked in the intersect panel, the state of the features they are
// intersected against, and the intersect panel of either generation with its OK and Cancel.
#include <tuple>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/base/QARSpecialFeatureAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"

namespace {

// Given to SetVisibility to close the dialog panel, where QARDlgShow opens it.
constexpr int kHidden = 4;

// Repeat mode is set on each agent made here, yet the handlers below still call
// InitializeAcquisition on theirs to arm it for the next notification.
QARDialogAgent* MakeDialogAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone) {
  QARDialogAgent* agent = MakeFilletDialogAgent(name, behavior);
  agent->SetRepeatMode(1);
  return agent;
}

}  // namespace

// Has to run before BuildFeaturePicks and BuildAgainstFeatureState, which hand these agents to
// their transitions. The notifications are the same for either panel generation; only the sender
// listened to differs, so the handlers need not know which panel is open.
void QARPrtModifyVarFilletCommand::MakeFeatureAgents() {
  featureSelectionAgent_ = MakeFeatureSelectionAgent("_FeatureSelectionAgent", FeatureRole::Selected);
  againstFeatureSelectionAgent_ = MakeFeatureSelectionAgent("_AgainstFeatureSelectionAgent", FeatureRole::Intersected);
  selectedAgainstFeaturesAgent_ = MakeDialogAgent("SelectedAgainstFeatures");
  panelSelectionAgent_ = MakeDialogAgent("PanelSelection");
  intersectOKAgent_ = MakeDialogAgent("OKAgent", 32);
  intersectCancelAgent_ = MakeDialogAgent("CancelAgent", 32);
  clearSelectedFeaturesAgent_ = MakeDialogAgent("ClearSelectSelectedFeatures");
  // No sender is named here, unlike the accepts below, which each name a panel or the command
  // itself.
  clearSelectedFeaturesAgent_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
  // The widget panels' answers come from the command itself, which sends them from its handlers.
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  selectedAgainstFeaturesAgent_->AcceptOnNotify(panel, QARPrtSelAgainstFeaturesPanelNotification::ClassName());
  QARCommand* intersect = this;
  if (!vidPanel_) {
    // A session that defines the variable, whatever its value, gets the panel under its debugging name.
    const char* name =
        QARGetEnvValue("FILLET_PANEL_TQZ_INTERSECT", nullptr) == 0 ? "FILLET_PANEL_TQZ_INTERSECT" : "IntersectPanel";
    // Built only when there is no vidPanel_. From here on the dialog panel, not the command, is
    // the sender whose OK, Cancel and feature clicks are accepted.
    intersectPanel_ = new QARPrtIntersectPanel(name);
    intersectPanel_->SetFather(this);
    intersect = intersectPanel_;
  }
  intersectOKAgent_->AcceptOnNotify(intersect, QARPrtFilletOkInIntersectPanelVidNotification::ClassName());
  intersectCancelAgent_->AcceptOnNotify(intersect, QARPrtFilletCancelInIntersectPanelVidNotification::ClassName());
  panelSelectionAgent_->AcceptOnNotify(intersect, QARPrtSelFeatNotification::ClassName());
}

void QARPrtModifyVarFilletCommand::DestroyFeatureAgents() {
  // The pointer is cleared at once although the destruction is delayed, so that the show and hide
  // methods, which test it, no longer reach the panel.
  if (intersectPanel_) intersectPanel_->RequestDelayedDestruction();
  intersectPanel_ = nullptr;
  DestroyLater(featureSelectionAgent_);
  DestroyLater(againstFeatureSelectionAgent_);
  // The members are listed by address so that DestroyLater is given the member itself and not a
  // copy held in the list.
  for (QARDialogAgent** agent : {&selectedAgainstFeaturesAgent_, &panelSelectionAgent_, &intersectOKAgent_,
                                 &intersectCancelAgent_, &clearSelectedFeaturesAgent_})
    DestroyLater(*agent);
}

// Needs selectedFeaturesState_ and the feature agents to exist already. These transitions name no
// target state, unlike the one that leads to againstFeaturesState_.
void QARPrtModifyVarFilletCommand::BuildFeaturePicks() {
  using C = QARPrtModifyVarFilletCommand;
  AddAgentTransition(selectedFeaturesState_, panelSelectionAgent_, Action(&C::ActSelectFeature));
  AddAgentTransition(selectedFeaturesState_, featureSelectionAgent_, Action(&C::ActSelectFeatureAgent));
  AddAgentTransition(selectedFeaturesState_, intersectOKAgent_, Action(&C::ActOKIntersect));
  AddAgentTransition(selectedFeaturesState_, intersectCancelAgent_, Action(&C::ActCancelIntersect));
}

void QARPrtModifyVarFilletCommand::BuildAgainstFeatureState() {
  using C = QARPrtModifyVarFilletCommand;
  // Created first because the transitions that follow lead to it or leave from it; the other
  // states named as targets must have been built before this call.
  againstFeaturesState_ = AddPanelState("SelectedAgainstFeaturesState");
  // The intersected-features field is shown while the fillet fillets against selected features,
  // its features chosen: it is entered from the features state.
  AddAgentTransition(selectedFeaturesState_, selectedAgainstFeaturesAgent_, Action(&C::ActSelectedAgainstFeatures),
                     againstFeaturesState_);
  QARDialogState* const against = againstFeaturesState_;
  AddAgentTransition(against, againstFeatureSelectionAgent_, Action(&C::ActSelectAgainstFeatureAgent));
  AddAgentTransition(against, clearSelectedFeaturesAgent_, Action(&C::ActClearSelectAgainstFeatureAgent));
  AddAgentTransition(against, intersectOKAgent_, Action(&C::ActOKIntersect));
  AddAgentTransition(against, intersectCancelAgent_, Action(&C::ActCancelIntersect));
  // A further click in the field already current runs the same handler as on entry, which arms the
  // agent again and refreshes the fields.
  AddAgentTransition(against, selectedAgainstFeaturesAgent_, Action(&C::ActSelectedAgainstFeatures));
  // The other fields lead to their states; the edges field to the features, as the panel's
  // objects of a feature fillet are its features.
  for (auto [agent, target, action] :
       {std::tuple{selectedFeaturesPanelAgent_, selectedFeaturesState_, &C::ActSelectedFeatures},
        std::tuple{propagationModeAgent_, edgeState_, &C::ActPropagation},
        std::tuple{keepEdgeAgent_, keepEdgeState_, &C::ActSelectKeepEdge},
        std::tuple{spineDialogAgent_, spineState_, &C::ActSelectSpine},
        std::tuple{partingAgent_, limitingState_, &C::ActSelectParting},
        std::tuple{edgeAgent_, selectedFeaturesState_, &C::ActSelectFeature}}) {
    AddAgentTransition(against, agent, Action(action), target, FieldClickCondition(agent));
  }
}

bool QARPrtModifyVarFilletCommand::ActSelectedAgainstFeatures(void*) {
  selectedAgainstFeaturesAgent_->InitializeAcquisition();
  RefreshFeatureFields();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActSelectFeature(void*) {
  // The handler serves both a click in the intersect panel and the edges field of the against
  // state, and it isn't told which agent fired, so it arms them all.
  for (QARDialogAgent* agent : {panelSelectionAgent_, static_cast<QARDialogAgent*>(featureSelectionAgent_), edgeAgent_})
    agent->InitializeAcquisition();
  QARISpecObject_var clicked;
  GetDialogVidSelectedFeature(clicked);
  ToggleFeature(FeatureRole::Selected, clicked);
  RefreshFeatureFields();
  return true;
}

// Despite the agent's name, what is emptied is the list of intersected features; the selected ones
// stay.
bool QARPrtModifyVarFilletCommand::ActClearSelectAgainstFeatureAgent(void*) {
  ClearIntersectedFeatures();
  clearSelectedFeaturesAgent_->InitializeAcquisition();
  return true;
}

// There is nothing to apply on OK: each click already went through ToggleFeature, so closing the
// panel is enough and the choices stand.
bool QARPrtModifyVarFilletCommand::ActOKIntersect(void*) {
  intersectOKAgent_->InitializeAcquisition();
  HideDialogVidIntersectPanel();
  return true;
}

bool QARPrtModifyVarFilletCommand::ActCancelIntersect(void*) {
  intersectCancelAgent_->InitializeAcquisition();
  RemoveSelectedFeatures();
  RefreshFeatureFields();
  return true;
}

// The order matters: IntersectPanelFeatures reads the list only while the panel is visible, and
// hiding also empties it. Closing first would leave nothing to withdraw.
void QARPrtModifyVarFilletCommand::RemoveSelectedFeatures() {
  // The features the panel lists leave the fillet's selected features, then the panel closes.
  CancelIntersectChoices(IntersectPanelFeatures());
  HideDialogVidIntersectPanel();
}

// Returns an empty list when the panel is not visible or gives no list. The list received through
// the pointer belongs to this method, so it is copied and then deleted; deleting a null pointer
// does nothing.
QARListValQARISpecObject_var QARPrtModifyVarFilletCommand::IntersectPanelFeatures() {
  QARListValQARISpecObject_var listed;
  QARListValQARISpecObject_var* features = nullptr;
  if (GetDialogVidIntersectPanelVisibility()) GetDialogVidStoredSpecs(&features);
  if (features) listed = *features;
  delete features;
  return listed;
}

void QARPrtModifyVarFilletCommand::ShowDialogVidIntersectPanel(const QARListValQARISpecObject_var& candidates) {
  if (intersectPanel_) {
    // These lists count from 1: with three candidates, i takes 1, 2 and 3.
    for (int i = 1; i <= candidates.Size(); ++i) intersectPanel_->AddFeature(candidates[i], "", "");
    intersectPanel_->SetVisibility(QARDlgShow);
  }
  if (intersectPanelVid_ && intersectPanelVidWidget_) {
    // The parameter is const, so the widget is given a local copy to work on.
    QARListValQARISpecObject_var listed = candidates;
    intersectPanelVidWidget_->AddVidFeatureInIntersectPanel(listed);
    intersectPanelVid_->SetVisibleFlag(1);
  }
}

// The contents are emptied as well as hidden, because ShowDialogVidIntersectPanel only adds:
// features left over would be listed again beside the new candidates.
void QARPrtModifyVarFilletCommand::HideDialogVidIntersectPanel() {
  if (intersectPanel_) {
    intersectPanel_->SetVisibility(kHidden);
    intersectPanel_->ClearFeatures();
  }
  // The flag is touched only when the panel is showing, while the widget's list below is emptied
  // either way.
  if (intersectPanelVid_ && intersectPanelVid_->GetVisibleFlag() == 1) intersectPanelVid_->SetVisibleFlag(0);
  if (intersectPanelVidWidget_) intersectPanelVidWidget_->EmptyVidFeatureInIntersectPanel();
}

// Needs a fillet in place, since its radius type picks the method journalled. Adding with type 1
// writes AddEdgeToFillet and passes true; adding with another type writes AddObjectToFillet and
// passes false. A removal takes its name from WithdrawMethod and passes false whatever the type.
void QARPrtModifyVarFilletCommand::JournalObjectToFillet(const QARISpecObject_var& object, bool added) {
  QARListValQARISpecObject_var one;
  one.Append(object);
  const bool variable = QARIEdgeFillet_var(GetFillet().get())->GetRadiusType() == 1;
  if (added)
    JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", one, variable);
  else
    JournalObjects(WithdrawMethod(), one, false);
}

// Shared last step of the handlers that change or show the feature choice: the propagation is
// redone from the current features, then the edges field and the dimensions are brought up to
// date.
void QARPrtModifyVarFilletCommand::RefreshFeatureFields() {
  PropagateFillet();
  RefreshEdgesField();
  ActCreateDimensions(ActivePart());
}

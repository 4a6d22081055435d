// The variable fillet definition command's ends relimitation and support trim: a fillet of a shape
// design (or of a functional body, for the ends) takes the ends combo and the trim check of the
// panel shown, in every state where the user can reach them, and journals each change.
#include <vector>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/statecommand.h"

void QARPrtModifyVarFilletCommand::MakeRelimitationAgents() {
  if (!IsInShapeContext() && !IsInFunctionalContext()) return;
  // The widget's handlers send the classic panel's notifications from the command itself.
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  boundaryModeAgent_ = MakeFilletDialogAgent("_BoundaryMode");
  AcceptRelimitationChoices(panel, true);
}

void QARPrtModifyVarFilletCommand::BuildRelimitationTransitions() {
  if (!boundaryModeAgent_) return;
  using C = QARPrtModifyVarFilletCommand;
  // The points and limiting states offer the ends and the trim in a shape design only.
  std::vector<QARDialogState*> answering = {edgeState_, keepEdgeState_, spineState_, blendState_,
                                            selectedFeaturesState_};
  if (IsInShapeContext()) answering.insert(answering.end(), {pointState_, limitingState_});
  for (QARDialogState* state : answering) {
    AddAgentTransition(state, boundaryModeAgent_, Action(&C::ActBoundary));
    AddAgentTransition(state, trimModeAgent_, Action(&C::ActTrim));
  }
  // The intersected-features state holds them without a way to write them.
  if (!againstFeaturesState_) return;
  againstFeaturesState_->AddDialogAgent(boundaryModeAgent_);
  if (trimModeAgent_) againstFeaturesState_->AddDialogAgent(trimModeAgent_);
}

// The variable fillet definition command's side arrows: a click on the arrow of a limiting element
// turns the side of the fillet it keeps, in whichever field state the user is.
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/statecommand.h"

namespace {

constexpr QARCommandMode kDialogAgentMode = static_cast<QARCommandMode>(3);

}  // namespace

void QARPrtModifyVarFilletCommand::MakeSideAgent() {
  // The arrows are handles of the command: their notification comes from them, not from a panel.
  axisRevAgent_ = new QARDialogAgent("_AxisRev", QARAgentBhvNone, kDialogAgentMode);
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  axisRevAgent_->SetRepeatMode(1);
}

void QARPrtModifyVarFilletCommand::BuildSideTransitions() {
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_,
                                partingFieldState_, selectedFeaturesState_})
    Stay(state, axisRevAgent_, Action(&QARPrtModifyVarFilletCommand::ActChangeDirection));
  if (againstFeaturesState_) againstFeaturesState_->AddDialogAgent(axisRevAgent_);
}

bool QARPrtModifyVarFilletCommand::ActChangeDirection(void*) {
  QARPrtModifyBaseFilletCommand::ActChangeDirection();
  PropagateFillet();
  return true;
}

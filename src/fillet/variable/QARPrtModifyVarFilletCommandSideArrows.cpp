// The variable fillet definition command's side arrows: the arrow shown on each limiting element
// turns, when clicked, the side of it the fillet keeps.
#include "fillet/base/FilletDialogAgent.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/statecommand.h"

void QARPrtModifyVarFilletCommand::MakeSideArrowAgent() {
  axisRevAgent_ = MakeFilletDialogAgent("_AxisRev");
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  axisRevAgent_->SetRepeatMode(1);
}

void QARPrtModifyVarFilletCommand::BuildSideArrowTransitions() {
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_, blendState_,
                                partingFieldState_, selectedFeaturesState_})
    AddAgentTransition(state, axisRevAgent_, Action(&QARPrtModifyVarFilletCommand::ActChangeDirection));
}

bool QARPrtModifyVarFilletCommand::ActChangeDirection(void*) {
  QARPrtModifyBaseFilletCommand::ActChangeDirection();
  PropagateFillet();
  return true;
}

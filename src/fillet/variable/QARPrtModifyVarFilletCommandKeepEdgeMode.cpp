// The variable fillet definition command's guard of the edges-to-keep field: edges to keep are
// offered to a radius fillet without conic parameter only, so a click in the field while the
// panels show a chordal length or a conic section enters nothing and is let go.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/statecommand.h"

bool QARPrtModifyVarFilletCommand::IsModeCompatibleEdgeToKeepCondition(void*) {
  int type = 1;
  if (filletPanel_) filletPanel_->GetChordalRadiusType(type);
  if (edgeVidWidget_) type = edgeVidWidget_->GetVidChordalRadiusType();
  bool conic = false;
  if (filletPanel_) conic = filletPanel_->GetConicMode();
  if (masterVidWidget_) conic = masterVidWidget_->GetConicParameterMode() != 0;
  return type == 1 && !conic;
}

QARDialogCondition* QARPrtModifyVarFilletCommand::FieldClickCondition(QARDialogAgent* agent) {
  QARDialogCondition* clicked = IsOutputSetCondition(agent);
  if (agent != keepEdgeAgent_) return clicked;
  return AndCondition(clicked, Condition(&QARPrtModifyVarFilletCommand::IsModeCompatibleEdgeToKeepCondition));
}

void QARPrtModifyVarFilletCommand::BuildKeepEdgeRefusals() {
  using C = QARPrtModifyVarFilletCommand;
  // The click is let go, or it would enter the state on the first event after the mode allows it.
  for (QARDialogState* state : {edgeState_, pointState_, spineState_, limitingState_, blendState_, partingFieldState_,
                                selectedFeaturesState_, againstFeaturesState_}) {
    if (!state) continue;
    AddTransition(state, state,
                  AndCondition(IsOutputSetCondition(keepEdgeAgent_),
                               NotCondition(Condition(&C::IsModeCompatibleEdgeToKeepCondition))),
                  Action(&C::ActLetKeepEdgeClickGo));
  }
}

bool QARPrtModifyVarFilletCommand::ActLetKeepEdgeClickGo(void*) {
  keepEdgeAgent_->InitializeAcquisition();
  return true;
}

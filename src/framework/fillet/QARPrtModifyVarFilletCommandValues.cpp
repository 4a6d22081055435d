// The variable fillet definition command's values: the panel's values button starts the values
// command on the fillet, over this command, from every field state.
#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "framework/fillet/QARPrtModifyVarFilletEditValuesCom.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

constexpr QARCommandMode kDialogAgentMode = static_cast<QARCommandMode>(3);

}  // namespace

void QARPrtModifyVarFilletCommand::BuildEditValuesTransitions() {
  editValuesPanelAgent_ = new QARDialogAgent("_EditValuesPanel", QARAgentBhvNone, kDialogAgentMode);
  editValuesPanelAgent_->AcceptOnNotify(filletPanel_, QARPrtEditValuesNotification::ClassName());
  editValuesPanelAgent_->SetRepeatMode(1);
  // Without the switch the panel shows no values button: the states need not wait for it.
  if (!prt_edit_variable_fillet) return;
  for (QARDialogState* state : {edgeState_, keepEdgeState_, pointState_, spineState_, limitingState_}) {
    state->AddDialogAgent(editValuesPanelAgent_);
    AddTransition(state, state, IsOutputSetCondition(editValuesPanelAgent_),
                  Action(&QARPrtModifyVarFilletCommand::ActEditValuesPanelLaunch));
  }
}

bool QARPrtModifyVarFilletCommand::ActEditValuesPanelLaunch(void*) {
  editValuesPanelAgent_->InitializeAcquisition();
  // The classic panel edits no value parameter of a point: the values command starts with no
  // current row.
  QARCommandSelector::Get().StartCommand(new QARPrtModifyVarFilletEditValuesCom(1, GetFillet(), nullptr));
  return true;
}

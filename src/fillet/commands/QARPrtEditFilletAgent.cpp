// The values agents' undo: the values command is made again on the fillet.
#include "fillet/commands/QARPrtEditFilletAgent.h"

#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/statecommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditFilletAgent, QARDialogAgent, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr int kVariableRadius = 1;
}  // namespace

QARPrtEditFilletAgent::QARPrtEditFilletAgent(const char* name, QARCommand* command, QARISpecObject_var fillet)
    : QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined), command_(command), fillet_(std::move(fillet)) {}

QARPrtEditFilletAgent::~QARPrtEditFilletAgent() {
  command_ = nullptr;
  fillet_ = nullptr;
}

bool QARPrtEditFilletAgent::IsFirstAgentOfItsCommand() const {
  auto* command = dynamic_cast<QARStateCommand*>(command_);
  if (!command || !command->GetCurrentState()) return true;
  for (QARDialogAgent* agent : command->GetCurrentState()->GetDialogAgents())
    if (dynamic_cast<QARPrtEditFilletAgent*>(agent)) return agent == this;
  return true;
}

void QARPrtEditFilletAgent::AfterUndo() {
  // Only the values command shows values that an undo makes stale (the setback command keeps its
  // own), and it is made again once: by the first of its two agents.
  if (!command_ || !dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(command_) || !IsFirstAgentOfItsCommand())
    return QARDialogAgent::AfterUndo();
  QARCommand* values = command_;
  command_ = nullptr;
  QARIEdgeFillet_var edgeFillet(fillet_);
  const bool variable = edgeFillet && edgeFillet->GetRadiusType() == kVariableRadius;
  // The values command ends as a cancel would end it: the selector then lets it go.
  QARCommandSelector& selector = QARCommandSelector::Get();
  if (selector.IsRunning(values))
    selector.CancelInnermostCommand();
  else
    values->RequestDelayedDestruction();
  // Started, so that the selector holds it: a command made and never run would be lost.
  if (variable) QARCommandSelector::Get().StartCommand(new QARPrtModifyVarFilletEditValuesCom(0, fillet_, nullptr));
  QARDialogAgent::AfterUndo();
}

// The indication agents and the user's double click in the view.
#include "qar/indication.h"

#include "qar/statecommand.h"

// Delivers a double click to the first agent of the innermost command's current state that accepts
// one, and returns that agent, or null if there is none.
QAR_IMPLEMENT_CLASS(QARIndicationAgent, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARIndicationAgent* QAROfferDoubleClick() {
  auto* command = dynamic_cast<QARStateCommand*>(QARCommandSelector::Get().GetInnermostCommand());
  QARDialogState* state = command ? command->GetCurrentState() : nullptr;
  if (!state) return nullptr;
  for (QARDialogAgent* agent : state->GetDialogAgents()) {
    auto* indication = dynamic_cast<QARIndicationAgent*>(agent);
    // Agents whose output is already set are passed over, leaving the click to a later one.
    if (!indication || !(indication->GetBehavior() & QARAgentBhvDoubleClick) || indication->IsOutputSet()) continue;
    indication->Accept(nullptr);
    return indication;
  }
  return nullptr;
}

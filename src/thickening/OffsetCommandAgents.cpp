/*
 * Makes and configures the agents a command waits on, then hands them to panel states. A factory
 * only returns a new agent: it takes no part in a dialog until AddAgents or AddStateWithAgents has
 * added it to a state. Nothing here keeps or destroys an agent, so the caller must hold the
 * pointer until it releases it.
 */
#include "thickening/OffsetCommandAgents.h"

#include "framework/commands/AgentBehaviors.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/mmui.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

namespace {

constexpr QARAgentBehavior kDimensionBehavior = 0x800004;
constexpr QARAgentBehavior kRowBehavior = 16;

}  // namespace

QARPathElementAgent* NewFaceAgent(const char* name) {
  auto* agent = new QARPathElementAgent(name);
  agent->SetElementType(QARIRSur::ClassName());
  agent->SetBehavior(kPickAgentBehavior);
  return agent;
}

QARPathElementAgent* NewDimensionAgent() {
  auto* agent = new QARPathElementAgent("Dimension");
  agent->SetPrompt(QARUnicodeString("Sel Dimension"));
  agent->SetElementType("QARIDimCst");
  agent->SetBehavior(kDimensionBehavior);
  return agent;
}

QARDialogAgent* NewPanelAgent(const char* name, const char* notification) {
  auto* agent = new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
  agent->AcceptOnNotify(nullptr, notification);
  return agent;
}

QARDialogAgent* NewRowSelectAgent() {
  // Built apart from NewPanelAgent because that one gives its agents no behaviour, while this one
  // takes kRowBehavior.
  auto* agent = new QARDialogAgent("SelectMultiThickEltAgent", kRowBehavior, QARCommandModeUndefined);
  agent->AcceptOnNotify(nullptr, QARPrtSelectElementNotification::ClassName());
  return agent;
}

void AddAgents(QARDialogState* state, std::initializer_list<QARDialogAgent*> agents) {
  // Null entries are skipped, so a caller can pass agents it created only in some cases.
  for (QARDialogAgent* agent : agents)
    if (agent) state->AddDialogAgent(agent);
}

QARDialogState* AddStateWithAgents(QARMMUIPanelStateCmd* command, const char* name,
                                   std::initializer_list<QARDialogAgent*> agents) {
  QARDialogState* state = command->AddPanelState(name);
  AddAgents(state, agents);
  return state;
}

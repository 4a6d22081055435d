/*
 * Builds dialog agents that share one command mode, singly or from a list whose entries say where
 * each new pointer is stored.
 */
#include "fillet/base/FilletDialogAgent.h"

namespace {
constexpr QARCommandMode kDialogAgentMode = static_cast<QARCommandMode>(3);
}  // namespace

QARDialogAgent* MakeFilletDialogAgent(const char* name, QARAgentBehavior behavior) {
  return new QARDialogAgent(name, behavior, kDialogAgentMode);
}

void MakeFilletDialogAgents(std::initializer_list<NamedFilletDialogAgent> agents) {
  for (const NamedFilletDialogAgent& named : agents) *named.agent = MakeFilletDialogAgent(named.name);
}

// The dialog agents of the fillet definition commands, which hear their panels' notifications: all
// made without a behaviour of their own and in the same command mode.
#pragma once

#include <initializer_list>

#include "qar/agents.h"

QARDialogAgent* MakeFilletDialogAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone);

// A command's dialog agent and the name it is made with.
struct NamedFilletDialogAgent {
  QARDialogAgent** agent;
  const char* name;
};
// Makes each listed agent, in order, as MakeFilletDialogAgent does without a behaviour.
void MakeFilletDialogAgents(std::initializer_list<NamedFilletDialogAgent> agents);

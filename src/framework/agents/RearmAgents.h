// Agents that take a new pick: after an action ends (taken, refused or failed), a command starts
// the acquisition of its pick agents again so that they answer the next pick.
#pragma once

#include <initializer_list>

#include "qar/agents.h"

// Starts each agent's acquisition again; a null agent is passed over.
void RearmAgents(std::initializer_list<QARDialogAgent*> agents);

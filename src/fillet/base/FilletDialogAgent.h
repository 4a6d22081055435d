// The dialog agents of the fillet definition commands, which hear their panels' notifications: all
// made without a behaviour of their own and in the same command mode.
#pragma once

#include "qar/agents.h"

QARDialogAgent* MakeFilletDialogAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone);

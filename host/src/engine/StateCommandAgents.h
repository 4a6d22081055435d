// Which agents of a dialog state are state commands: the engine looks among them for the commands
// to start and to interrupt at each change of state, and for the one running at every event, while
// a state holds a few dozen agents of which few are commands.
#pragma once

#include <vector>

class QARDialogState;
class QARStateCommand;

namespace qarengine {

// The agents of state that are state commands, in the order of its agents: found on the first ask
// and kept until the state tells that an agent was added or that it is going.
const std::vector<QARStateCommand*>& StateCommandAgentsOf(const QARDialogState& state);
// Drops what is kept of state: called by the state when an agent is added to it and when it goes.
void ForgetStateCommandAgentsOf(const QARDialogState* state);

}  // namespace qarengine

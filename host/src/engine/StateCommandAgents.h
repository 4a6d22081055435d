// Which agents of a dialog state are state commands: the engine looks among them for the commands
// to start and to interrupt at each change of state, and for the one running at every event, while
// a state holds a few dozen agents of which few are commands.
#pragma once

#include <vector>

class QARDialogState;
class QARStateCommand;

namespace qarengine {

// The agents of state that are state commands, in the order of its agents: found on the first ask
// and kept until an agent is added to the state or the state is destroyed (see Forget...).
const std::vector<QARStateCommand*>& StateCommandAgentsOf(const QARDialogState& state);
// Drops what is kept of state: its agents change, or it is going.
void ForgetStateCommandAgentsOf(const QARDialogState* state);

}  // namespace qarengine

// The state command agents of each dialog state, kept by state.
#include "StateCommandAgents.h"

#include <unordered_map>

#include "StateCommandCast.h"
#include "qar/statecommand.h"

namespace qarengine {

namespace {

// Never destroyed: a state may outlive the program's statics.
std::unordered_map<const QARDialogState*, std::vector<QARStateCommand*>>& kept() {
  static auto* all = new std::unordered_map<const QARDialogState*, std::vector<QARStateCommand*>>;
  return *all;
}

}  // namespace

const std::vector<QARStateCommand*>& StateCommandAgentsOf(const QARDialogState& state) {
  auto [it, added] = kept().try_emplace(&state);
  if (added)
    for (QARDialogAgent* agent : state.GetDialogAgents())
      if (QARStateCommand* command = StateCommandOf(agent)) it->second.push_back(command);
  return it->second;
}

void ForgetStateCommandAgentsOf(const QARDialogState* state) { kept().erase(state); }

}  // namespace qarengine

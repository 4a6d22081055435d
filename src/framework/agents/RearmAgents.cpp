// Pick agents' acquisition started again.
#include "framework/agents/RearmAgents.h"

void RearmAgents(std::initializer_list<QARDialogAgent*> agents) {
  for (QARDialogAgent* agent : agents)
    if (agent) agent->InitializeAcquisition();
}

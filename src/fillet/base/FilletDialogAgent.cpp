#include "fillet/base/FilletDialogAgent.h"

namespace {
constexpr QARCommandMode kDialogAgentMode = static_cast<QARCommandMode>(3);
}  // namespace

QARDialogAgent* MakeFilletDialogAgent(const char* name, QARAgentBehavior behavior) {
  return new QARDialogAgent(name, behavior, kDialogAgentMode);
}

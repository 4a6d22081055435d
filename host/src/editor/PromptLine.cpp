// The frame's prompt line, read from the state the user's next pick goes to.
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/statecommand.h"

QARUnicodeString QARFrmGetPrompt() {
  auto* command = dynamic_cast<QARStateCommand*>(QARCommandSelector::Get().GetInnermostCommand());
  const QARDialogState* state = command ? command->GetCurrentState() : nullptr;
  if (!state) return QARUnicodeString();
  for (QARDialogAgent* agent : state->GetDialogAgents())
    if (auto* selection = dynamic_cast<QARPathElementAgent*>(agent); selection && !selection->GetPrompt().IsNull())
      return selection->GetPrompt();
  return QARUnicodeString();
}

// The run-command extensions' start of a creation from a contextual item of the command stack.
#include "framework/commands/StackedCreationRunCommand.h"

QARCommand* StackedCreationRunCommand::CreateCommand(QARZVNUIStateCmdInfo* info, void*, void*, QARCommandMode mode) {
  const QARUnicodeString item = info ? info->GetSelectorContextualItem() : QARUnicodeString();
  for (const ItemCreation& creation : creations_)
    if (item == QARUnicodeString(creation.item)) return creation.create(creation.context, mode);
  return nullptr;
}

QARCommand* StackedCreationRunCommand::RunCommand(QARBaseUnknown_var&, void*, void*, QARCommandMode) { return nullptr; }

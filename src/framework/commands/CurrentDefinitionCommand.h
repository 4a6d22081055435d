// Panels, 3D handles and arrows serve the running definition command without holding it: they reach
// it through the process's current one, tested by its meta-class for the kind they expect.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"

// The current definition command when its meta-class is a kind of Command, else null.
template <class Command>
Command* CurrentDefinitionCommand() {
  QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent();
  return current && current->IsAKindOf(Command::ClassName()) ? static_cast<Command*>(current) : nullptr;
}

// After a handle or arrow changed the feature: UpdateShape (1, 1) of the current definition
// command, when it is a kind of Command.
template <class Command>
void UpdateCurrentShape() {
  if (Command* command = CurrentDefinitionCommand<Command>()) command->UpdateShape(1, 1);
}

// A handle's drag holds back the updates of the current definition command, when it is a kind of
// Command, so that the shape is updated once, at the end of the drag.
template <class Command>
void HoldCurrentUpdates() {
  if (Command* command = CurrentDefinitionCommand<Command>()) command->ManageUpdate(0);
}

// The end of the drag gives the updates back and, when the drag changed the feature, updates the
// shape (1, 1).
template <class Command>
void ReleaseCurrentUpdates(bool changed) {
  Command* command = CurrentDefinitionCommand<Command>();
  if (!command) return;
  command->ManageUpdate(1);
  if (changed) command->UpdateShape(1, 1);
}

// A host error goes to the current definition command's error panel (which takes it over); with
// no command running it is released unseen.
void ShowErrorInCurrentCommand(QARError* error);

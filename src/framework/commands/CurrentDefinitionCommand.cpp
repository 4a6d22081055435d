// The running definition command as panels, handles and arrows reach it.
#include "framework/commands/CurrentDefinitionCommand.h"

#include "qar/errors.h"

void ShowErrorInCurrentCommand(QARError* error) {
  if (QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent())
    current->ManageError(error);
  else
    error->Flush();
}

// The revolution definition command the 3D handles and arrows report to.
#include "revol/CurrentRevolCommand.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "revol/QARPrtModifyRevolCom.h"

QARPrtModifyRevolCom* CurrentRevolCommand() {
  QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent();
  // The kind is tested before the cast because static_cast makes no check at run time.
  return current && current->IsAKindOf(QARPrtModifyRevolCom::ClassName()) ? static_cast<QARPrtModifyRevolCom*>(current)
                                                                          : nullptr;
}

void UpdateCurrentRevolShape() {
  // Does nothing when another command or none is current, so callers need no test of their own.
  if (QARPrtModifyRevolCom* command = CurrentRevolCommand()) command->UpdateShape(1, 1);
}

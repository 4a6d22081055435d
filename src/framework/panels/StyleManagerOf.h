// The option masks a definition command's panel and 3D handles offer come from its style manager,
// tested by its meta-class for the kind of manager they read.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/QARPrtStyleManager.h"

// The command's style manager when its meta-class is a kind of managerClass (by default Manager's
// own), else null; null without a command.
template <class Manager>
Manager* StyleManagerOf(QARPrtModifyCmd* command, const char* managerClass = Manager::MetaObject()->GetName()) {
  QARPrtStyleManager* manager = command ? command->GetStyleManager() : nullptr;
  return manager && manager->IsAKindOf(managerClass) ? static_cast<Manager*>(manager) : nullptr;
}

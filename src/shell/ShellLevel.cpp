#include "shell/ShellLevel.h"

#include "qar/features/algoconfig.h"
#include "qar/features/shell.h"

int ShellLevel(const QARISpecObject_var& shell) {
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(shell.get()));
  return configuration ? static_cast<short>(configuration->GetModificationLevel(ModifShellId)) : 0;
}

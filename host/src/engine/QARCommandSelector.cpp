// The command selector: starting commands (given or by dictionary name), the running ones, the
// innermost one, picks and Escape.
#include "EngineCore.h"

QARCommandSelector& QARCommandSelector::Get() {
  static QARCommandSelector selector;
  return selector;
}

QARCommand* QARCommandSelector::StartCommand(QARCommand* command) {
  if (command) qarengine::EngineCore::Get().StartSelected(command);
  return command;
}

QARCommand* QARCommandSelector::StartCommand(const char* className) {
  QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(className);
  auto* command = dynamic_cast<QARCommand*>(made);
  if (!command) {
    if (made) made->Release();
    return nullptr;
  }
  return StartCommand(command);
}

QARCommand* QARCommandSelector::GetInnermostCommand() const { return qarengine::EngineCore::Get().Innermost(); }

QARDialogAgent* QARCommandSelector::OfferPick(QARPathElement* path) { return qarengine::EngineCore::Get().Pick(path); }

void QARCommandSelector::CancelInnermostCommand() { qarengine::EngineCore::Get().Escape(); }

// The command selector: starting commands (given or by dictionary name), the running ones, the
// innermost one, picks and cursor moves (made in the viewer with their modifier keys), Escape and
// the undo while commands run.
#include "EngineCore.h"
#include "StateCommandCast.h"
#include "qar/statecommand.h"
#include "qar/undo.h"

QAR_IMPLEMENT_CLASS(QARVueNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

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

QARDialogAgent* QARCommandSelector::OfferMultiSelection(const std::vector<QARPathElement*>& paths) {
  return qarengine::EngineCore::Get().MultiSelect(paths);
}

QARDialogAgent* QARCommandSelector::OfferPick(QARPathElement* path, int modifiers) {
  auto event = QARHandle<QARVueNotification>::Adopt(new QARVueNotification(modifiers));
  return qarengine::EngineCore::Get().Pick(path, event.get());
}

QARDialogAgent* QARCommandSelector::OfferPreselection(QARPathElement* path, int modifiers) {
  auto event = QARHandle<QARVueNotification>::Adopt(new QARVueNotification(modifiers));
  return qarengine::EngineCore::Get().Preselect(path, event.get());
}

QARDlgContextualMenu* QARCommandSelector::OfferRightClick(QARPathElement* path) {
  return qarengine::EngineCore::Get().RightClick(path);
}

void QARCommandSelector::CancelInnermostCommand() { qarengine::EngineCore::Get().Escape(); }

void QARCommandSelector::UndoLastChange() {
  // One work item: what the agents start or end meanwhile runs after they were all told.
  qarengine::EngineCore::Get().Post([this] {
    QARUndoLog& log = QARUndoLog::Get();
    if (log.GetMark() > 0) log.RollbackTo(log.GetMark() - 1);
    // The innermost command that runs in a state: its agents learn of the undo.
    for (QARCommand* command = GetInnermostCommand(); command; command = command->GetFather()) {
      auto* state = qarengine::StateCommandOf(command);
      if (!state || !state->GetCurrentState()) continue;
      const std::vector<QARDialogAgent*> agents = state->GetCurrentState()->GetDialogAgents();
      for (QARDialogAgent* agent : agents) agent->AfterUndo();
      return;
    }
  });
}

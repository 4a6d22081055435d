// The edit launcher base: one state running the feature's definition command, leaving to the
// cancel state when that command was cancelled and ending when its output is set.
#include "framework/commands/QARPrtEditCom.h"

#include <utility>

#include "framework/commands/AgentEndedCancelled.h"
#include "qar/editor.h"
#include "qar/selection.h"

QARPrtEditCom::QARPrtEditCom(QARISpecObject_var feature, QARStateCommand* definition)
    : QARStateCommand(nullptr, QARAgentBhvNone, QARCommandModeExclusive),
      feature_(std::move(feature)),
      definition_(definition) {
  SetRepeatMode(0);
  // The edition starts from a clean selection: what was picked to start it is no input of it.
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) {
    if (QARCSO* cso = editor->GetCSO()) cso->Empty(1);
    if (QARHSO* hso = editor->GetHSO()) hso->Empty();
    if (QARPSO* pso = editor->GetPSO()) pso->Empty();
  }
}

QARPrtEditCom::~QARPrtEditCom() {
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
}

void QARPrtEditCom::BuildGraph() {
  QARDialogState* modif = GetInitialState("ModifState");
  if (!modif) return;
  if (definition_) modif->AddDialogAgent(definition_);
  AddTransition(modif, GetCancelState(), Condition(&QARPrtEditCom::CondCancel));
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
}

QARStatusChangeRC QARPrtEditCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtEditCom::Cancel(QARCommand*, QARNotification* notification) {
  if (notification && notification->IsAKindOf("QARStateCancelNotification") &&
      static_cast<QARStateCancelNotification*>(notification)->GetType() == QARCancelCancelled)
    ExecuteUndoAtEnd();
  return QARStatusChangeRCCompleted;
}

bool QARPrtEditCom::CondCancel(void*) { return IsAgentEndedCancelled(GetLastNotification()); }

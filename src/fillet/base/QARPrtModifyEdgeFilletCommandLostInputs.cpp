// The edge fillet command base: what an edited fillet lost leaves it journaled, as the same
// withdrawals made by the user are, so that the edit's macro replayed on a part changed the same
// way ends with the same fillet, and Cancel takes the lines out with the rest of the edit.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

void QARPrtModifyEdgeFilletCommand::WithdrawLostObjects(const QARListValQARISpecObject_var& lost, const char* method) {
  for (int i = 1; i <= lost.Size(); ++i) {
    RemoveAssociatedBlend(lost[i]);
    RemoveAssociatedPointsOnEdges(lost[i]);
    AddUnresolvedInISO(lost[i]);
  }
  if (lost.Size() == 0) return;
  QARIEdgeFillet_var(GetFillet().get())->RemoveEdges(lost);
  JournalEachObject(JournalReceiver(), method, lost, nullptr);
}

void QARPrtModifyEdgeFilletCommand::WithdrawLostKeepEdges(const QARListValQARISpecObject_var& lost) {
  if (lost.Size() == 0) return;
  QARIPrtEdgeFillet_var(GetFillet().get())->WithdrawKeepEdges(lost);
  JournalEachObject(JournalReceiver(), "WithdrawEdgeToKeep", lost, nullptr);
}

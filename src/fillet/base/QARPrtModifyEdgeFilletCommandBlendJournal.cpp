// QARPrtModifyEdgeFilletCommand: the journal entries of the blend changes, so that a replayed macro
// gives the fillet the blends the user made, whichever way they were made or removed, and the
// integer settings the commands write on the fillet.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "framework/commands/OneElementList.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"

namespace {

// A call on the command's fillet with up to one argument, filled by fill.
template <typename Fill>
void JournalOnFillet(const char* receiver, QARBaseUnknown* fillet, const char* method, int arguments, Fill fill) {
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod(method, arguments);
  item->SetReceiver(receiver, fillet);
  fill(item.get());
  QARIExecLogEnv::InsertLogItem(item);
}

}  // namespace

void QARPrtModifyEdgeFilletCommand::JournalSetBackValue(double value) {
  JournalOnFillet(JournalReceiver(), GetFillet().get(), "put_SetBackValue", 1,
                  [value](QARICallTrac2* item) { item->SetRealArgument(1, value); });
}

void QARPrtModifyEdgeFilletCommand::JournalBlendsWithdrawn() {
  JournalOnFillet(JournalReceiver(), GetFillet().get(), "WithdrawBlends", 0, [](QARICallTrac2*) {});
}

void QARPrtModifyEdgeFilletCommand::JournalRelativeSetback(int relative) {
  JournalOnFillet(JournalReceiver(), GetFillet().get(), "put_RelativeSetback", 1,
                  [relative](QARICallTrac2* item) { item->SetIntegerArgument(1, relative); });
}

void QARPrtModifyEdgeFilletCommand::JournalInteger(const char* method, int value) {
  JournalOnFillet(JournalReceiver(), GetFillet().get(), method, 1,
                  [value](QARICallTrac2* item) { item->SetIntegerArgument(1, value); });
}

void QARPrtModifyEdgeFilletCommand::WithdrawBlendJournaled(const QARISpecObject_var& blend) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const int rank = edge && blend ? edge->GetBlends().Locate(blend) : 0;
  if (rank == 0) return;
  JournalOnFillet(JournalReceiver(), GetFillet().get(), "WithdrawBlend", 1,
                  [rank](QARICallTrac2* item) { item->SetIntegerArgument(1, rank); });
  edge->RemoveBlends(OneElementList(blend));
}

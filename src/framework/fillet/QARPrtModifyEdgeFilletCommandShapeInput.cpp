// QARPrtModifyEdgeFilletCommand: the input a shape design's fillet takes from the first cell picked.
#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"
#include "qar/brep.h"
#include "qar/features/shape.h"

void QARPrtModifyEdgeFilletCommand::TakeInputOfPick(QARIBRepAccess_var picked) {
  if (!picked || !IsInShapeContext()) return;
  // An input the fillet has stays: the user chose it, or an earlier pick gave it.
  const QARIShapeInOutAccess_var inOut(GetFillet().get());
  if (!inOut || inOut->GetInputShape()) return;
  const QARISpecObject_var input = UpdateResultIn(GetFillet(), picked);
  if (input) ShowInputOfPick(input);
  UpdateContext(GetFillet(), input);
}

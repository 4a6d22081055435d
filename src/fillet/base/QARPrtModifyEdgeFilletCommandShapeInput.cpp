// QARPrtModifyEdgeFilletCommand: the input a shape design's fillet takes from the first cell picked.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"

bool QARPrtModifyEdgeFilletCommand::TakeInputOfPick(QARIBRepAccess_var picked) {
  if (!picked || !IsInShapeContext()) return false;
  // An input the fillet has stays: the user chose it, or an earlier pick gave it.
  const QARIShapeInOutAccess_var inOut(GetFillet().get());
  if (!inOut || inOut->GetInputShape()) return false;
  const QARISpecObject_var input = UpdateResultIn(GetFillet(), picked);
  if (input) ShowInputOfPick(input);
  UpdateContext(GetFillet(), input);
  return inOut->GetInputShape() != nullptr;
}

void QARPrtModifyEdgeFilletCommand::GiveBackInputOfRefusedPick(bool taken, int heldBefore) {
  if (!taken) return;
  // The fillet keeps no input from an element it does not hold: the pick was refused, or it
  // withdrew an edge.
  const QARIEdgeFillet_var edge(GetFillet().get());
  if (edge && edge->GetEdges().Size() > heldBefore) return;
  ResetFeatureSupport(GetFillet(), 0);
  ShowInputOfPick(nullptr);
}

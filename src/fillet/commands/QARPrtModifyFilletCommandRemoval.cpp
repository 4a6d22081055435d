// The constant-radius edge fillet definition command's withdrawal of objects to fillet: their
// blends go first, the withdrawal is journaled, the panel's options are written back and the
// radius dimensions and the propagation are shown again.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "qar/features/draftfillet.h"

void QARPrtModifyFilletCommand::RemoveFilletElts(const QARListValQARISpecObject_var& objects) {
  WithdrawObjects(objects);
  WritePanelOptions();
  ActCreateDimensions(GetFillet() ? GetFillet()->GetFeatContainer() : nullptr);
  PropagateFilletShowingError();
}

void QARPrtModifyFilletCommand::WithdrawObjects(const QARListValQARISpecObject_var& objects) {
  WithdrawBlendsOfObjects(objects);
  Journal("WithdrawObjectToFillet", objects);
  QARPrtModifyEdgeFilletCommand::RemoveFilletElts(objects);
}

void QARPrtModifyFilletCommand::WritePanelOptions() {
  WritePanelPropagation();
  WriteShapeDesignOptions();
}

void QARPrtModifyFilletCommand::WritePanelPropagation() {
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge || !filletPanel_) return;
  // Every run writes and journals what the panel shows, changed or not, so that a replay of any
  // of the runs ends with the fillet's propagation as the user left it.
  const int chosen = filletPanel_->GetCurrentPropagation();
  edge->SetPropagation(chosen);
  SetPropagation(chosen);
}

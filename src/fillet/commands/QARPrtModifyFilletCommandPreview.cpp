// The constant-radius edge fillet definition command's view of the fillet while it is defined:
// the edges it goes along and the edges it keeps, drawn apart, its limiting elements and setback
// dimensions highlighted, and the labels of its blends.
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/selection.h"

namespace {

void AppendNew(QARListPtrQARCell& cells, const QARListPtrQARCell& from) {
  for (int i = 1; i <= from.Size(); ++i)
    if (!cells.Locate(from[i])) cells.Append(from[i]);
}

}  // namespace

void QARPrtModifyFilletCommand::PropagateFillet() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!edge || !prt) return;
  // An error of the propagation goes on to the action that asked for it, which tells the user.
  const QARBaseUnknown_var container = GetFillet()->GetFeatContainer();
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  if (intersectPanel_ && intersectPanel_->GetVisibility() == QARDlgShow) {
    const QARListValQARISpecObject_var selected = prt->GetSelectedFeatures();
    intersectPanel_->SetFeatures(&selected);
  }
  // The propagation the panel shows is the one drawn, written to the fillet or not yet.
  const int propagation = filletPanel_ ? filletPanel_->GetCurrentPropagation() : edge->GetPropagation();
  QARListPtrQARCell filled;
  QARListPtrQARCell edges;
  AppendNew(edges, PropagateSpecs(objects, propagation, container.get(), filled, GetFillet(), kept));
  HidePreviewVisu();
  EmptyFilletHSO();
  if (QARHSO* hso = GetHSO()) {
    const QARListValQARISpecObject_var limiting = LimitingElements();
    for (int i = 1; i <= limiting.Size(); ++i) hso->AddElement(limiting[i].get());
  }
  RestoreSetbackHighlights();
  ShowPreviewVisu(1);
  CreateListEdgeForISO(&firstRep_, edges, filled, 255, 0, 0, 2, 2);
  if (kept.Size() > 0) {
    QARListPtrQARCell keptFilled;
    QARListPtrQARCell keptEdges = PropagateSpecs(kept, 0, container.get(), keptFilled, GetFillet());
    CreateListEdgeForISO(&secondRep_, keptEdges, keptFilled, 255, 0, 255, 2, 2);
  } else if (secondRep_) {
    Remove3DRepFromISO(secondRep_);
    secondRep_ = nullptr;
  }
  RefreshIndicators();
}

void QARPrtModifyFilletCommand::PropagateFilletShowingError() {
  if (QARError* error = QARXHContext::Catch([this] { PropagateFillet(); })) ManageError(error);
}

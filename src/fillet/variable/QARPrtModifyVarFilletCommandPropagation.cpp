// The variable fillet definition command's propagation display: the edges the fillet really
// follows drawn in red, the edges it keeps in magenta, the highlighted set refilled with what the
// fillet shows of its own, the options its edges to keep allow, and OK and the preview offered
// only when the fillet can be made; and the intersection edges given back as their initial edges
// when the minimal propagation is chosen.
#include <optional>

#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/services/FilletElementCells.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "fillet/vid/QARPrtFilletPanelVid.h"
#include "framework/commands/SameObject.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"

void QARPrtModifyVarFilletCommand::PropagateFillet() {
  // Only the pick of an edge to keep can answer the kept edges' failed propagation, by taking that
  // edge back: elsewhere the edges held stay kept and are only not drawn.
  if (QARError* error = ShowPropagation()) error->Flush();
}

QARError* QARPrtModifyVarFilletCommand::ShowPropagation() {
  QARError* keptEdgesError = nullptr;
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  std::optional<bool> ready;
  if (edge && prt) {
    try {
      const QARListValQARISpecObject_var keep = prt->GetKeepEdges();
      OfferOptionsForKeepEdges(keep.Size() > 0);
      QARListPtrQARCell filled;
      std::optional<QARListPtrQARCell> propagated = PropagatedObjects(keep, filled);
      QARListPtrQARCell drawn = propagated.value_or(QARListPtrQARCell());
      RefillHighlightedSet();
      // An empty propagation draws nothing: the edges of a former propagation do not stay shown.
      CreateListEdgeForISO(&firstRep_, drawn, filled, 255, 0, 0, 2, 2);
      // A fillet stored as of a variable radius is made only through its points.
      const bool waitsForPoint =
          edge->GetRadiusType() == 1 && prt->GetVariationType() != 0 && edge->GetVariationPoints().Size() == 0;
      // A fillet of the intersection edges of features is made from its features, whatever edges
      // it held before they were chosen.
      const bool ofFeatures = edge->GetPropagation() >= 2 && prt->GetSelectedFeatures().Size() > 0;
      // A propagation the modeler could not make goes along no edge: the user is not told, but the
      // fillet cannot be made until a change lets the modeler propagate it.
      ready = propagated && (propagated->Size() > 0 || ofFeatures) && !waitsForPoint;
      keptEdgesError = DrawKeepEdges(keep);
      RefreshIndicators();
    } catch (QARError* error) {
      error->Release();
    }
  }
  // Both panels show what the fillet now allows; OK and the preview stay as the fillet decides,
  // which knows of a variable radius still waiting for its point and of a fillet of features.
  RefreshByCompatibility();
  UpdateDialogVidPanel();
  if (ready) SetOKAndPreviewSensitivity(*ready);
  return keptEdgesError;
}

std::optional<QARListPtrQARCell> QARPrtModifyVarFilletCommand::PropagatedObjects(
    const QARListValQARISpecObject_var& keep, QARListPtrQARCell& filled) {
  QARListPtrQARCell propagated;
  const QARListValQARISpecObject_var objects = QARIPrtEdgeFillet_var(GetFillet().get())->GetObjects();
  const int propagation = GetDialogVidCurrentPropagation();
  if (QARError* error = QARXHContext::Catch([&] {
        const QARBaseUnknown_var container = GetFillet()->GetFeatContainer();
        propagated = PropagateSpecs(objects, propagation, container.get(), filled, GetFillet(), keep);
      })) {
    error->Flush();
    filled = QARListPtrQARCell();
    return std::nullopt;
  }
  return propagated;
}

void QARPrtModifyVarFilletCommand::OfferOptionsForKeepEdges(bool keeping) {
  if (keeping) SetDialogVidFilletTypeSensitivity(QARDlgEnable);
  // Kept edges and the removal of sharp edges exclude each other, unless the removal is forced.
  if (keeping && prt_force_Sharp_removal) return;
  SetDialogVidSharpEdgeRemovalSensitivity(keeping ? QARDlgDisable : QARDlgEnable);
}

void QARPrtModifyVarFilletCommand::RefillHighlightedSet() {
  HidePreviewVisu();
  if (QARHSO* hso = GetHSO()) {
    hso->Empty();
    const QARListValQARISpecObject_var limits = LimitingElements();
    for (int i = 1; i <= limits.Size(); ++i) hso->AddElement(limits[i].get());
    for (const QARHandle<QARPathElement>& path : GetBlendHighlightPaths())
      if (path) hso->AddElement(path.get());
    for (int i = 1; i <= pointHandles_.Size(); ++i)
      if (auto* handle = static_cast<QARPrtVarFilletPoint*>(pointHandles_[i]);
          handle && handle->GetHighlightedElement())
        hso->AddElement(handle->GetHighlightedElement());
    if (partingHighlight_) hso->AddElement(partingHighlight_.get());
  }
  ShowPreviewVisu(1);
}

void QARPrtModifyVarFilletCommand::SetOKAndPreviewSensitivity(bool ready) {
  SetOKDialogVidSensitivity(ready ? 1 : 0);
  ManagePREVIEWSensitivity(ready ? 1 : 0);
}

QARError* QARPrtModifyVarFilletCommand::DrawKeepEdges(const QARListValQARISpecObject_var& keep) {
  QARListPtrQARCell kept;
  QARListPtrQARCell filled;
  QARError* error = nullptr;
  // The kept edges are shown as far as they go on by tangency.
  if (keep.Size() > 0)
    error = QARXHContext::Catch([&] {
      const QARBaseUnknown_var container = GetFillet()->GetFeatContainer();
      kept = PropagateSpecs(keep, 0, container.get(), filled, GetFillet());
    });
  CreateListEdgeForISO(&secondRep_, kept, filled, 255, 0, 255, 2, 2);
  return error;
}

void QARPrtModifyVarFilletCommand::ConvertToMinimalPropagation() {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARListValQARISpecObject_var initialEdges;
  QARListValQARISpecObject_var replaced;
  QARIREdge_var resultEdge;
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  if (objects.Size() > 0) CreateInitEdges(objects, &initialEdges, &replaced, resultEdge);
  // The points along the intersection edges leave with them.
  if (replaced.Size() > 0) RemoveFilletElts(replaced);
  TakeContextOfResultEdge(resultEdge);
  if (initialEdges.Size() > 0) {
    edge->AddEdges(initialEdges);
    const bool variable = edge->GetRadiusType() == 1;
    JournalObjects(variable ? "AddEdgeToFillet" : "AddObjectToFillet", initialEdges, variable);
    StoreInValueEditor(GetDialogVidCurrentValue());
    // In the older edge mode the initial edges take the panel's value at their vertices, as a
    // picked edge does; the values saved for lost edges wait for the edges the user picks.
    GiveRadiiToAddedEdges(initialEdges, false);
  }
  SetDialogVidPointList("Vertex");
  // The toolbar's intersect-edge selection no longer holds, and its change is no news to the command.
  if (userFilterListener_ &&
      userFilterListener_->GetIntersectionMode() != QARPrtUserFilterToolbarListener::NoIntersectionEdges)
    userFilterListener_->SetIntersectionMode(QARPrtUserFilterToolbarListener::NoIntersectionEdges, false);
}

bool QARPrtModifyVarFilletCommand::LiesOnlyAlong(const QARISpecObject_var& point,
                                                 const QARListValQARISpecObject_var& edges) {
  const QARListValQARISpecObject_var held = QARIEdgeFillet_var(GetFillet().get())->GetEdges();
  const auto along = [&point](const QARISpecObject_var& edge) {
    if (const QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(point.get()))
      return LiesOn(onEdge->GetSupport(), edge);
    // A vertex feature lies along the edges it bounds.
    const std::vector<QARCell*> cells = DesignatedCells(point);
    const auto* vertex = cells.size() == 1 ? dynamic_cast<QARVertex*>(cells[0]) : nullptr;
    for (QARCell* cell : vertex ? DesignatedCells(edge) : std::vector<QARCell*>{})
      if (const auto* bounded = dynamic_cast<QAREdge*>(cell);
          bounded && (bounded->GetStartVertex() == vertex || bounded->GetEndVertex() == vertex))
        return true;
    return false;
  };
  bool leaving = false;
  for (int i = 1; i <= edges.Size() && !leaving; ++i) leaving = along(edges[i]);
  for (int i = 1; i <= held.Size() && leaving; ++i) {
    bool going = false;
    for (int j = 1; j <= edges.Size() && !going; ++j) going = IsSameObject(held[i].get(), edges[j].get());
    if (!going && along(held[i])) return false;
  }
  return leaving;
}

void QARPrtModifyVarFilletCommand::RemovePointsAlong(const QARListValQARISpecObject_var& edges) {
  QARListValQARISpecObject_var along;
  const QARListValQARISpecObject_var points = QARIEdgeFillet_var(GetFillet().get())->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i)
    if (LiesOnlyAlong(points[i], edges)) along.Append(points[i]);
  if (along.Size() > 0) RemovePoints(along);
}

void QARPrtModifyVarFilletCommand::RestoreDimensionHighlight() {
  QARHSO* hso = GetHSO();
  if (!hso) return;
  if (highlightedDimension_) {
    hso->AddElement(highlightedDimension_);
    return;
  }
  for (QARPathElement* dimension : highlightedDimensions_) hso->AddElement(dimension);
}

void QARPrtModifyVarFilletCommand::ShowRadiusForPropagation(int radiusKind, int propagation, bool written) {
  QARPrtCreateVarFilletPanel* panel = VarPanel();
  if (!panel) return;
  QARIQvoParm_var shown;
  if (!written && radiusKind == 0 && propagation < 2)
    shown = QARIEdgeFillet_var(GetFillet().get())->GetRadiusParameter();
  else if (written && radiusKind == 2 && propagation >= 2)
    shown = GetDialogVidCurrentValueParm();
  if (!shown) return;
  panel->SetRadiusParameter(shown);
  panel->SetCurrentValueParm(shown);
}

void QARPrtModifyVarFilletCommand::TakeContextOfResultEdge(const QARIREdge_var& resultEdge) {
  if (!resultEdge) return;
  QARIBRepAccess_var picked(resultEdge.get());
  if (IsInShapeContext()) {
    TakeInputOfPick(picked);
  } else if (IsInFunctionalContext()) {
    QARISpecObject_var support;
    ActObjectInFunctionalContext(picked, support);
  }
}

// The radius an edge fillet imposes at the vertices of one of its edges.
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

namespace {

// Whether one of the fillet's variation points lies at position.
bool HoldsPointAt(QARIEdgeFillet* fillet, const QARMathPoint& position) {
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    QARMathPoint at;
    QARIMfPointOnEdge_var onEdge(points[i].get());
    if (onEdge && QARXHContext::Guard([&] { onEdge->Evaluate(at); }) &&
        at.DistanceTo(position) <= fillet->GetLengthTolerance())
      return true;
  }
  return false;
}

}  // namespace

HRESULT QARImposeFilletRadiusAtEdgeVertices(const QARISpecObject_var& fillet, const QARISpecObject_var& edge,
                                            double value) {
  QARIEdgeFillet_var radii(fillet.get());
  QARIMfBRep_var brep(edge.get());
  if (!radii || !brep) return E_FAIL;
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() ? accesses[1].get() : nullptr);
  const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
  if (!cell) return E_FAIL;
  // A point on the edge at each end, as a pick of the vertex on that edge makes it.
  for (const QARVertex* vertex : {cell->GetStartVertex(), cell->GetEndVertex()}) {
    if (!vertex || HoldsPointAt(radii.get(), vertex->GetPoint())) continue;
    double along = 0.0;
    QARMathPoint nearest;
    QARMfPointOnEdgeServices::Project(*cell, vertex->GetPoint(), along, nearest);
    if (const QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, edge, along))
      radii->AddVariationPoint(point, value);
  }
  return S_OK;
}

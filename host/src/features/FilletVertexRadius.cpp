// The radius an edge fillet imposes on one of its edges (at the vertices of the edge) or at a point
// of its edges, and the refusals of a modeler that cannot impose it there.
#include <algorithm>
#include <cmath>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

namespace {

[[noreturn]] void Refuse(int id, const char* key) {
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// Where a variation point lies: a point on an edge along its edge, a vertex feature at its vertex.
bool PlaceOf(const QARISpecObject_var& point, QARMathPoint& at) {
  if (QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(point.get()))
    return QARXHContext::Guard([&] { onEdge->Evaluate(at); });
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep = QARIMfBRep_var(point.get())) brep->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() == 1 ? accesses[1].get() : nullptr);
  if (!access || !dynamic_cast<const QARVertex*>(access->GetCell())) return false;
  at = access->GetCell()->GetPoint();
  return true;
}

// The value parameter of the fillet's variation point lying at position, or null.
QARIQvoParm_var PointValueAt(QARIEdgeFillet* fillet, const QARMathPoint& position) {
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) {
    QARMathPoint at;
    if (PlaceOf(points[i], at) && at.DistanceTo(position) <= fillet->GetLengthTolerance())
      return fillet->GetPointValueParameter(i);
  }
  return nullptr;
}

const QAREdge* FirstEdgeCell(const QARISpecObject_var& edge) {
  QARIMfBRep_var brep(edge.get());
  if (!brep) return nullptr;
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() ? accesses[1].get() : nullptr);
  return access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
}

std::vector<const QARCell*> VertexCellsOf(const QARISpecObject_var& element) {
  std::vector<const QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep = QARIMfBRep_var(element.get())) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i].get()); access && access->GetCell())
      cells.push_back(access->GetCell());
  return cells;
}

// Whether edge designates the cells of one of the fillet's objects.
bool IsFilletEdge(QARIEdgeFillet* fillet, const QARISpecObject_var& edge) {
  const std::vector<const QARCell*> cells = VertexCellsOf(edge);
  const QARListValQARISpecObject_var objects = fillet->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i].get() == edge.get() || (!cells.empty() && VertexCellsOf(objects[i]) == cells)) return true;
  return false;
}

// Whether cell is designated by one of the fillet's objects.
bool IsFilletCell(QARIEdgeFillet* fillet, const QARCell* cell) {
  const QARListValQARISpecObject_var objects = fillet->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i)
    for (const QARCell* designated : VertexCellsOf(objects[i]))
      if (designated == cell) return true;
  return false;
}

// The vertices that end the chain of edge cells edge designates: those that bound one of its cells
// only (none for a chain that closes on itself).
std::vector<const QARVertex*> EndsOf(const QARISpecObject_var& edge) {
  std::vector<const QARVertex*> bounds;
  for (const QARCell* cell : VertexCellsOf(edge))
    if (const auto* along = dynamic_cast<const QAREdge*>(cell))
      for (const QARVertex* vertex : {along->GetStartVertex(), along->GetEndVertex()})
        if (vertex) bounds.push_back(vertex);
  std::vector<const QARVertex*> ends;
  for (const QARVertex* vertex : bounds)
    if (std::count(bounds.begin(), bounds.end(), vertex) == 1) ends.push_back(vertex);
  return ends;
}

}  // namespace

HRESULT QARImposeFilletRadiusAtEdgeVertices(const QARISpecObject_var& fillet, const QARISpecObject_var& edge,
                                            double value) {
  QARIEdgeFillet_var radii(fillet.get());
  if (!radii) return E_FAIL;
  const QAREdge* cell = FirstEdgeCell(edge);
  if (!cell || QARMfPointOnEdgeServices::GetPointRefusal(edge) != QARMfPointOnEdgeServices::NoRefusal)
    Refuse(0x20005, "PrtFilletInp5");
  // A vertex whose point imposes another value already would give the edge two radii there.
  std::vector<const QARVertex*> free;
  for (const QARVertex* vertex : EndsOf(edge)) {
    const QARIQvoParm_var held = PointValueAt(radii.get(), vertex->GetPoint());
    if (!held) {
      free.push_back(vertex);
    } else if (std::abs(held->GetRealValue() - value) > radii->GetLengthTolerance()) {
      Refuse(0x20005, "PrtFilletInp5");
    }
  }
  // A point on the edge at each free end, as a pick of the vertex on that edge makes it.
  for (const QARVertex* vertex : free) {
    const double along = QARMfPointOnEdgeServices::ProjectOnChain(edge, vertex->GetPoint());
    if (const QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, edge, along))
      radii->AddVariationPoint(point, value);
  }
  return S_OK;
}

HRESULT QARImposeFilletRadiusAtPoint(const QARISpecObject_var& fillet, const QARISpecObject_var& point, double value) {
  QARIEdgeFillet_var radii(fillet.get());
  if (!radii || !point) return E_FAIL;
  bool carried = false;
  if (const QARIMfPointOnEdge_var onEdge = QARIMfPointOnEdge_var(point.get())) {
    const QARISpecObject_var edge = onEdge->GetSupport();
    carried = edge && IsFilletEdge(radii.get(), edge) &&
              QARMfPointOnEdgeServices::GetPointRefusal(edge) == QARMfPointOnEdgeServices::NoRefusal;
  } else if (const QARIBRepAccess_var under = GetBRepUnderPoint(fillet, point)) {
    carried = IsFilletCell(radii.get(), under->GetCell());
  }
  if (!carried) Refuse(0x20009, "PrtFilletInp9");
  return radii->AddVariationPoint(point, value);
}

// The edge propagation of fillets and chamfers: the edges their objects designate, and those that
// continue them tangentially.
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"

namespace {

// Two edges continue each other when their directions away from the shared vertex are opposite
// within this cosine.
constexpr double kTangentCosine = -0.9999;
// The part of an edge's parameter range its direction at an end is measured over.
constexpr double kDirectionStep = 1e-6;

// Cells that are neither edges nor faces add nothing. Repeats are kept: an edge shared by two
// designated faces comes out twice, and Propagate drops the second.
void AddEdgesOf(QARCell* cell, std::vector<QAREdge*>& edges) {
  if (auto* edge = dynamic_cast<QAREdge*>(cell)) edges.push_back(edge);
  if (auto* face = dynamic_cast<QARFace*>(cell))
    for (QAREdge* bounding : face->GetEdges()) edges.push_back(bounding);
}

// Follows each object to its accesses and each access to its cell, keeping the order of
// designation. These lists count from 1. An object without the QARIMfBRep interface is passed
// over.
std::vector<QAREdge*> EdgesOf(const QARListValQARISpecObject_var& objects) {
  std::vector<QAREdge*> edges;
  for (int i = 1; i <= objects.Size(); ++i) {
    QARIMfBRep_var brep(objects[i].get());
    if (!brep) continue;
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int a = 1; a <= accesses.Size(); ++a)
      if (QARIBRepAccess_var access{accesses[a].get()}) AddEdgesOf(access->GetCell(), edges);
  }
  return edges;
}

bool Holds(const std::vector<QAREdge*>& edges, const QAREdge* edge) {
  for (const QAREdge* held : edges)
    if (held == edge) return true;
  return false;
}

// The direction into edge from its end at vertex.
QARMathVector DirectionFrom(const QAREdge& edge, const QARVertex* vertex) {
  // Calls GetCurve without a check, so the edge must have a curve; Continuations tests both edges
  // first.
  double low = 0.0, high = 0.0;
  edge.GetCurve()->GetLimits(low, high);
  // Scaled to the range, so that short and long parameterisations are sampled alike: a range of 0
  // to 50 gives a step of 0.00005.
  const double step = (high - low) * kDirectionStep;
  const bool atStart = edge.GetStartVertex() == vertex;
  // Both branches subtract the end point from a point just inside the edge, so the result leads
  // away from the vertex whichever way the curve is parameterised.
  QARMathVector direction = atStart ? edge.GetCurve()->EvalPoint(low + step) - edge.GetCurve()->EvalPoint(low)
                                    : edge.GetCurve()->EvalPoint(high - step) - edge.GetCurve()->EvalPoint(high);
  direction.Normalize();
  return direction;
}

// The edges of edge's body that continue it tangentially at one of its ends: only those bounded by
// that end are looked at, so a run costs the same on a body of any size.
std::vector<QAREdge*> Continuations(const QAREdge& edge) {
  std::vector<QAREdge*> next;
  if (!edge.GetBody() || !edge.GetCurve()) return next;
  for (const QARVertex* vertex : {edge.GetStartVertex(), edge.GetEndVertex()}) {
    // An end can lack a vertex, as on the closed edges IsClosedEdge recognises; nothing can
    // continue there.
    if (!vertex) continue;
    const QARMathVector away = DirectionFrom(edge, vertex);
    for (QAREdge* other : vertex->GetEdges()) {
      if (other == &edge || !other->GetCurve()) continue;
      // Both directions lead away from the shared vertex, so a smooth passage gives a product near
      // -1, a square corner 0 and an edge folding back on this one +1. The limit of -0.9999 lets
      // through a bend of about 0.8 degrees.
      if (away * DirectionFrom(*other, vertex) < kTangentCosine) next.push_back(other);
    }
  }
  return next;
}

}  // namespace

namespace {

constexpr const char* kFailsPropagation = "FailsPropagation";

// Returns the designated edges and appends to filled those reached only by tangency; filled is not
// emptied first. An edge of keepEdges enters neither list, even when it is designated itself.
QARListPtrQARCell Propagate(const QARListValQARISpecObject_var& objects, int type, QARListPtrQARCell& filled,
                            const QARListValQARISpecObject_var& keepEdges) {
  const std::vector<QAREdge*> kept = EdgesOf(keepEdges);
  std::vector<QAREdge*> seeds;
  for (QAREdge* edge : EdgesOf(objects))
    if (!Holds(seeds, edge) && !Holds(kept, edge)) seeds.push_back(edge);
  QARListPtrQARCell answer;
  for (QAREdge* edge : seeds) answer.Append(edge);
  // Any other type follows tangency.
  if (type == QARPrtEdgePropagationMinimal) return answer;
  std::vector<QAREdge*> reached = seeds;
  // The list grows while it is walked, hence the index: push_back may move the elements and would
  // invalidate an iterator. With A designated and A, B, C tangent in a row, A adds B, B adds C,
  // and C finds only B, already held, so the walk ends.
  for (size_t i = 0; i < reached.size(); ++i)
    for (QAREdge* next : Continuations(*reached[i])) {
      // A kept edge also stops the run, since it never joins reached and its own continuations are
      // not looked at.
      if (Holds(reached, next) || Holds(kept, next)) continue;
      reached.push_back(next);
      filled.Append(next);
    }
  return answer;
}

}  // namespace

// Leaves a mark on the object that PropagateSpecs reads later; nothing fails at this point.
void QARPropagationControl::FailPropagationsFrom(const QARISpecObject_var& object) {
  if (QARSpecObject* spec = QARSpecObject::From(object.get())) spec->SetAttribute(kFailsPropagation, 1);
}

QARListPtrQARCell PropagateSpecs(const QARListValQARISpecObject_var& objects, int type, QARBaseUnknown*,
                                 QARListPtrQARCell& filled, const QARISpecObject_var&,
                                 const QARListValQARISpecObject_var& keepEdges) {
  // All objects are checked before any propagation, so filled is still untouched when the error is
  // thrown.
  for (int i = 1; i <= objects.Size(); ++i)
    if (const QARSpecObject* spec = QARSpecObject::From(objects[i].get());
        spec && spec->GetInteger(kFailsPropagation) != 0)
      (new QARError("PropagationFailed", "QARHost"))->Throw(__FILE__, __LINE__);
  return Propagate(objects, type, filled, keepEdges);
}

// Finds which designated object brought the element's edge into the fillet. Each object is
// propagated alone, because a run over the whole list would not tell which one reached the edge.
// When several reach it, the first in the list wins.
QARISpecObject_var GetRibbonForBrep(const QARISpecObject_var& fillet, const QARIBRepAccess_var& element) {
  QARIEdgeFillet_var edge(fillet.get());
  const QARCell* cell = element ? element->GetCell() : nullptr;
  if (!edge || !dynamic_cast<const QAREdge*>(cell)) return nullptr;
  QARIPrtEdgeFillet_var prt(fillet.get());
  const QARListValQARISpecObject_var keep = prt ? prt->GetKeepEdges() : QARListValQARISpecObject_var();
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    // Only a designation that reports itself unavailable is skipped here; an object with no
    // designation interface goes on and yields an empty ribbon.
    if (const QARIMfBRep_var designation{objects[i].get()}; designation && FAILED(designation->IsAvailable())) continue;
    QARListValQARISpecObject_var one;
    one.Append(objects[i]);
    QARListPtrQARCell filled;
    QARListPtrQARCell ribbon = Propagate(one, edge->GetPropagation(), filled, keep);
    for (int c = 1; c <= filled.Size(); ++c) ribbon.Append(filled[c]);
    for (int c = 1; c <= ribbon.Size(); ++c)
      if (ribbon[c] == cell) return objects[i];
  }
  return nullptr;
}

namespace {

// The body a fillet works on: the previous shape's result, or the fillet's input.
QARBody_var BodyFilletWorksOn(const QARISpecObject_var& fillet) {
  const QARIShapeFeatureBody_var around(fillet.get());
  const QARIShapeFeatureBody_var previous(around ? around->GetPreviousShape().get() : nullptr);
  // Falls through to the input body both when there is no previous shape and when that shape has
  // no result.
  if (QARBody_var body = previous ? previous->GetBodyOUT() : QARBody_var()) return body;
  const QARIShapeInOutAccess_var inOut(fillet.get());
  return inOut ? inOut->GetInputBody() : QARBody_var();
}

}  // namespace

// Returns the first edge in the body's order that lies within the fillet's length tolerance, not
// the nearest: with a tolerance of 0.1, an edge at 0.08 listed before one at 0.02 is the answer.
QARIBRepAccess_var GetBRepUnderPoint(const QARISpecObject_var& fillet, const QARISpecObject_var& point) {
  const QARPoint_var at(point.get());
  const QARIEdgeFillet_var edgeFillet(fillet.get());
  const QARBody_var body = BodyFilletWorksOn(fillet);
  QARMathPoint where;
  if (!at || !edgeFillet || !body || FAILED(at->GetCoordinates(where))) return nullptr;
  for (const QARHandle<QAREdge>& edge : body->GetEdges()) {
    double along = 0.0;
    QARMathPoint nearest;
    if (QARMfPointOnEdgeServices::Project(*edge, where, along, nearest) <= edgeFillet->GetLengthTolerance())
      return QARBRepDecode(fillet->GetFeatContainer().get(), edge.get(), body.get());
  }
  return nullptr;
}

int IsClosedEdge(const QARISpecObject_var& edge, QARBody*, QARBaseUnknown*) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var designation{edge}) designation->GetBRepElements(accesses);
  QARListPtrQARCell cells;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}; access && dynamic_cast<QAREdge*>(access->GetCell()))
      cells.Append(access->GetCell());
  // No edge at all counts as not closed.
  if (cells.Size() == 0) return 0;
  // The cast holds because only QAREdge cells were appended above.
  if (cells.Size() == 1) return static_cast<QAREdge*>(cells[1])->GetStartVertex() == nullptr ? 1 : 0;
  std::vector<QARMathPoint> ends;
  // Several edges are closed together when the chain they form has no end points left.
  QARPrtHybridTopoServices::GetEdgesLimits(cells, 0, 0, ends);
  return ends.empty() ? 1 : 0;
}

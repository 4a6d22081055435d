// The profile geometry of the 3D handles and arrows.
#include "framework/sketchbased/ProfileGeometry.h"

#include "qar/features/prism.h"
#include "qar/features/shape.h"

// The null test comes first, so callers may pass a null profile and the count is only read on a
// real one.
bool IsProfileEmpty(QARIPrtProfile* profile) { return !profile || profile->GetElementCount() == 0; }

bool GetProfileSupport(QARIPrtProfile* profile, QARMathPlane& support) {
  // Elements are numbered from 1. The empty test must stay on the left: it keeps GetElement from
  // being called on a null or empty profile, and support is then left as the caller set it.
  return !IsProfileEmpty(profile) && GetFirstElementSupport(profile->GetElement(1), support);
}

bool GetFirstElementSupport(const QARISpecObject_var& element, QARMathPlane& support) {
  return GetFirstElementSupport(element, QARISketch_var(element), support);
}

bool GetFirstElementSupport(const QARISpecObject_var& element, const QARISketch_var& sketch, QARMathPlane& support) {
  // The sketch answer is final: when GetPlane fails here, the planar interface is not tried.
  if (sketch) return SUCCEEDED(sketch->GetPlane(support));
  if (QARIPrtMonoDimPlanarResult_var planar{element}) return SUCCEEDED(planar->GetPlane(support));
  return false;
}

QARMathPoint GetBodyBoxCentre(const QARBody& body) { return body.GetBoundingBoxCentre(); }

QARBody* GetElementWire(const QARISpecObject_var& element) {
  return element && QARISketch_var(element) ? GetSketchWire(element) : nullptr;
}

QARBody* GetSketchWire(const QARISpecObject_var& sketch) {
  QARSpecObject* spec = sketch ? QARSpecObject::From(sketch.get()) : nullptr;
  // The cast gives null both when the sketch has no "Body" object and when that object is not a
  // body, so callers test one pointer only.
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

QARMathPoint GetProfileReferencePoint(QARIPrtProfile* profile) {
  if (IsProfileEmpty(profile)) return QARMathPoint();
  const QARISpecObject_var element = profile->GetElement(1);
  return GetFirstElementReferencePoint(element, GetElementWire(element));
}

QARMathPoint GetFirstElementReferencePoint(const QARISpecObject_var& element, QARBody* wire) {
  // The vertex wins over the support's origin, which may lie far from the drawn profile.
  if (wire && !wire->GetVertices().empty()) return wire->GetVertices().front()->GetPoint();
  QARMathPlane support;
  return GetFirstElementSupport(element, support) ? support.GetOrigin() : QARMathPoint();
}

OrientedEdges GetWireEdges(QARBody& wire) {
  OrientedEdges result;
  const auto& edges = wire.GetEdges();
  result.edges.reserve(edges.size());
  // The result holds plain pointers into the wire, so it must not be used after the wire is gone.
  for (const auto& edge : edges) result.edges.push_back(edge.get());
  result.orientations.assign(edges.size(), 1);
  return result;
}

bool GetElementSideArrow(const QARISpecObject_var& element, const QARMathPlane& support, QARMathPoint& point,
                         QARMathVector& direction) {
  QARBody* wire = GetElementWire(element);
  if (!wire || wire->GetEdges().empty()) return false;
  const QAREdge* edge = wire->GetEdges().front().get();
  if (!edge->GetStartVertex() || !edge->GetEndVertex()) return false;
  const QARMathPoint start = edge->GetStartVertex()->GetPoint();
  const QARMathPoint end = edge->GetEndVertex()->GetPoint();
  point = edge->GetPoint();
  // The normal crossed with the chord points to the left of the edge: normal (0,0,1) and chord
  // (10,0,0) give (0,10,0), normalized below to (0,1,0).
  direction = support.GetNormal() ^ (end - start);
  // An edge that ends where it starts, such as a full circle, has a zero chord and no direction to
  // normalize. The point is already written by then, so callers must go by the answer.
  if (direction.SquareNorm() == 0.0) return false;
  direction.Normalize();
  if (wire->IsAClosedWire()) {
    // With point (5,0,0), box centre (5,5,0) and direction (0,1,0) the product is -5, so the arrow
    // flips to (0,-1,0), away from the centre.
    if ((point - GetBodyBoxCentre(*wire)) * direction < 0.0) direction = -direction;
  }
  return true;
}

int GetSideTowardsBody(const QARBody& body, const QARMathPoint& point, const QARMathVector& direction) {
  // A zero product, with the centre level with the point, counts as side 1.
  return direction * (GetBodyBoxCentre(body) - point) < 0.0 ? -1 : 1;
}

bool GetLimitingElementPoint(const QARISpecObject_var& element, QARMathPoint& point) {
  if (!element) return false;
  if (QARIMfBRep_var brep{element}) {
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int i = 1; i <= accesses.Size(); ++i) {
      QARIBRepAccess_var access(accesses[i]);
      if (auto* face = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr) {
        point = face->GetPoint();
        return true;
      }
    }
    // An element that designates cells but no face ends here and does not fall back on the box.
    return false;
  }
  QARIShapeFeatureBody_var shape(element);
  QARBody_var body = shape ? shape->GetBodyOUT() : QARBody_var();
  if (!body || (body->GetVertices().empty() && body->GetEdges().empty())) return false;
  point = GetBodyBoxCentre(*body);
  return true;
}

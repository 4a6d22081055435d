// The topological intersection by planes: the crossing points of the first body's face planes
// with the second body's straight edges, made into an edge or a vertex body.
#include <vector>

#include "qar/topintersect.h"

namespace {

constexpr double kTolerance = 1e-9;

// Gives one plane per planar face and skips other surfaces. The planes are unbounded: crossings
// beyond the face's own boundary count as well.
std::vector<QARMathPlane> PlanesOf(const QARBody& body) {
  std::vector<QARMathPlane> planes;
  for (const auto& face : body.GetFaces())
    if (const auto* plane = dynamic_cast<const QARPlane*>(face->GetSurface())) planes.push_back(plane->GetMathPlane());
  return planes;
}

double SignedDistance(const QARMathPlane& plane, const QARMathPoint& point) {
  return (point - plane.GetOrigin()) * plane.GetNormal();
}

// Keeps the first of coinciding points, as when a plane passes through a corner shared by two
// edges.
void AddPoint(std::vector<QARMathPoint>& points, const QARMathPoint& point) {
  for (const QARMathPoint& held : points)
    if (held.DistanceTo(point) < kTolerance) return;
  points.push_back(point);
}

// The points where plane cuts the straight edges of face.
void Crossings(const QARMathPlane& plane, const QARFace& face, std::vector<QARMathPoint>& points) {
  for (const QAREdge* edge : face.GetEdges()) {
    if (!edge->GetStartVertex() || !edge->GetEndVertex()) continue;
    const QARMathPoint start = edge->GetStartVertex()->GetPoint();
    const QARMathPoint end = edge->GetEndVertex()->GetPoint();
    const double a = SignedDistance(plane, start);
    const double b = SignedDistance(plane, end);
    // Skips edges wholly on one side, and those lying in the plane, where both distances are 0 and
    // the division below would fail. An edge with just one end on the plane still gives that end.
    if (a * b > 0 || (a == b)) continue;
    // The distance changes linearly along the edge: with a = 3 and b = -1, t is 3 / 4, three
    // quarters of the way to the end.
    const double t = a / (a - b);
    AddPoint(points, start + (end - start) * t);
  }
}

}  // namespace

QARTopIntersect::QARTopIntersect(QARGeoFactory* factory, QARTopData*, QARBody* first, QARBody* second)
    : factory_(factory), first_(first), second_(second) {}

// Finding no crossing is a success with a null result, so callers must check the result as well as
// the return code.
HRESULT QARTopIntersect::Run() {
  result_ = nullptr;
  if (!factory_ || !first_ || !second_) return E_FAIL;
  QARListPtrQARFace faces = secondFaces_;
  if (faces.Size() == 0)
    for (const auto& face : second_->GetFaces()) faces.Append(face.get());
  std::vector<QARMathPoint> points;
  for (const QARMathPlane& plane : PlanesOf(*first_))
    for (int i = 1; i <= faces.Size(); ++i) Crossings(plane, *faces[i], points);
  if (points.empty()) return S_OK;
  result_ = QARBody_var::Adopt(factory_->CreateBody(1, "Unknown", 0, 0));
  QARVertex* start = result_->AddVertex(points[0], "Intersection.Start");
  // The first two points found become the edge's ends; a single point leaves a body with one
  // vertex.
  if (points.size() > 1) result_->AddLine(start, result_->AddVertex(points[1], "Intersection.End"), "Intersection");
  return S_OK;
}

QARTopIntersect* QARCreateTopIntersect(QARGeoFactory* factory, QARTopData* data, QARBody* first, QARBody* second) {
  return new QARTopIntersect(factory, data, first, second);
}

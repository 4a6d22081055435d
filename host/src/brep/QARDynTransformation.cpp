// The dynamic transformation: every cell of the body copied into a new body with its geometry
// moved, vertices first, then the edges between the moved vertices, then the faces on the moved
// edges.
#include <map>
#include <vector>

#include "qar/dyntransformation.h"
#include "qar/errors.h"

namespace {

int failingRuns = 0;
int runs = 0;
const bool resetHooked = (QARAddSessionResetHook(&QARDynTransformationControl::Reset), true);

constexpr double kHalfTurn = 3.14159265358979323846;

// A circle moved: its centre, radius and axis read from three of its points, moved.
QARMathPoint CentreOf(const QARCircle& circle) {
  const QARMathPoint start = circle.EvalPoint(0.0);
  return start + 0.5 * (circle.EvalPoint(kHalfTurn) - start);
}

// The surface moved, or null for one this modeler cannot move.
QARSurface* MovedByTransformation(const QARSurface* surface, const QARMathTransformation& t) {
  if (const auto* plane = dynamic_cast<const QARPlane*>(surface)) {
    const QARMathPlane& math = plane->GetMathPlane();
    return new QARPlane(QARMathPlane(t * math.GetOrigin(), t * QARMathVector(math.GetFirstDirection()),
                                     t * QARMathVector(math.GetSecondDirection())));
  }
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(surface)) {
    // Outward when its normal points away from the axis at a point of it.
    const QARMathLine& axis = cylinder->GetAxis();
    const QARMathVector across(1.0, 0.0, 0.0);
    QARMathVector radial = across - (across * QARMathVector(axis.GetDirection())) * QARMathVector(axis.GetDirection());
    if (radial.SquareNorm() < 1e-12) radial = QARMathVector(0.0, 1.0, 0.0);
    const QARMathPoint on = axis.GetOrigin() + cylinder->GetRadius() * QARMathVector(QARMathDirection(radial));
    const bool outward = QARMathVector(cylinder->GetNormal(on)) * radial > 0.0;
    return new QARCylinder(QARMathLine(t * axis.GetOrigin(), t * axis.GetDirection()), cylinder->GetRadius(), outward);
  }
  return nullptr;
}

}  // namespace

QARDynTransformation::QARDynTransformation(QARGeoFactory* factory, QARTopData*, QARBody* body)
    : factory_(factory), body_(body) {}

HRESULT QARDynTransformation::Run() {
  result_ = nullptr;
  if (!factory_ || !body_) return E_FAIL;
  ++runs;
  if (failingRuns > 0) {
    --failingRuns;
    (new QARError("TransformationFailed", "QARTopologyErrors"))->Throw(__FILE__, __LINE__);
  }
  const QARMathTransformation& t = transformation_;
  QARBody_var moved = QARBody_var::Adopt(factory_->CreateBody(1, "Unknown", 0, 0));
  // A body it cannot move leaves the model as it found it.
  auto unmovable = [&moved] {
    QARILifeCycleObject_var(moved.get())->remove();
    return E_FAIL;
  };
  std::map<const QARCell*, QARVertex*> vertices;
  for (const auto& vertex : body_->GetVertices())
    vertices[vertex.get()] = moved->AddVertex(t * vertex->GetPoint(), vertex->GetLabel().c_str());
  std::map<const QARCell*, QAREdge*> edges;
  for (const auto& edge : body_->GetEdges()) {
    const char* label = edge->GetLabel().c_str();
    if (const auto* circle = dynamic_cast<const QARCircle*>(edge->GetCurve())) {
      const QARMathPoint centre = CentreOf(*circle);
      const QARMathVector first = circle->EvalPoint(0.0) - centre;
      const QARMathVector axis = first ^ (circle->EvalPoint(kHalfTurn / 2) - centre);
      edges[edge.get()] = moved->AddCircle(t * centre, QARMathDirection(t * axis), first.Norm(), label);
    } else if (edge->GetStartVertex() && edge->GetEndVertex()) {
      edges[edge.get()] = moved->AddLine(vertices[edge->GetStartVertex()], vertices[edge->GetEndVertex()], label);
    } else {
      return unmovable();
    }
  }
  for (const auto& face : body_->GetFaces()) {
    QARSurface* surface = MovedByTransformation(face->GetSurface(), t);
    if (!surface) return unmovable();
    std::vector<QAREdge*> bounds;
    for (const QAREdge* edge : face->GetEdges()) bounds.push_back(edges[edge]);
    moved->AddFace(surface, bounds, face->GetLabel().c_str());
  }
  result_ = moved;
  return S_OK;
}

QARDynTransformation* QARCreateDynTransformation(QARGeoFactory* factory, QARTopData* data, QARBody* body) {
  return new QARDynTransformation(factory, data, body);
}

void QARDynTransformationControl::FailNextRuns(int count) { failingRuns = count; }
int QARDynTransformationControl::GetRunCount() { return runs; }
void QARDynTransformationControl::Reset() {
  failingRuns = 0;
  runs = 0;
}

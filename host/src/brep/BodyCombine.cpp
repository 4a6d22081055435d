// What the modeler makes of bodies for a drawing: a body placed elsewhere, and the combinations of
// two bodies (their cells side by side).
#include "qar/bodycombine.h"

#include <cmath>
#include <map>

#include "qar/errors.h"
#include "qar/objectmodeler.h"

namespace {

// Whether a surface of revolution's normal at a point of a face points away from its axis.
template <class Revolution>
bool PointsOutward(const Revolution& surface, const QARFace& face) {
  const QARMathPoint at = face.GetPoint();
  return surface.GetNormal(at) * (at - surface.GetAxis().Project(at)) >= 0.0;
}

QARMathLine Moved(const QARMathTransformation& t, const QARMathLine& line) {
  return QARMathLine(t * line.GetOrigin(), t * line.GetDirection());
}

// The surface of a face placed by t (a new one, one reference for the caller).
QARSurface* MovedSurface(const QARMathTransformation& t, const QARFace& face) {
  QARSurface* surface = face.GetSurface();
  if (auto* plane = dynamic_cast<QARPlane*>(surface)) {
    const QARMathPlane& p = plane->GetMathPlane();
    return new QARPlane(QARMathPlane(t * p.GetOrigin(), t * p.GetFirstDirection(), t * p.GetSecondDirection()));
  }
  if (auto* cylinder = dynamic_cast<QARCylinder*>(surface))
    return new QARCylinder(Moved(t, cylinder->GetAxis()), cylinder->GetRadius(), PointsOutward(*cylinder, face));
  if (auto* cone = dynamic_cast<QARCone*>(surface))
    return new QARCone(Moved(t, cone->GetAxis()), cone->GetRadius(), cone->GetAngle(), PointsOutward(*cone, face));
  surface->AddRef();
  return surface;
}

// Appends to moved a copy of the cells of body, labels kept, placed by t.
void AppendMovedCells(QARBody& moved, const QARBody& body, const QARMathTransformation& t) {
  std::map<const QARCell*, QARCell*> copied;
  for (const auto& vertex : body.GetVertices())
    copied[vertex.get()] = moved.AddVertex(t * vertex->GetPoint(), vertex->GetLabel().c_str());
  for (const auto& edge : body.GetEdges()) {
    QAREdge* made = nullptr;
    if (edge->GetStartVertex() && edge->GetEndVertex()) {
      made = moved.AddLine(static_cast<QARVertex*>(copied.at(edge->GetStartVertex())),
                           static_cast<QARVertex*>(copied.at(edge->GetEndVertex())), edge->GetLabel().c_str());
    } else {
      // A closed edge is a circle: its centre, axis and radius from three of its points.
      const QARCurve* curve = edge->GetCurve();
      const QARMathPoint a = curve->EvalPoint(0.0), b = curve->EvalPoint(M_PI), c = curve->EvalPoint(M_PI / 2);
      const QARMathPoint centre = a + 0.5 * (b - a);
      const QARMathVector axis = (a - centre) ^ (c - centre);
      made = moved.AddCircle(t * centre, t * QARMathDirection(axis), a.DistanceTo(centre), edge->GetLabel().c_str());
    }
    copied[edge.get()] = made;
  }
  for (const auto& face : body.GetFaces()) {
    std::vector<QAREdge*> edges;
    for (const QAREdge* edge : face->GetEdges()) edges.push_back(static_cast<QAREdge*>(copied.at(edge)));
    moved.AddFace(MovedSurface(t, *face), edges, face->GetLabel().c_str());
  }
}

int& FailuresAsked() {
  static int failures = 0;
  return failures;
}
const bool failuresResetHooked = (QARAddSessionResetHook([] { FailuresAsked() = 0; }), true);

// Fills combined with the cells of both bodies; it is released when a test asked for a failure.
QARBody* Combined(QARBody* combined, const QARBody& first, const QARBody& second) {
  if (FailuresAsked() != 0) {
    if (FailuresAsked() > 0) --FailuresAsked();
    QARILifeCycleObject_var made(combined);
    if (made) made->remove();
    combined->Release();
    (new QARTopObjInternalError(0, "TopCombineFailed", "QARTopologicalErrors"))->Throw(__FILE__, __LINE__);
  }
  AppendMovedCells(*combined, first, QARMathTransformation());
  AppendMovedCells(*combined, second, QARMathTransformation());
  return combined;
}

}  // namespace

QARBody* QARMovedBody(const QARBody& body, const QARMathTransformation& t) {
  auto* moved = new QARBody;
  AppendMovedCells(*moved, body, t);
  return moved;
}

QARBody* QARCreateDynBoolean(int type, const QARBody& first, const QARBody& second) {
  if (type != 1) (new QARTopObjInternalError(0, "TopBooleanType", "QARTopologicalErrors"))->Throw(__FILE__, __LINE__);
  return Combined(new QARBody, first, second);
}

QARBody* QARCreateTopAssemble(QARGeoFactory& factory, const QARBody& first, const QARBody& second) {
  return Combined(factory.CreateBody(1, "Unknown", 0, 0), first, second);
}

void QARBodyCombineControl::FailNextCombines(int count) { FailuresAsked() = count; }

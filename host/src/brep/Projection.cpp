// The projection operator of the modeler: the nearest points of lines, circles, planes, cylinders
// and cones to a point, in closed form.
#include "qar/projection.h"

#include <algorithm>
#include <cmath>

#include "qar/errors.h"

// Finds the nearest point of one curve or one surface to a given point. The creation functions set
// either the curve or the surface, and Run picks the branch by which one is present. Run drops
// earlier solutions and stores a single new one, which GetSolution then reads, so Run has to come
// first. Geometry of another kind raises an input error.
QAR_IMPLEMENT_CLASS(QARProjectionOperator, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void RaiseUnprojectable() {
  (new QARBasicTopInputError(0, "ProjectionInputError", "QARTopologyErrors"))->Throw(__FILE__, __LINE__);
}
}  // namespace

QARProjectionOperator::QARProjectionOperator(QARCartesianPoint* point, QARCurve* curve, QARSurface* surface)
    : point_(point), curve_(curve), surface_(surface) {}

QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory*, QARMfAlgoConfig*, QARCartesianPoint* point,
                                              QARCurve* curve) {
  // A null point or curve gives no operator at all, so Run can use both without testing them.
  return point && curve ? new QARProjectionOperator(point, curve, nullptr) : nullptr;
}

QARProjectionOperator* QARPGMCreateProjection(QARGeoFactory*, QARMfAlgoConfig*, QARCartesianPoint* point,
                                              QARSurface* surface) {
  return point && surface ? new QARProjectionOperator(point, nullptr, surface) : nullptr;
}

void QARProjectionOperator::Run() {
  solutions_.clear();
  QARMathPoint p;
  point_->GetCoordinates(p);
  if (curve_)
    ProjectOnCurve(p);
  else
    ProjectOnSurface(p);
}

HRESULT QARProjectionOperator::GetSolution(int index, QARMathPoint& point, double& u, double& v) const {
  // Indices start at 1; outside the range the outputs are left untouched.
  if (index < 1 || index > GetNumberOfSolutions()) return E_FAIL;
  const Solution& solution = solutions_[static_cast<size_t>(index - 1)];
  point = solution.point;
  u = solution.u;
  v = solution.v;
  return S_OK;
}

void QARProjectionOperator::ProjectOnCurve(const QARMathPoint& p) {
  if (auto* line = dynamic_cast<QARLine*>(curve_.get())) {
    double t = (p - line->GetMathLine().GetOrigin()) * line->GetMathLine().GetDirection();
    // On a line of length 10, a foot at t = 14 becomes the end point at 10 when limited and stays
    // at 14 otherwise.
    if (limited_) t = std::clamp(t, 0.0, line->GetLength());
    solutions_.push_back({line->EvalPoint(t), t, 0.0});
    return;
  }
  if (auto* circle = dynamic_cast<QARCircle*>(curve_.get())) {
    // Height above the circle's plane does not affect the angle, and a point on its axis gets
    // angle 0 from GetParam.
    const double t = circle->GetParam(p);
    solutions_.push_back({circle->EvalPoint(t), t, 0.0});
    return;
  }
  RaiseUnprojectable();
}

void QARProjectionOperator::ProjectOnSurface(const QARMathPoint& p) {
  if (auto* plane = dynamic_cast<QARPlane*>(surface_.get())) {
    double u = 0.0, v = 0.0;
    plane->GetMathPlane().GetParams(p, u, v);
    solutions_.push_back({plane->GetMathPlane().EvalPoint(u, v), u, v});
    return;
  }
  const QARMathLine* axis = nullptr;
  double radius = 0.0, slope = 0.0;
  // A cylinder keeps slope 0, so the cone formula below serves both.
  if (auto* cylinder = dynamic_cast<QARCylinder*>(surface_.get())) {
    axis = &cylinder->GetAxis();
    radius = cylinder->GetRadius();
  } else if (auto* cone = dynamic_cast<QARCone*>(surface_.get())) {
    axis = &cone->GetAxis();
    radius = cone->GetRadius();
    slope = std::tan(cone->GetAngle());
  } else {
    RaiseUnprojectable();
  }
  // In the half-plane of the axis and p: the height h along the axis, the distance r from it.
  const QARMathPoint foot = axis->Project(p);
  const double h = (foot - axis->GetOrigin()) * axis->GetDirection();
  QARMathVector radial = p - foot;
  const double r = radial.Norm();
  if (r <= QARGetDefaultTolerance()) {
    // On the axis every direction about it is as near: the modeler answers the one of angle 0.
    radial = QARMathVector(1, 0, 0) ^ axis->GetDirection();
    // For an axis along x the first product vanishes and could not be normalized, so y takes over.
    if (radial.Norm() <= QARGetDefaultTolerance()) radial = QARMathVector(0, 1, 0) ^ axis->GetDirection();
  }
  radial.Normalize();
  // The generating line r = radius + slope * h, projected on in that half-plane.
  const double scale = std::sqrt(1.0 + slope * slope);
  // With radius 10, slope 1 and a point at h = 0, r = 20, along is (0 + 10) / 2 = 5 and the
  // nearest point lies at radius 15. With slope 0, along is simply h.
  const double along = (h + slope * (r - radius)) / (scale * scale);
  const QARMathPoint nearest = axis->EvalPoint(along) + (radius + slope * along) * radial;
  const QARMathVector ref = QARMathDirection(QARMathVector(1, 0, 0) ^ axis->GetDirection());
  double angle = std::atan2((ref ^ radial) * axis->GetDirection(), ref * radial);
  // atan2 answers between -pi and pi; one added turn brings negative angles into the 0 to 2 pi
  // range.
  if (angle < 0.0) angle += 2.0 * kPi;
  // The second parameter is the height along the axis, not the length along the generating line.
  solutions_.push_back({nearest, angle, along});
}

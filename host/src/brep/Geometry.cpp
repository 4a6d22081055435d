// Geometry of the B-rep cells (planes, cylinders, straight segments and circles) and the
// geometry factory of a part.
#include <cmath>

#include "qar/brep.h"

// Evaluates the surfaces and curves that carry B-rep cells, and tests directions and distances
// against tolerances. Normals of cylinders and cones start from the point's offset from the axis
// and are flipped by the outward flag. A line is parametrised by length from its start, a circle
// by angle in a frame built from its axis, and GetLimits gives the matching range.
QAR_IMPLEMENT_CLASS(QARSurface, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARPlane, QARSurface, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCylinder, QARSurface, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCone, QARSurface, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCartesianPoint, QARPoint, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCurve, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARLine, QARCurve, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCircle, QARCurve, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARGeoFactory, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

HRESULT QARPlane::QueryInterface(const IID& iid, void** out) {
  // With an access attached, the plane hands this one interface over to it; other requests take
  // the usual path.
  if (access_ && iid == QARIBRepAccess::ClassId()) return access_->QueryInterface(iid, out);
  return QARSurface::QueryInterface(iid, out);
}

QARMathDirection QARCylinder::GetNormal(const QARMathPoint& at) const {
  // The point must lie off the axis, or there is no radial direction to return.
  const QARMathVector radial = at - axis_.Project(at);
  return QARMathDirection(outward_ ? radial : -radial);
}

double QARCone::GetRadiusAt(const QARMathPoint& at) const {
  // The height is signed: with radius 10 and angle 45 degrees, 4 along the axis gives 14 and 4
  // against it gives 6.
  return radius_ + ((at - axis_.GetOrigin()) * axis_.GetDirection()) * std::tan(angle_);
}

QARMathDirection QARCone::GetNormal(const QARMathPoint& at) const {
  const QARMathVector radial = QARMathDirection(at - axis_.Project(at));
  // Perpendicular to the generating line, which runs along sin(angle) radial + cos(angle) axis. At
  // angle 0 this is the cylinder's normal.
  const QARMathVector normal = std::cos(angle_) * radial - std::sin(angle_) * axis_.GetDirection();
  return QARMathDirection(outward_ ? normal : -normal);
}

QARLine::QARLine(const QARMathPoint& from, const QARMathPoint& to)
    : line_(from, QARMathDirection(to - from)), length_(from.DistanceTo(to)) {}

void QARLine::GetLimits(double& low, double& high) const {
  low = 0.0;
  high = length_;
}

namespace {
// Any unit vector orthogonal to axis.
QARMathVector orthogonalTo(const QARMathDirection& axis) {
  const QARMathVector x(1.0, 0.0, 0.0);
  // The product with x vanishes when the axis is parallel to x, hence the switch to y. For axis z,
  // angle 0 of a circle points to -y.
  return axis.IsParallel(x) ? QARMathVector(0.0, 1.0, 0.0) ^ axis : x ^ axis;
}
}  // namespace

QARCircle::QARCircle(const QARMathPoint& center, const QARMathDirection& axis, double radius)
    : frame_(center, orthogonalTo(axis), axis ^ orthogonalTo(axis)), radius_(radius) {}

QARMathPoint QARCircle::EvalPoint(double t) const {
  return frame_.GetOrigin() + radius_ * std::cos(t) * frame_.GetFirstDirection() +
         radius_ * std::sin(t) * frame_.GetSecondDirection();
}

void QARCircle::GetLimits(double& low, double& high) const {
  low = 0.0;
  high = 2.0 * 3.14159265358979323846;
}

double QARCircle::GetLength() const { return 2.0 * 3.14159265358979323846 * radius_; }

QARMathVector QARCircle::EvalFirstDerivative(double t) const {
  return -radius_ * std::sin(t) * frame_.GetFirstDirection() + radius_ * std::cos(t) * frame_.GetSecondDirection();
}

double QARCircle::GetParam(const QARMathPoint& p) const {
  const QARMathVector offset = p - frame_.GetOrigin();
  const double x = offset * frame_.GetFirstDirection();
  const double y = offset * frame_.GetSecondDirection();
  // At the centre all angles fit equally; 0 is the fixed answer.
  if (x == 0.0 && y == 0.0) return 0.0;
  const double angle = std::atan2(y, x);
  return angle < 0.0 ? angle + 2.0 * 3.14159265358979323846 : angle;
}

bool QARGeoTolerance::AreSameDirections(const QARMathVector& a, const QARMathVector& b, int mode) const {
  const double na = a.Norm();
  const double nb = b.Norm();
  const double epsilon = GetToleranceForMathDirectionsNorms();
  if (na <= epsilon || nb <= epsilon) return false;
  // Scaling by both norms makes this a test of the angle, whatever the lengths.
  if ((a ^ b).Norm() > epsilon * na * nb) return false;
  // Mode 1 also accepts opposite vectors.
  return mode == 1 || a * b > 0.0;
}

bool QARGeoTolerance::CheckDistanceValidity(double distance, int level) const {
  double resolution = GetResolution();
  // Level 1 uses the plain resolution, level 3 a hundred times it.
  for (int i = 1; i < level; ++i) resolution *= 10.0;
  return std::fabs(distance) > resolution;
}

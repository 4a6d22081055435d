// Planes and axis systems: orthonormal frames built from an origin and two directions.
#include "qar/mathematics.h"

namespace {
// The second direction made orthogonal to the first (Gram-Schmidt).
QARMathDirection orthogonalised(const QARMathDirection& first, const QARMathVector& second) {
  return QARMathDirection(second - (second * first) * first);
}
}  // namespace

QARMathPlane::QARMathPlane() : first_(1.0, 0.0, 0.0), second_(0.0, 1.0, 0.0) {}

QARMathPlane::QARMathPlane(const QARMathPoint& origin, const QARMathVector& first, const QARMathVector& second)
    : origin_(origin), first_(first), second_(orthogonalised(first_, second)) {}

void QARMathPlane::GetDirections(QARMathDirection& first, QARMathDirection& second) const {
  first = first_;
  second = second_;
}

QARMathDirection QARMathPlane::GetNormal() const { return QARMathDirection(first_ ^ second_); }

QARMathPoint QARMathPlane::Projection(const QARMathPoint& p) const { return p - SignedDistance(p) * GetNormal(); }

void QARMathPlane::GetParams(const QARMathPoint& p, double& u, double& v) const {
  const QARMathVector d = p - origin_;
  u = d * first_;
  v = d * second_;
}

double QARMathPlane::SignedDistance(const QARMathPoint& p) const { return (p - origin_) * GetNormal(); }

QARMathAxis::QARMathAxis() : first_(1.0, 0.0, 0.0), second_(0.0, 1.0, 0.0), third_(0.0, 0.0, 1.0) {}

QARMathAxis::QARMathAxis(const QARMathPoint& origin, const QARMathVector& first, const QARMathVector& second)
    : origin_(origin), first_(first), second_(orthogonalised(first_, second)), third_(first_ ^ second_) {}

QARMathAxis GetMathAxisFromMathPlane(const QARMathPlane& plane) {
  return QARMathAxis(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection());
}

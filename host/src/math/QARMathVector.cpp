// Points, vectors, directions and lines: the plain arithmetic of the host's math.
#include <cmath>

#include "qar/mathematics.h"

double QARGetDefaultTolerance() { return 1e-3; }

void QARMathPoint::GetCoord(double& x, double& y, double& z) const {
  x = x_;
  y = y_;
  z = z_;
}

void QARMathPoint::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

double QARMathPoint::DistanceTo(const QARMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }

double QARMathPoint::SquareDistanceTo(const QARMathPoint& other) const { return (*this - other).SquareNorm(); }

QARMathPoint operator+(const QARMathPoint& p, const QARMathVector& v) {
  return {p.x_ + v.GetX(), p.y_ + v.GetY(), p.z_ + v.GetZ()};
}

QARMathPoint operator-(const QARMathPoint& p, const QARMathVector& v) { return p + (-v); }

QARMathVector operator-(const QARMathPoint& a, const QARMathPoint& b) {
  return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
}

double Distance(const QARMathPoint& a, const QARMathPoint& b) { return a.DistanceTo(b); }

void QARMathVector::GetCoord(double& x, double& y, double& z) const {
  x = x_;
  y = y_;
  z = z_;
}

void QARMathVector::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

double QARMathVector::Norm() const { return std::sqrt(SquareNorm()); }

void QARMathVector::Normalize() {
  const double n = Norm();
  if (n == 0.0) {
    SetCoord(1.0, 0.0, 0.0);
    return;
  }
  SetCoord(x_ / n, y_ / n, z_ / n);
}

bool QARMathVector::IsParallel(const QARMathVector& other) const {
  const double n = Norm() * other.Norm();
  if (n == 0.0) return true;
  return (*this ^ other).Norm() <= QARGetDefaultTolerance() * n;
}

QARMathVector operator+(const QARMathVector& a, const QARMathVector& b) {
  return {a.x_ + b.x_, a.y_ + b.y_, a.z_ + b.z_};
}
QARMathVector operator-(const QARMathVector& a, const QARMathVector& b) {
  return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
}
QARMathVector operator-(const QARMathVector& a) { return {-a.x_, -a.y_, -a.z_}; }
QARMathVector operator*(double s, const QARMathVector& v) { return {s * v.x_, s * v.y_, s * v.z_}; }
double operator*(const QARMathVector& a, const QARMathVector& b) { return a.x_ * b.x_ + a.y_ * b.y_ + a.z_ * b.z_; }
QARMathVector operator^(const QARMathVector& a, const QARMathVector& b) {
  return {a.y_ * b.z_ - a.z_ * b.y_, a.z_ * b.x_ - a.x_ * b.z_, a.x_ * b.y_ - a.y_ * b.x_};
}

QARMathDirection::QARMathDirection(double x, double y, double z) { SetCoord(x, y, z); }

QARMathDirection::QARMathDirection(const QARMathVector& v) { SetCoord(v.GetX(), v.GetY(), v.GetZ()); }

void QARMathDirection::SetCoord(double x, double y, double z) {
  QARMathVector::SetCoord(x, y, z);
  Normalize();
}

QARMathPoint QARMathLine::Project(const QARMathPoint& p) const { return EvalPoint((p - origin_) * direction_); }

QARMathPointf::QARMathPointf(const QARMathPoint& p)
    : x(static_cast<float>(p.GetX())), y(static_cast<float>(p.GetY())), z(static_cast<float>(p.GetZ())) {}

// Transformations: an orthogonal 3x3 matrix and a translation, composed, inverted and classified,
// and their single-precision 4x4 form.
#include <algorithm>
#include <cmath>

#include "qar/mathematics.h"

namespace {
double determinant(const double m[3][3]) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}
}  // namespace

QARMathTransformation::QARMathTransformation() : m_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

QARMathTransformation::QARMathTransformation(const QARMathVector& translation) : QARMathTransformation() {
  translation_ = translation;
}

QARMathTransformation::QARMathTransformation(const QARMathVector& c1, const QARMathVector& c2, const QARMathVector& c3,
                                             const QARMathVector& translation)
    : m_{{c1.GetX(), c2.GetX(), c3.GetX()}, {c1.GetY(), c2.GetY(), c3.GetY()}, {c1.GetZ(), c2.GetZ(), c3.GetZ()}},
      translation_(translation) {}

QARMathTransformation QARMathTransformation::Rotation(const QARMathLine& axis, double angle) {
  // Rodrigues: R = cos I + sin [k]x + (1 - cos) k k^T, then about the line's origin.
  const QARMathDirection& k = axis.GetDirection();
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  const double x = k.GetX(), y = k.GetY(), z = k.GetZ();
  QARMathTransformation r;
  const double m[3][3] = {{c + t * x * x, t * x * y - s * z, t * x * z + s * y},
                          {t * x * y + s * z, c + t * y * y, t * y * z - s * x},
                          {t * x * z - s * y, t * y * z + s * x, c + t * z * z}};
  std::copy(&m[0][0], &m[0][0] + 9, &r.m_[0][0]);
  const QARMathPoint& o = axis.GetOrigin();
  const QARMathVector ov = o - QARMathPoint();
  r.translation_ = ov - r * ov;
  return r;
}

QARMathTransformation QARMathTransformation::Reflection(const QARMathPlane& plane) {
  // x' = x - 2 ((x - o).n) n
  const QARMathDirection n = plane.GetNormal();
  const double v[3] = {n.GetX(), n.GetY(), n.GetZ()};
  QARMathTransformation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m_[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * v[i] * v[j];
  const QARMathVector ov = plane.GetOrigin() - QARMathPoint();
  r.translation_ = ov - r * ov;
  return r;
}

QARMathTransformation QARMathTransformation::Inverse() const {
  // M is orthogonal: its inverse is its transpose.
  QARMathTransformation inv;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inv.m_[i][j] = m_[j][i];
  inv.translation_ = -(inv * translation_);
  return inv;
}

bool QARMathTransformation::IsIdentity() const {
  const double tol = QARGetDefaultTolerance();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::abs(m_[i][j] - (i == j ? 1.0 : 0.0)) > tol) return false;
  return translation_.Norm() <= tol;
}

bool QARMathTransformation::IsRotation(double& angle) const {
  if (IsReflection()) return false;
  const double trace = m_[0][0] + m_[1][1] + m_[2][2];
  angle = std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0));
  return angle > QARGetDefaultTolerance();
}

bool QARMathTransformation::IsRotation(double& angle, QARMathLine& axis) const {
  if (!IsRotation(angle)) return false;
  // The skew part of M is sin(angle) [k]x; near a half turn it vanishes and the symmetric part
  // (M + I) / 2 = k k^T gives k instead.
  QARMathVector k(m_[2][1] - m_[1][2], m_[0][2] - m_[2][0], m_[1][0] - m_[0][1]);
  if (k.Norm() <= 1.0e-6) {
    int column = 0;
    for (int i = 1; i < 3; ++i)
      if (m_[i][i] > m_[column][column]) column = i;
    k = {(m_[0][column] + (column == 0 ? 1.0 : 0.0)), (m_[1][column] + (column == 1 ? 1.0 : 0.0)),
         (m_[2][column] + (column == 2 ? 1.0 : 0.0))};
  }
  const QARMathDirection direction(k);
  // The point of the line nearest the origin: (t - (k.t) k + cot(angle / 2) k ^ t) / 2.
  const QARMathVector t = translation_;
  const QARMathVector across = t - (t * direction) * direction;
  const QARMathVector centre = 0.5 * (across + (1.0 / std::tan(angle / 2.0)) * (direction ^ t));
  axis = QARMathLine(QARMathPoint() + centre, direction);
  return true;
}

bool QARMathTransformation::IsReflection() const { return determinant(m_) < 0.0; }

void QARMathTransformation::GetColumns(QARMathVector& c1, QARMathVector& c2, QARMathVector& c3) const {
  c1 = {m_[0][0], m_[1][0], m_[2][0]};
  c2 = {m_[0][1], m_[1][1], m_[2][1]};
  c3 = {m_[0][2], m_[1][2], m_[2][2]};
}

std::array<double, 12> QARMathTransformation::GetCoefficients() const {
  return {m_[0][0],
          m_[0][1],
          m_[0][2],
          m_[1][0],
          m_[1][1],
          m_[1][2],
          m_[2][0],
          m_[2][1],
          m_[2][2],
          translation_.GetX(),
          translation_.GetY(),
          translation_.GetZ()};
}

QARMathTransformation QARMathTransformation::FromCoefficients(const std::array<double, 12>& c) {
  QARMathTransformation t;
  std::copy(c.begin(), c.begin() + 9, &t.m_[0][0]);
  t.translation_ = {c[9], c[10], c[11]};
  return t;
}

QARMathTransformation operator*(const QARMathTransformation& a, const QARMathTransformation& b) {
  QARMathTransformation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r.m_[i][j] = 0.0;
      for (int k = 0; k < 3; ++k) r.m_[i][j] += a.m_[i][k] * b.m_[k][j];
    }
  r.translation_ = a * b.translation_ + a.translation_;
  return r;
}

QARMathVector operator*(const QARMathTransformation& t, const QARMathVector& v) {
  const double x = v.GetX(), y = v.GetY(), z = v.GetZ();
  return {t.m_[0][0] * x + t.m_[0][1] * y + t.m_[0][2] * z, t.m_[1][0] * x + t.m_[1][1] * y + t.m_[1][2] * z,
          t.m_[2][0] * x + t.m_[2][1] * y + t.m_[2][2] * z};
}

QARMathPoint operator*(const QARMathTransformation& t, const QARMathPoint& p) {
  return QARMathPoint() + (t * (p - QARMathPoint()) + t.translation_);
}

QARMathDirection operator*(const QARMathTransformation& t, const QARMathDirection& d) {
  return QARMathDirection(t * static_cast<const QARMathVector&>(d));
}

QAR4x4Matrix::QAR4x4Matrix() : m_{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}

QAR4x4Matrix::QAR4x4Matrix(const QARMathTransformation& t) : QAR4x4Matrix() {
  QARMathVector c[3];
  t.GetColumns(c[0], c[1], c[2]);
  const QARMathVector tr = t.GetTranslation();
  for (int j = 0; j < 3; ++j) {
    m_[0][j] = static_cast<float>(c[j].GetX());
    m_[1][j] = static_cast<float>(c[j].GetY());
    m_[2][j] = static_cast<float>(c[j].GetZ());
  }
  m_[0][3] = static_cast<float>(tr.GetX());
  m_[1][3] = static_cast<float>(tr.GetY());
  m_[2][3] = static_cast<float>(tr.GetZ());
}

QARMathPointf QAR4x4Matrix::Apply(const QARMathPointf& p) const {
  const float v[4] = {p.x, p.y, p.z, 1.0f};
  float r[3];
  for (int i = 0; i < 3; ++i) r[i] = m_[i][0] * v[0] + m_[i][1] * v[1] + m_[i][2] * v[2] + m_[i][3] * v[3];
  return {r[0], r[1], r[2]};
}

QAR4x4Matrix operator*(const QAR4x4Matrix& a, const QAR4x4Matrix& b) {
  QAR4x4Matrix product;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m_[i][k] * b.m_[k][j];
      product.m_[i][j] = sum;
    }
  return product;
}

// The host's math: points, vectors, unit directions, lines, axis systems, planes and rigid or
// reflecting transformations, in double precision, plus the single-precision forms that
// representations use. Angles are in radians (the host's angle unit); lengths in millimetres.
#pragma once

#include <array>

class QARMathVector;

// The tolerance under which two lengths, or a length and zero, are the same.
double QARGetDefaultTolerance();
// Multiply degrees by it to get radians.
inline constexpr double QARDegreeToRadian = 3.14159265358979323846 / 180.0;

class QARMathPoint {
 public:
  QARMathPoint() = default;
  QARMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void GetCoord(double& x, double& y, double& z) const;
  void SetCoord(double x, double y, double z);

  double DistanceTo(const QARMathPoint& other) const;
  double SquareDistanceTo(const QARMathPoint& other) const;

  friend QARMathPoint operator+(const QARMathPoint& p, const QARMathVector& v);
  friend QARMathPoint operator-(const QARMathPoint& p, const QARMathVector& v);
  friend QARMathVector operator-(const QARMathPoint& a, const QARMathPoint& b);
  friend bool operator==(const QARMathPoint&, const QARMathPoint&) = default;

 private:
  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
};

double Distance(const QARMathPoint& a, const QARMathPoint& b);

class QARMathVector {
 public:
  QARMathVector() = default;
  QARMathVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void GetCoord(double& x, double& y, double& z) const;
  void SetCoord(double x, double y, double z);

  double Norm() const;
  double SquareNorm() const { return x_ * x_ + y_ * y_ + z_ * z_; }
  // Makes the vector of length 1; a zero vector becomes (1, 0, 0), as the host does.
  void Normalize();
  // Parallel (or anti-parallel) within the default tolerance; a zero vector is parallel to all.
  bool IsParallel(const QARMathVector& other) const;

  friend QARMathVector operator+(const QARMathVector& a, const QARMathVector& b);
  friend QARMathVector operator-(const QARMathVector& a, const QARMathVector& b);
  friend QARMathVector operator-(const QARMathVector& a);
  friend QARMathVector operator*(double s, const QARMathVector& v);
  friend QARMathVector operator*(const QARMathVector& v, double s) { return s * v; }
  // Dot product.
  friend double operator*(const QARMathVector& a, const QARMathVector& b);
  // Cross product.
  friend QARMathVector operator^(const QARMathVector& a, const QARMathVector& b);
  friend bool operator==(const QARMathVector&, const QARMathVector&) = default;

 private:
  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
};

// A vector of length 1: every constructor and setter normalises.
class QARMathDirection : public QARMathVector {
 public:
  QARMathDirection() : QARMathVector(1.0, 0.0, 0.0) {}
  QARMathDirection(double x, double y, double z);
  explicit QARMathDirection(const QARMathVector& v);
  void SetCoord(double x, double y, double z);
};

// A point and a direction; EvalPoint(t) is origin + t * direction.
class QARMathLine {
 public:
  QARMathLine() = default;
  QARMathLine(const QARMathPoint& origin, const QARMathDirection& direction) : origin_(origin), direction_(direction) {}

  const QARMathPoint& GetOrigin() const { return origin_; }
  const QARMathDirection& GetDirection() const { return direction_; }
  QARMathPoint EvalPoint(double t) const { return origin_ + t * direction_; }
  // The point of the line nearest to p.
  QARMathPoint Project(const QARMathPoint& p) const;
  double DistanceTo(const QARMathPoint& p) const { return p.DistanceTo(Project(p)); }

 private:
  QARMathPoint origin_;
  QARMathDirection direction_;
};

class QARMathPlane {
 public:
  // The XY plane at the origin.
  QARMathPlane();
  // First and second directions are made orthonormal (the second is corrected to lie in the plane).
  QARMathPlane(const QARMathPoint& origin, const QARMathVector& first, const QARMathVector& second);

  const QARMathPoint& GetOrigin() const { return origin_; }
  const QARMathDirection& GetFirstDirection() const { return first_; }
  const QARMathDirection& GetSecondDirection() const { return second_; }
  void GetDirections(QARMathDirection& first, QARMathDirection& second) const;
  QARMathDirection GetNormal() const;

  QARMathPoint EvalPoint(double u, double v) const { return origin_ + u * first_ + v * second_; }
  // The orthogonal projection of p on the plane.
  QARMathPoint Projection(const QARMathPoint& p) const;
  // The parameters (u, v) of the projection of p.
  void GetParams(const QARMathPoint& p, double& u, double& v) const;
  // Signed distance along the normal.
  double SignedDistance(const QARMathPoint& p) const;

 private:
  QARMathPoint origin_;
  QARMathDirection first_;
  QARMathDirection second_;
};

// An origin and three orthonormal directions (right-handed: the third is first ^ second).
class QARMathAxis {
 public:
  // The default axis: origin, X, Y, Z.
  QARMathAxis();
  QARMathAxis(const QARMathPoint& origin, const QARMathVector& first, const QARMathVector& second);

  const QARMathPoint& GetOrigin() const { return origin_; }
  const QARMathDirection& GetFirstDirection() const { return first_; }
  const QARMathDirection& GetSecondDirection() const { return second_; }
  const QARMathDirection& GetThirdDirection() const { return third_; }

 private:
  QARMathPoint origin_;
  QARMathDirection first_;
  QARMathDirection second_;
  QARMathDirection third_;
};

QARMathAxis GetMathAxisFromMathPlane(const QARMathPlane& plane);

// x' = M x + t, with M orthogonal (a rotation, or a reflection when its determinant is -1).
class QARMathTransformation {
 public:
  // The identity.
  QARMathTransformation();
  // A translation.
  explicit QARMathTransformation(const QARMathVector& translation);
  // Columns of M, then the translation.
  QARMathTransformation(const QARMathVector& column1, const QARMathVector& column2, const QARMathVector& column3,
                        const QARMathVector& translation);

  // Rotation of angle (radians) about a line, counter-clockwise around its direction.
  static QARMathTransformation Rotation(const QARMathLine& axis, double angle);
  // Reflection through a plane.
  static QARMathTransformation Reflection(const QARMathPlane& plane);

  QARMathTransformation Inverse() const;
  bool IsIdentity() const;
  // True for a proper rotation other than the identity; angle receives its angle in [0, pi].
  bool IsRotation(double& angle) const;
  // The same, and axis receives its line, directed so that the rotation turns counter-clockwise
  // about it by angle (a translation along the line is not a rotation's: it is left out).
  bool IsRotation(double& angle, QARMathLine& axis) const;
  bool IsReflection() const;

  void GetColumns(QARMathVector& column1, QARMathVector& column2, QARMathVector& column3) const;
  QARMathVector GetTranslation() const { return translation_; }
  // M, row by row, then t: the twelve numbers that store a position.
  std::array<double, 12> GetCoefficients() const;
  static QARMathTransformation FromCoefficients(const std::array<double, 12>& coefficients);

  // (a * b)(x) = a(b(x)).
  friend QARMathTransformation operator*(const QARMathTransformation& a, const QARMathTransformation& b);
  friend QARMathPoint operator*(const QARMathTransformation& t, const QARMathPoint& p);
  // Vectors and directions are only rotated.
  friend QARMathVector operator*(const QARMathTransformation& t, const QARMathVector& v);
  friend QARMathDirection operator*(const QARMathTransformation& t, const QARMathDirection& d);

 private:
  double m_[3][3];
  QARMathVector translation_;
};

// Single-precision point, for representations.
class QARMathPointf {
 public:
  QARMathPointf() = default;
  QARMathPointf(float x, float y, float z) : x(x), y(y), z(z) {}
  explicit QARMathPointf(const QARMathPoint& p);
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Single-precision 4x4 matrix of a transformation (columns of M, translation in the last
// column), the form the visualization takes.
class QAR4x4Matrix {
 public:
  QAR4x4Matrix();  // identity
  explicit QAR4x4Matrix(const QARMathTransformation& t);
  float Get(int row, int column) const { return m_[row][column]; }
  QARMathPointf Apply(const QARMathPointf& p) const;
  // (a * b) applies b, then a.
  friend QAR4x4Matrix operator*(const QAR4x4Matrix& a, const QAR4x4Matrix& b);

 private:
  float m_[4][4];
};

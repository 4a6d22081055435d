// CircPatternLayout: where the positions of a circular pattern lie, read from its attributes: the
// axis, the radius of each circle, the angle of each instance. What the common view of patterns
// and the circular view both read.
#pragma once

#include <memory>
#include <vector>

#include "qar/features/spec.h"
#include "qar/mathematics.h"
#include "qar/mathsets.h"

class CircPatternLayout {
 public:
  explicit CircPatternLayout(const QARSpecObject& spec) : spec_(spec) {}

  static bool IsCircPattern(const QARSpecObject& spec);

  // d 1 the circles, d 2 the instances (at least 0).
  int Count(int d) const;
  int Row(int d) const;
  double Spacing(int d) const;
  int AngularMode() const;
  bool Along() const;
  QARBaseUnknown* Reference() const { return spec_.GetObject("AxialReference"); }
  QARMathPoint ItemPosition() const;
  // False without an axial reference.
  bool Frame(QARMathPoint& origin, QARMathDirection& axis, QARMathDirection& u, QARMathDirection& v) const;
  // The angles (degrees) of instances 0 to instances - 1 from the item's instance.
  std::vector<double> Angles(int instances) const;
  // The turn (degrees) of every other circle of a staggered pattern, 0 for one that is not.
  double StaggerStep() const;
  // Null without an axial reference, or for more instances than the host lays out.
  QARMathGridOfVectors* Grid() const;
  // The turn of instance (i, j) about the axis through the item's position, as radially aligned
  // instances turn with their angle; false when they are not aligned, without an axial reference
  // or out of the grid.
  bool Turn(int i, int j, QARMathTransformation& turn) const;

 private:
  // The cosines (or sines) of the instances' angles, those of the even circles then of the odd
  // ones.
  std::vector<double> Trigonometry(int instances, bool cosine) const;

  const QARSpecObject& spec_;
};

// The unit direction of the 3D handles and arrows.
#include "framework/sketchbased/UnitDirection.h"

#include <cmath>

QARMathDirection UnitDirection(const QARMathVector& vector) {
  const double square = vector.SquareNorm();
  // Exact comparisons on purpose: only a vector that is already unit is kept bit for bit.
  if (square == 0.0) return QARMathDirection(1.0, 0.0, 0.0);
  if (square == 1.0) return QARMathDirection(vector);
  const double norm = std::sqrt(square);
  return QARMathDirection(vector.GetX() / norm, vector.GetY() / norm, vector.GetZ() / norm);
}

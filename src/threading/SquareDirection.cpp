// The side direction of hole and thread drawings.
#include "threading/SquareDirection.h"

#include <cmath>

QARMathVector SquareDirection(const QARMathVector& d) {
  QARMathVector side(d.GetY() - d.GetZ(), d.GetZ() - d.GetX(), d.GetX() - d.GetY());
  if (side.Norm() < 1e-9) {
    // The axis of the smallest absolute component is taken, ties going to X first: for (0.577,
    // 0.577, 0.577) that is X, and the cross product is (0, 0.577, -0.577).
    const QARMathVector axis =
        std::abs(d.GetX()) <= std::abs(d.GetY()) && std::abs(d.GetX()) <= std::abs(d.GetZ())
            ? QARMathVector(1, 0, 0)
            : (std::abs(d.GetY()) <= std::abs(d.GetZ()) ? QARMathVector(0, 1, 0) : QARMathVector(0, 0, 1));
    side = d ^ axis;
  }
  return (1.0 / side.Norm()) * side;
}

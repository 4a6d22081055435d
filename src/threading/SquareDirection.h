// The side direction of the drawings of holes and threads: a unit vector square to an axis, from
// which their circles start and along which their generator lines stand off the axis.
#pragma once

#include "qar/mathematics.h"

// (Dy - Dz, Dz - Dx, Dx - Dy) normalised, square to the unit direction D; for a direction whose
// three components are equal, where that vector vanishes, the cross product of D with the axis D
// leans least on. Defined for every non-zero direction.
QARMathVector SquareDirection(const QARMathVector& direction);

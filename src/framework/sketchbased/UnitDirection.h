// The unit direction every 3D handle and arrow of the sketch-based features turns a vector into
// before showing it: a unit vector is kept exactly, a null one becomes the x axis.
#pragma once

#include "qar/mathematics.h"

// The vector itself when its squared norm is exactly 1, (1, 0, 0) when it is exactly 0, otherwise
// the vector divided by its norm.
QARMathDirection UnitDirection(const QARMathVector& vector);

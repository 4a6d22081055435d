// What the platform's geometry tests compare: points and vectors equal within a nanometre's
// rounding.
#pragma once

#include "qar/mathematics.h"

namespace mathtest {

inline bool near(const QARMathPoint& a, const QARMathPoint& b) { return a.DistanceTo(b) < 1e-9; }
inline bool near(const QARMathVector& a, const QARMathVector& b) { return (a - b).Norm() < 1e-9; }

}  // namespace mathtest

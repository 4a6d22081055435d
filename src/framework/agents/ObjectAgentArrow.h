// The arrow that the axis agents of the 3D view draw: a fixed-size arrow at a point along a
// direction, in the attribute set those agents share.
#pragma once

#include "qar/mathematics.h"
#include "qar/visualization.h"

// Adds the arrow at origin along direction (both in single precision) to rep.
void AddObjectAgentArrow(QAR3DCustomRep& rep, const QARMathPoint& origin, const QARMathVector& direction);

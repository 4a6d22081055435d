// A solid of many faces for the benchmarks of picks on a body: a prism of sides lateral faces
// "Side.<i>" (x, y around the origin, radius 100, height 10), with its "Top" and "Bottom", every
// edge sharp (the vertical ones "Edge.<i>").
#pragma once

#include "qar/brep.h"

QARBody* PrismBody(int sides);

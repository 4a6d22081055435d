// The length of an edge that a fillet or a chamfer holds, as their corner setbacks measure it:
// a setback never reaches beyond its edge.
#pragma once

#include "qar/features/spec.h"

// The summed length of the cells the featurized edge designates; 0 without edge or cells. A host
// error raised while the cells are asked for counts as no cells; any other error goes on.
double GetEdgeLength(const QARISpecObject_var& edge);

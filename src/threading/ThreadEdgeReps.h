// The edges of a thread's body drawn apart from the feature's own: one line representation an
// edge, in a thickness, colour and line type of the caller's, added to a bag.
#pragma once

#include "qar/brep.h"
#include "qar/visualization.h"

struct ThreadEdgeStyle {
  int thickness;
  int color;
  int lineType;
};

void AddThreadEdgeReps(QAR3DBagRep* bag, QARBody& body, const ThreadEdgeStyle& style);

// The point that places a hole: the first 2D point of its positioning sketch. The hole's followers
// hear its moves on that point's own model events, which the hole does not repeat.
#pragma once

#include "qar/brep.h"
#include "qar/features/hole.h"

// The positioning sketch of hole as a sketch; null without a hole or a sketch.
QARISketch_var HolePositioningSketch(QARINewHole* hole);
// The position point of hole; null when its sketch holds no 2D point.
QARI2DPoint_var HolePositionPoint(QARINewHole* hole);

// The change of a countersunk hole's mode: of the depth, the angle and the diameter, the mode
// names the two given; the one the new mode no longer gives is derived from the two the old mode
// gave, so that the countersink keeps its shape. Both panels change the mode through it.
#pragma once

#include "hole/HoleValueWatch.h"
#include "qar/features/hole.h"

// Writes mode to the countersunk hole, then the derived value (journaled) as values that come
// together in values. Nothing for a hole that is not countersunk; no value is derived from a zero
// depth or a flat angle.
void SwitchCountersinkMode(QARINewHole* hole, int mode, HoleValueWatch& values);

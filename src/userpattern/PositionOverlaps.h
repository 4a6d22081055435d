// PositionOverlaps: the coinciding positions among a user pattern's elements. Points are compared
// with points and axis systems with axis systems, each exactly (an origin and its three axes), in
// one pass: a position is looked up among those seen before, so that the check costs the same per
// element however many there are. Elements that are neither are not compared.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

class PositionOverlaps {
 public:
  // The overlapping elements in label order: for each position that has a later one at the same
  // place, those later ones, then itself; the points in the order of elements, then the axis
  // systems.
  static QARListValQARBaseUnknown_var Find(const QARListValQARISpecObject_var& elements);
};

// The contours of a profile, as the panels of sketch-based features count them to decide which
// side controls make sense: each connected wire of the profile's sketches is one contour, closed
// when every vertex of it bounds two edges (a circle is closed on its own); any other element of
// the profile is one closed contour.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/sketch.h"

struct ProfileContours {
  int count = 0;
  bool firstClosed = false;  // whether the first contour is closed (false without contour)

  static ProfileContours Of(const QARIPrtProfile_var& profile);
  // The same count from the profile's elements as read, wires[i] the wire of elements[i] (or null).
  static ProfileContours Of(const std::vector<QARISpecObject_var>& elements, const std::vector<QARBody*>& wires);
};

// What a thick surface reads of the object it thickens: the faces of its first body (a surface's
// or a solid's body, or the faces a featurized face designates), where its side arrows stand and
// whose count says whether faces may carry offsets of their own.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

struct ObjectToOffsetFaces {
  // The faces, in the body's order, with the body that holds them; empty without one.
  static std::vector<QARFace*> Of(const QARISpecObject_var& object, const QARBody** body = nullptr);
  static int Count(const QARISpecObject_var& object) { return static_cast<int>(Of(object).size()); }
};

// True when object's body is one piece of exactly one face, on a plane: nothing to thicken.
bool IsSinglePlanarFaceBody(const QARISpecObject_var& object);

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

// True when the cells face (a B-rep feature) designates are still faces of object's body: the same
// cells, or cells of the same labels once the object's result was made again.
bool FaceResolvesOn(const QARISpecObject_var& face, const QARISpecObject_var& object);

// The faces of object's body that face designates (the same cells, or cells of the same labels),
// as accesses to their cells of object; empty when face lies on no face of it.
std::vector<QARIBRepAccess_var> FacesDesignatedOn(const QARISpecObject_var& object, const QARISpecObject_var& face);

// The faces that continue face smoothly in the body of object, face's own first, each once, as
// accesses to their cells of object; empty when face lies on no face of it.
std::vector<QARIBRepAccess_var> FacesReachedOn(const QARISpecObject_var& object, const QARISpecObject_var& face);

// True when object's body is one piece of exactly one face, on a plane: nothing to thicken.
bool IsSinglePlanarFaceBody(const QARISpecObject_var& object);

// The faces a propagation reaches from a face of a thickened or hollowed feature, in the body the
// feature builds on: kind 0 the face alone, kind 1 also the faces met across smooth edges, and so
// on from them. The shell and the thickness colour them beside the faces of their lists.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "thickening/FaceColour.h"

class PropagatedFaces {
 public:
  // Each reached face once, as an access to its cell in the feature's input body; none without an
  // input body or a face there.
  static std::vector<QARIBRepAccess_var> Reach(const QARISpecObject_var& feature, const QARISpecObject_var& face,
                                               int kind);
  // Colour 1 gives each face the colour as its temporary colour; any other colour mode takes the
  // temporary colour off.
  static void Colour(const std::vector<QARIBRepAccess_var>& faces, int mode, const FaceColour& colour);
};

// The mirroring element the mirror commands take from a pick: a plane as it is, a planar face
// featurized. A planar face is offered to the element agents beside the planes they ask for.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

class QARPathElementAgent;

namespace mirroring_element {

// Whether element is a plane, a featurized planar face or a planar face of a result.
bool IsPlanar(QARBaseUnknown* element);
// The element types of an element agent: planes (and plane features when withPlaneFeatures), and
// faces, of which the filter of the commands keeps the planar ones.
void SetElementTypes(QARPathElementAgent* agent, bool withPlaneFeatures);
// The element agent's value as a spec object; a face is featurized in faceMode (null when that
// fails). A plane feature that is no geometric plane gives the first planar face of its geometry,
// featurized, when firstPlanarFace is set and it has one.
QARISpecObject_var Of(QARPathElementAgent* agent, bool firstPlanarFace, unsigned faceMode = MfNoDuplicateFeature);

}  // namespace mirroring_element

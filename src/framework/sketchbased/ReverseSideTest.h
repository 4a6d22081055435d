// What the side arrows of the pad, pocket, shaft and groove share: whether a removing feature
// works in a body that adds material (so that its outer side can be chosen), and which way the
// arrow points once the modeler computed a side for the profile.
#pragma once

#include "qar/mathematics.h"
#include "qar/objectmodeler.h"

// True when the body the feature's mechanical interface gives has the add polarity; false when
// the feature or its body cannot tell.
bool IsInAddPolarityBody(QARBaseUnknown* feature);

// The arrow's direction: direction when the side the modeler computed is the side kept in the
// feature, the unit direction of its opposite otherwise.
QARMathDirection SideArrowDirection(const QARMathVector& direction, int computedSide, int featureSide);

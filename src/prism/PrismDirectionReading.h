// How the pad and pocket's 3D objects read the prism's direction: from its direction sub-object,
// and, when that cannot give one, from the normal of the profile's support, which is then handed
// to the prism so that it has a direction again; and the point of the profile they stand on.
#pragma once

#include "qar/features/prism.h"
#include "qar/sketch.h"

// The direction vector, or the null vector when neither the direction nor the support gives one.
// Only host errors of the direction are handled; others go to the caller.
QARMathVector ReadPrismDirection(QARIPrism* prism, QARIPrtAxis1* direction, QARIPrtProfile* profile);

// True when the vector is longer than the direction tolerance of the prism's part.
bool IsValidPrismDirection(QARIPrism* prism, const QARMathVector& vector);

// The profile's reference point (profilePoint), moved along the direction onto the profile when the
// prism's profile is a surface (nonPlanar), so that what stands there rests on the surface.
QARMathPoint GetPrismReferencePoint(QARIPrtProfile* profile, QARMathPoint profilePoint, const QARMathVector& direction,
                                    bool nonPlanar);

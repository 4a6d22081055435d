// A sketch of several closed profiles, the profile a multi-pad or multi-pocket extrudes domain by
// domain: count squares of side size in a row on the plane, a gap of size between two, the first
// at the plane's origin. Profile k holds the lines "Line.k.1" to "Line.k.4" and the vertices
// "Point.k.1" to "Point.k.4".
#pragma once

#include "qar/features/spec.h"
#include "qar/mathematics.h"

QARSpecObject* QARAddMultiDomainSketch(const char* name, QARSpecObject* father, const QARMathPlane& plane, int count,
                                       double size = 10.0);

// The sketch edited: its geometry becomes count squares as above (count 0: no geometry), and it
// needs an update.
void QARRedrawSketchDomains(QARSpecObject* sketch, int count, double size = 10.0);

// One more profile added to the sketch, an open one (two lines meeting at a corner) after the squares.
void QARAddOpenProfile(QARSpecObject* sketch, double size = 10.0);

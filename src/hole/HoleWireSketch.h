// The light wire sketch of a hole that its preview draws: circles where the diameter changes and
// pairs of silhouette segments along the axis, from the hole's current values.
#pragma once

#include "qar/features/hole.h"
#include "qar/mathematics.h"
#include "qar/visualization.h"

// What the sketch is drawn from; lengths in model units, angles in radians (the hole's parameters
// hold degrees).
struct HoleWireValues {
  int type = 0;        // 0 simple, 1 tapered, 2 counterbored, 3 countersunk, 4 counterdrilled
  int bottomType = 0;  // 1 V-bottom
  int anchorMode = 0;
  int limitKind = -1;  // -1 without a limit
  int sinkMode = 0;    // countersink mode
  int sunkMode = 0;    // counterdrill's sunk-diameter mode
  double diameter = 0.0, depth = 0.0, bottomAngle = 0.0;
  double secondDiameter = 0.0, counterDepth = 0.0, angle = 0.0, sunkDiameter = 0.0;
  QARMathPoint origin;
  QARMathVector direction{1.0, 0.0, 0.0};
};

HoleWireValues ReadHoleWireValues(QARINewHole* hole);

// A unit vector square to the unit direction: the reference direction of the circles and the side
// of the segments. Defined for every direction, those with three equal components included.
QARMathVector HoleWireSide(const QARMathVector& direction);

// A new custom representation of the sketch (one reference for the caller).
QAR3DCustomRep* DrawHoleWire(const HoleWireValues& values);

// The attribute sets of the sketch: the head and dimension-limited parts, and the parts whose
// extent another limit decides.
QARGraphicAttributeSet HoleWireFixedSet();
QARGraphicAttributeSet HoleWireLimitSet();

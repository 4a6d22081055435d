// Where a chamfer's direction arrow stands on a chamfered edge: at the edge, pointing from it
// towards the face the chamfer's reference face lies on.
#pragma once

#include "qar/brep.h"
#include "qar/features/chamfer.h"
#include "qar/mathematics.h"

// An arrow's place before its element is resolved, and when it cannot be.
inline QARMathPoint ChamferArrowDefaultPosition() { return QARMathPoint(0.0, 0.0, 0.0); }
inline QARMathDirection ChamferArrowDefaultDirection() { return QARMathDirection(1.0, 0.0, 0.0); }

// The arrow on edge towards face (none: towards the origin): at the edge's point, along the unit
// vector from the edge's nearest point to a point of the face; along x when the face touches the
// edge there. A distance computation that fails takes the edge's point as the nearest one.
void PlaceChamferArrow(const QAREdge& edge, const QARFace* face, QARMathPoint& position, QARMathDirection& direction);

// The arrow on the featurized edge of chamfer whose reference face is given by orientation
// (0 its first face, 1 its second). False, leaving position and direction, when the element
// designates no edge.
bool PlaceChamferArrowOnElement(const QARIChamfer_var& chamfer, const QARISpecObject_var& element, int orientation,
                                QARMathPoint& position, QARMathDirection& direction);

// What the split reads of a splitting element: whether it is a single planar face (a partition then
// cuts within its box), and the faces of the body it lies on, where its side arrows stand.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

// True when element designates exactly one face, on a plane (a featurized face, or a plane
// feature's one face).
bool IsSinglePlanarFace(const QARISpecObject_var& element);
// The faces of the first body element lies on: its result's body, else the body of the first
// cell it designates; empty without one.
std::vector<QARFace*> BodyFacesOf(const QARISpecObject_var& element);

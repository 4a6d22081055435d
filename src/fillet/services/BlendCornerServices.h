// The blend-corner services of edge fillets and chamfers: the setback objects of all their blends,
// corner after corner, the setback parameters the corner setback command edits, and the view of
// the current 3D viewer moved onto a blend or onto what is highlighted.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

// corners is emptied, then holds the setback objects of every blend of the chamfer (nothing
// for a feature that is not one).
void CollectChamferBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners);
// The same for an edge fillet.
void CollectEdgeFilletBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners);
// parameters is emptied, then holds the distance parameter of each setback object of the edge
// fillet or chamfer, in the same order.
void CollectBlendCorners(QARISpecObject_var& feature, QARListValQARIQvoParm_var& parameters);

// A point at the place given, made by the shape-design factory of the feature's container for a
// viewer indicator to stand on: no feature of the part holds it. Null when the feature's container
// has no such factory.
QARISpecObject_var MakeIndicatorPoint(const QARISpecObject_var& feature, const QARMathPoint& at);

// Centres the current 3D viewer on the blend of the edge fillet (on the origin when the fillet
// cannot place it), keeping the scale of the whole scene; nothing without a blend or a 3D viewer.
void ReframeViewerOnBlendCorner(QARISpecObject_var& fillet, QARISpecObject_var& blend);
// Centres the current 3D viewer on centre, keeping the scale of the whole scene; nothing without
// a 3D viewer.
void ReframeViewerOnPoint(const QARMathPoint& centre);
// Frames the current 3D viewer on what the current editor highlights, with an animation; nothing
// when nothing is highlighted or without a 3D viewer.
void ReframeViewerOnGeometry();

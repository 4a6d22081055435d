// The blend-corner services of edge fillets and chamfers: the setback objects of all their blends,
// corner after corner, and the setback parameters the corner setback command edits.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

// corners is emptied, then holds the setback objects of every blend of the chamfer (nothing
// for a feature that is not one).
void CollectChamferBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners);
// The same for an edge fillet.
void CollectEdgeFilletBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners);
// parameters is emptied, then holds the distance parameter of each setback object of the edge
// fillet or chamfer, in the same order.
void CollectBlendCorners(QARISpecObject_var& feature, QARListValQARIQvoParm_var& parameters);

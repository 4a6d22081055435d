// Direct-shape-editing features: a feature (late type "RdxFeature", a shape feature) that edits the
// shape of the body or volume it stands in directly, and the dimension the feature library finds
// for it. The dimension is four flags, the feature's integers "DimensionFlag1" to "DimensionFlag4"
// (1 when the feature has none; what a test sets).
#pragma once

#include "qar/features/spec.h"

// The direct-shape-editing feature in element: element itself when it is one, else the last one a
// tool holds (at any depth) or, for another feature, the one its tool holds; E_FAIL with feature
// null when there is none.
HRESULT RetrieveRdxFeatureInTool(const QARISpecObject_var& element, QARISpecObject_var& feature);

// The four flags of the dimension of a direct-shape-editing feature; E_FAIL, flags unchanged, for
// anything else.
HRESULT RetrieveDimensionOfRdxFeatureInTool(const QARISpecObject_var& feature, int& first, int& second, int& third,
                                            int& fourth);

// The feature-level element of a picked face, featurized on what the feature is computed from (its
// input shape), so that it stays valid once the feature has a result of its own and the user picks
// on that input again while editing it.
#pragma once

#include "qar/features/spec.h"

class QARPathElement;

// Null when the path holds no face or its featurization fails.
QARISpecObject_var FeaturizePickOnInput(const QARISpecObject_var& feature, QARPathElement* path);

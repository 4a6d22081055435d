// The limits of a pad, pocket, shaft or groove, reached by their number.
#pragma once

#include "qar/features/prism.h"

// The limit sub-object of the feature: 1 the first, any other number the second; null without a
// feature.
QARISpecObject_var LimitOf(QARISketchBasedFeature* feature, int limit);

// The plane features of the feature library: features whose output is a plane (a datum plane, a
// plane made from geometry). The model marks them when it makes them; the marks are dropped at
// session reset.
#pragma once

#include "qar/objectmodeler.h"

// Whether feature is a feature whose output is a plane.
bool IsFeatureAnOutputPlane(QARBaseUnknown* feature);
// Marks feature as a plane feature; feature is held until the session is reset.
void QARMarkFeatureAsOutputPlane(QARBaseUnknown* feature);

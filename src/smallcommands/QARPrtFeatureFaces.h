// The faces of a feature's result as the view shows them (B-rep accesses to its cells), each
// once, and the temporary opacity the small commands show them with.
#pragma once

#include "qar/features/spec.h"

// The accesses to the faces of feature's result; empty when it has none.
QARListValQARBaseUnknown_var QARPrtFeatureFaces(QARBaseUnknown* feature);
// Shows each face of feature with opacity over its own properties.
void QARPrtShowFacesWithOpacity(QARBaseUnknown* feature, int opacity);
// Shows each face of feature with its own properties again.
void QARPrtResetFacesProperties(QARBaseUnknown* feature);

// The surface under a picked face or a thread's face reference: what the thread command tells its
// supports, limits and icons apart by.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

// The surface of the first face an element designates (a face access or a featurized face), or
// null.
QARSurface* FirstSurfaceOf(QARBaseUnknown* element);
// Whether the face reference lies on a cone: a tapered thread or tap.
bool IsConicalSupport(const QARISpecObject_var& face);

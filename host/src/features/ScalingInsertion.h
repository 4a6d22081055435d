// The scalings the part's factory makes: inserted like every factory feature, on the part's current
// feature, with their reference and ratio (null when the factory refuses or the ratio is not one a
// scaling takes).
#pragma once

#include "qar/features/spec.h"

QARISpecObject_var QARInsertScaling(QARSpecObject& part, const QARISpecObject_var& reference, double ratio);

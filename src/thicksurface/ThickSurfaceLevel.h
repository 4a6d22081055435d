// The modification level of a thick surface's algorithm (ModifThickSurface1), which selects what
// it offers: 0 for a thick surface without a configuration.
#pragma once

#include "qar/features/spec.h"

int ThickSurfaceLevel(const QARISpecObject_var& feature);

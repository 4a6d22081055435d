// Where a multi-prism's domain stands: the centre of the box of its closed profile in the sketch.
#pragma once

#include "qar/features/multiprism.h"
#include "qar/mathematics.h"

// False when the sketch has no closed profile of that number.
bool GetDomainPoint(const QARIMultiPrism_var& feature, int domain, QARMathPoint& point);

// The closed profiles of a multi-prism's sketch, one per domain in the domains' order, read at
// once: the handles, the extents and the arrow each take theirs from one reading.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/multiprism.h"
#include "qar/mathematics.h"

// Empty without a sketch that gives its closed profiles.
std::vector<QARBody_var> ReadDomainProfiles(const QARIMultiPrism_var& feature);
// Where a domain stands: the centre of its profile's box; the origin without profile.
QARMathPoint DomainPoint(const QARBody_var& profile);

// Identifiers compared on every interface look-up: sixteen bytes without padding, compared as two
// words rather than field by field.
#pragma once

#include <cstring>

#include "qar/objectmodeler.h"

static_assert(sizeof(IID) == 16);
inline bool QARSameIID(const IID& a, const IID& b) { return std::memcmp(&a, &b, sizeof(IID)) == 0; }

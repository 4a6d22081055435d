// Whether a hole's or a thread's parameter may not be typed: one that a formula or a standard
// drives is shown greyed in their widgets.
#pragma once

#include "qar/knowledge.h"

// False for a missing parameter.
bool IsReadOnlyParameter(const QARIQvoParm_var& parameter);

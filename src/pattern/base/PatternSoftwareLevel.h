// The software level a pattern was made at, which tells the pattern panels how the pattern keeps
// its lengths: from level 130 of "NewPolarity1" on, in parameters of its own.
#pragma once

#include "qar/features/spec.h"

// The pattern's level of "NewPolarity1" (0 without a software configuration).
int PatternPolarityLevel(const QARISpecObject_var& pattern);
// The same level as the instance handles read it: "NewPolarity1" is first added to a
// configuration that the host answers as new.
int PatternPolarityLevelAdded(const QARISpecObject_var& pattern);

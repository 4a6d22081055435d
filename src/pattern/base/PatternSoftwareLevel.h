// The software level a pattern was made at, which tells the pattern panels how the pattern keeps
// its lengths: from level 130 of "NewPolarity1" on, in parameters of its own.
#pragma once

#include <string>

#include "qar/features/spec.h"

// The pattern's level of "NewPolarity1" (0 without a software configuration).
int PatternPolarityLevel(const QARISpecObject_var& pattern);
// The same level as the instance handles read it: "NewPolarity1" is first added to a
// configuration that the host answers as new.
int PatternPolarityLevelAdded(const QARISpecObject_var& pattern);
// Whether the pattern's part can make the length parameters a panel keeps of its own: false, the
// missing link logged as an error in owner, without the pattern's container, its part, the part's
// parameter factory or the pattern's descendants.
bool CanMakeLengthParameters(const QARISpecObject_var& pattern, const std::string& owner);

// The operators that the builds of a feature share while a sketch-based definition command edits
// it: the command hands the feature's build manager an operator manager when the edition starts
// and takes it back when the edition is cancelled.
#pragma once

#include "qar/features/spec.h"

// Gives the build manager of feature a new operator manager made on it (start true) or none
// (start false); with resetOperators, the build manager then drops the operators it holds.
// Nothing for a feature without a build manager.
void HandEditionBuildOperators(const QARISpecObject_var& feature, bool start, bool resetOperators);

// What the scaling commands take as a reference from a pick: the picked element as a feature (a
// cell featurized), refused when it is a B-rep element that no longer resolves into a feature; and
// the highlight of the reference, which the commands take back when they end.
#pragma once

#include "qar/features/spec.h"

class QARPathElementAgent;

// Null when the agent's element is neither a feature nor featurizable, or is refused.
QARISpecObject_var AcceptableScalingReference(QARPathElementAgent* agent);

// Empties the current editor's highlighted set: the reference the commands highlighted goes with
// them, however they end.
void ForgetReferenceHighlight();

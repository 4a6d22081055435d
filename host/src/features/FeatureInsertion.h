// How the part's factories place a new feature: after the current feature of the part's current
// tool, numbered after the features of its kind, made current; refused while a test asks the
// factory to refuse (QARPrtFactoryControl).
#pragma once

#include "qar/features/spec.h"

// The new feature of lateType in part, or null.
QARSpecObject* QARInsertNewFeature(QARSpecObject& part, const char* lateType);

#include "qar/knowledge.h"

namespace qar_prism_facades {
// A new sub-object of lateType under father, its child and its attribute key.
QARSpecObject* addSubObject(QARSpecObject* father, const char* key, const char* lateType, const char* name);
// A new parameter of owner under key.
void addParameter(QARSpecObject* owner, const char* key, double value, QARParmMagnitude magnitude);
}  // namespace qar_prism_facades

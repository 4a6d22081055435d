// What the part's factories share besides placing a new feature (FactoryInsertion.h): the
// sub-objects and parameters a new feature is made of.
#pragma once

#include "FactoryInsertion.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"

namespace qar_prism_facades {
// A new sub-object of lateType under father, its child and its attribute key.
QARSpecObject* addSubObject(QARSpecObject* father, const char* key, const char* lateType, const char* name);
// A new parameter of owner under key.
void addParameter(QARSpecObject* owner, const char* key, double value, QARParmMagnitude magnitude);
// What every new chamfer is made of: its context, a surface behaviour in the shape and volume
// contexts, and its five value parameters.
void setUpChamfer(QARSpecObject* chamfer, int contextCode);
// What every new draft is made of: its context (a volume behaviour in the volume context), the
// result it builds on (that of input, the feature it follows, when input has a body) and its fitted
// parameter.
void setUpDraft(QARSpecObject* draft, QARSpecObject* input, int contextCode);
// What every new thread is made of: its value parameters and its description (ThreadFacades.cpp).
void setUpThread(QARSpecObject* thread);
}  // namespace qar_prism_facades

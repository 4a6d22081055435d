// What may be mirrored: the kinds of feature a mirror never takes, the transformation features it
// takes only alone, the eligibility of an object (its shape classification), the place of a feature
// against the part's in-work object, an object listed once, and the input errors these rules
// raise. The mirror commands share them: the definition command of a mirror of objects and the
// creation command.
#pragma once

#include <functional>

#include "qar/errors.h"
#include "qar/features/spec.h"

namespace mirror_rules {

// A shell, a shape-design transformation, a split, a boolean operation, an internal import, an
// offset, a close or a sewing.
bool IsRefusedKind(const QARISpecObject_var& object);
// A pattern, a mirror or a disconnect feature.
bool IsTransformationFeature(const QARISpecObject_var& object);
// A compartment zone solid.
bool IsCompZonesSolid(const QARISpecObject_var& object);
// A direct-shape-editing feature.
bool IsDirectShapeEditing(const QARISpecObject_var& object);
// The host's shape classification of the object: 1 for an object that stands mirrored on its own.
int ShapeClassification(const QARISpecObject_var& object);
// Whether the object's 3D behaviour passes both the solid test and the surface test.
bool PassesSolidBehaviour(const QARISpecObject_var& object);
// The object's display name (its alias; empty without one).
QARUnicodeString NameOf(const QARISpecObject_var& object);

// "PrtInp3" when the object lies outside the in-work object's body and is not the in-work object,
// "PrtInp4" when it lies after the in-work object in its body; null when it may be mirrored.
QARError* InWorkPositionError(const QARISpecObject_var& part, const QARISpecObject_var& object);

// The object appended to objects when InWorkPositionError finds nothing; else that error reported.
void AppendWhereInWorkAllows(const QARISpecObject_var& part, const QARISpecObject_var& object,
                             QARListValQARISpecObject_var& objects, const std::function<void(QARError*)>& report);

// The list's objects, each once, in the order of their first occurrence: a user's list of objects
// to mirror holds an object once, however many paths to it were selected.
QARListValQARISpecObject_var WithoutDuplicates(const QARListValQARISpecObject_var& list);

// The input errors of the rules, each a new error for the caller.
QARError* InputError(const char* key, int id);
QARError* PatternError(const char* key, int id);
QARError* RefusedKindError(const QARISpecObject_var& object);

}  // namespace mirror_rules

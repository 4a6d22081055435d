// The macro journal's entries of the mirror commands: the creation of a mirror on the part's shape
// factory, an object given to a mirror (an empty one clears its objects), its design intent and
// its mirroring plane. Nothing is written while no journal records.
#pragma once

#include "qar/features/spec.h"

namespace mirror_journal {

// "AddNewMirror" with element's reference (the null reference without one), returning mirror.
void NewMirror(const QARISpecObject_var& part, const QARISpecObject_var& element, const QARISpecObject_var& mirror);
void AddObjectToMirror(const QARISpecObject_var& mirror, const QARISpecObject_var& object);
void DesignIntent(const QARISpecObject_var& mirror, double value);
void MirroringPlane(const QARISpecObject_var& mirror, const QARISpecObject_var& element);

}  // namespace mirror_journal

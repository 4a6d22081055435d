// The in-place edit components of a sketch-based feature: the sketches of its profile, in
// profile order, which the host offers for in-place edition.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

// A new list (the caller's) of the sketches among profile's elements; empty without a profile.
QARListValQARBaseUnknown_var* NewProfileSketchList(const QARISpecObject_var& profile);

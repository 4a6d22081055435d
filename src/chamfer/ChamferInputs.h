// What the chamfer definition command asks of its inputs: whether a mode takes hold curves, and
// which of a list of elements designates the same cells as another.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

// Modes 4 and 5 run along hold curves.
bool IsHoldCurveMode(int mode);
// The element of elements that designates the same cells as other, or null.
QARISpecObject_var SameCellsIn(const QARListValQARISpecObject_var& elements, const QARISpecObject_var& other);

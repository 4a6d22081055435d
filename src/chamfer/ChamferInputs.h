// What the chamfer definition command asks of its inputs: whether a mode takes hold curves, which
// of a list of elements designates the same cells as another, and the notification a propagation
// line chosen in either panel generation sends.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

class QARNotification;

// Modes 4 and 5 run along hold curves.
bool IsHoldCurveMode(int mode);
// The element of elements that designates the same cells as other, or null.
QARISpecObject_var SameCellsIn(const QARListValQARISpecObject_var& elements, const QARISpecObject_var& other);
// The notification of the propagation line chosen (tangency, minimal, intersection), new; null for
// any other line.
QARNotification* PropagationNotificationOf(int line);

// The orientation of a geometric element against its own definition: a reversed plane answers -1,
// its normal pointing the other way. Elements are in their own orientation (+1) until a test or
// an operation of the model reverses them; the reversals are dropped at session reset.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// +1 or -1: the orientation of element in context (an empty context: the element's own).
int QARGetOrientation(QARBaseUnknown* element, const QARString& context);
// Gives element the orientation (+1 or -1); element is held until the session is reset.
void QARSetOrientation(QARBaseUnknown* element, int orientation);

// Where a picked element stands in a list of featurized elements: the same object, or a face over
// the same cells as the picked face.
#pragma once

#include "qar/features/spec.h"

class QARPathElement;

// The 1-based position in list of the element that path (its face, else picked) designates; 0 when
// the list does not hold it.
int PickedElementPosition(const QARListValQARISpecObject_var& list, QARPathElement* path, QARBaseUnknown* picked);

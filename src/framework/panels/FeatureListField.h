// A multi-selector field that shows a feature's list in order. The list grows at its end: one the
// field shows with the same length and ends is left as it is, and one that grew by its last entry
// gets that entry appended alone, so that a pick costs the same however long the list is; any
// other change fills the field again.
#pragma once

#include <functional>

#include "qar/features/spec.h"

class QARZVNUISelectorMulti;

void ShowListInField(QARZVNUISelectorMulti& field, int count, const std::function<QARISpecObject_var(int)>& entryAt);

// Whether two elements designate the same thing: a replayed journal featurizes a pick anew, so
// the element it withdraws is another featurization of the cells the list holds.
#pragma once

#include <vector>

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

class QARCell;

// The cells a featurized element designates.
std::vector<QARCell*> CellsOf(const QARISpecObject_var& element);

// The same object, or two featurizations of the same cells.
bool SameElement(QARBaseUnknown* first, QARBaseUnknown* second);

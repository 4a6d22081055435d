// What the remove-face commands read of an element they hold (a face to remove or to keep, a
// limited face): the cells it designates and whether it still resolves in the model.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

// The cells element designates, in order (no reference added: the bodies hold them).
std::vector<QARCell*> RemoveFaceElementCells(const QARISpecObject_var& element);
// An element that is not featurized resolves; a featurized one while its model still has it.
bool RemoveFaceElementResolves(const QARISpecObject_var& element);
// The elements of list that still resolve, in order.
QARListValQARISpecObject_var RemoveFaceResolvedElements(const QARListValQARISpecObject_var& list);

// What the remove-face commands read of the elements they hold (faces to remove and to keep, the
// faces of the limited faces): the three lists at once and whether an element still resolves in
// the model; the cells an element designates are the shared layer's DesignatedCells.
#pragma once

#include "framework/commands/FeatureGeometry.h"
#include "qar/brep.h"
#include "qar/features/removeface.h"
#include "qar/features/spec.h"

struct RemoveFaceLists {
  QARListValQARISpecObject_var toRemove;
  QARListValQARISpecObject_var toKeep;
  QARListValQARISpecObject_var limitedFaces;
};
RemoveFaceLists ReadRemoveFaceLists(const QARIRemoveFace_var& removeFace);

// An element that is not featurized resolves; a featurized one while its model still has it.
bool RemoveFaceElementResolves(const QARISpecObject_var& element);
// The elements of list that still resolve, in order.
QARListValQARISpecObject_var RemoveFaceResolvedElements(const QARListValQARISpecObject_var& list);

/*
 * Turns a remove-face element into the cells behind it and filters out elements whose BRep is no
 * longer available, treating an element without QARIMfBRep as one that has no cells yet still
 * resolves.
 */
#include "removeface/command/RemoveFaceElementCells.h"

#include "qar/features/shape.h"

std::vector<QARCell*> RemoveFaceElementCells(const QARISpecObject_var& element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(accesses);
  // An access that is missing or gives no cell is skipped, so the result may be shorter than
  // accesses and its positions need not match.
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell())
      cells.push_back(access->GetCell());
  return cells;
}

bool RemoveFaceElementResolves(const QARISpecObject_var& element) {
  const QARIMfBRep_var brep(element);
  return !brep || SUCCEEDED(brep->IsAvailable());
}

QARListValQARISpecObject_var RemoveFaceResolvedElements(const QARListValQARISpecObject_var& list) {
  QARListValQARISpecObject_var kept;
  for (int i = 1; i <= list.Size(); ++i)
    if (RemoveFaceElementResolves(list[i])) kept.Append(list[i]);
  return kept;
}

RemoveFaceLists ReadRemoveFaceLists(const QARIRemoveFace_var& removeFace) {
  RemoveFaceLists lists;
  removeFace->GetFacesToRemove(lists.toRemove);
  removeFace->GetFacesToKeep(lists.toKeep);
  removeFace->GetLimitedFaceFaces(lists.limitedFaces);
  return lists;
}

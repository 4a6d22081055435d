/*
 * Collects a feature's three face lists in one value and filters a list by BRep availability into
 * a new list, leaving the one passed in unchanged.
 */
#include "removeface/command/RemoveFaceElements.h"

#include "qar/features/shape.h"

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

// The handle is used without a check, so the caller passes a valid one.
RemoveFaceLists ReadRemoveFaceLists(const QARIRemoveFace_var& removeFace) {
  RemoveFaceLists lists;
  removeFace->GetFacesToRemove(lists.toRemove);
  removeFace->GetFacesToKeep(lists.toKeep);
  removeFace->GetLimitedFaceFaces(lists.limitedFaces);
  return lists;
}

// The edge count of a profile's sub-element, as both profile panels show it.
#include "profile/SubElementEdges.h"

int CountSubElementEdges(const QARIMfSuperBRep_var& element) {
  if (!element) return 0;
  QARListPtrQARCell own;
  element->GetCells(1, nullptr, own);
  return own.Size() + element->GetCount();
}

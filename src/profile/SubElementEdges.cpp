// What a profile reads of a sub-element.
#include "profile/SubElementEdges.h"

int CountSubElementEdges(const QARIMfSuperBRep_var& element) {
  if (!element) return 0;
  QARListPtrQARCell own;
  element->GetCells(1, nullptr, own);
  return own.Size() + element->GetCount();
}

bool IsSubElement(const QARISpecObject_var& element) { return QARIMfBRep_var(element) != nullptr; }

/*
 * Decides whether two objects designate the same element, first by identity of their spec objects
 * and then by the cells they resolve to.
 */
#include "SameElement.h"

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/shape.h"

std::vector<QARCell*> CellsOf(const QARISpecObject_var& element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()})
      if (QARCell* cell = access->GetCell()) cells.push_back(cell);
  return cells;
}

namespace {

QARSpecObject* elementSpecOf(QARBaseUnknown* object) { return object ? QARSpecObject::From(object) : nullptr; }

}  // namespace

bool SameElement(QARBaseUnknown* a, QARBaseUnknown* b) {
  QARSpecObject* first = elementSpecOf(a);
  QARSpecObject* second = elementSpecOf(b);
  if (!first || !second) return false;
  if (first == second) return true;
  const std::vector<QARCell*> cells = CellsOf(QARISpecObject_var(first));
  // Cells are compared by pointer and in order. Two elements without cells do not match, so
  // unresolved elements are not taken for one another.
  return !cells.empty() && cells == CellsOf(QARISpecObject_var(second));
}

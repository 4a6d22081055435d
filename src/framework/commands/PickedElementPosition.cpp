/*
 * Finds a pick in a list by object identity or, failing that, by the cells beneath it, so that two
 * distinct featurized objects over the same face still match.
 */
#include "framework/commands/PickedElementPosition.h"

#include <vector>

#include "qar/brep.h"
#include "qar/path.h"

namespace {

// The cells an element designates (a featurized face's, or the picked access's).
std::vector<QARCell*> CellsOf(QARBaseUnknown* element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  // An element without a B-rep is taken as being itself the one access to read a cell from.
  if (QARIMfBRep_var brep{element})
    brep->GetBRepElements(accesses);
  else if (element)
    accesses.Append(QARBaseUnknown_var(element));
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()})
      if (QARCell* cell = access->GetCell()) cells.push_back(cell);
  return cells;
}

}  // namespace

int PickedElementPosition(const QARListValQARISpecObject_var& list, QARPathElement* path, QARBaseUnknown* picked) {
  QARBaseUnknown* face = path ? path->FindElement(QARIRSur::ClassId()) : nullptr;
  const std::vector<QARCell*> pickedCells = CellsOf(face ? face : picked);
  for (int i = 1; i <= list.Size(); ++i) {
    if (picked && list[i]->GetImpl() == picked->GetImpl()) return i;
    // Two elements without cells would compare equal, so an empty pick is kept from matching. The
    // cells must also agree in order.
    if (!pickedCells.empty() && CellsOf(list[i].get()) == pickedCells) return i;
  }
  return 0;
}

// The cells of the model that a featurized element (a face, an edge) designates.
#pragma once

#include <vector>

#include "qar/brep.h"

// In order, none for an element without a B-rep; no reference is added: the bodies hold them.
inline std::vector<QARCell*> DesignatedCells(QARBaseUnknown* element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell())
      cells.push_back(access->GetCell());
  return cells;
}

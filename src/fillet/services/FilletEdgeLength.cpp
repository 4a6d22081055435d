// The length of a featurized edge.
#include "fillet/services/FilletEdgeLength.h"

#include "qar/brep.h"
#include "qar/errors.h"

double GetEdgeLength(const QARISpecObject_var& edge) {
  const QARIMfBRep_var brep(edge);
  if (!brep) return 0.0;
  QARListValQARBaseUnknown_var cells;
  try {
    brep->GetBRepElements(cells);
  } catch (QARError* error) {
    error->Flush();
    return 0.0;
  }
  double length = 0.0;
  // One edge may designate several cells: lengths 10 and 15 give 25. A cell that is gone or is not
  // an edge adds nothing.
  for (int i = 1; i <= cells.Size(); ++i) {
    const QARIBRepAccess_var access(cells[i]);
    if (const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr)
      length += cell->GetLength();
  }
  return length;
}

/*
 * Finds the cells that features designate, propagates from a face, filters the cells found and
 * colours faces. The host calls that read, propagate or decode run inside QARXHContext::Guard and
 * fill a result declared before it, so an empty list or a null face can mean a failure as well as
 * nothing found. Cells are compared through CellOf, because different accesses may stand for the
 * same cell.
 */
#include "fillet/services/PropagatedFaceColours.h"

#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/shape.h"

QARListValQARBaseUnknown_var BRepCellsOf(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var cells;
  QARXHContext::Guard([&] {
    if (QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  });
  return cells;
}

QARCell* CellOf(QARBaseUnknown* access) {
  QARIBRepAccess_var brep(access);
  return brep ? brep->GetCell() : nullptr;
}

QARListValQARBaseUnknown_var PropagationFromFace(const QARBaseUnknown_var& face, QARBody* body) {
  QARListValQARBaseUnknown_var seed, cells;
  seed.Append(face);
  QARXHContext::Guard([&] { GetOnlyPropagation(nullptr, seed, 1, body, cells); });
  return cells;
}

void RemoveCellsOfElements(QARListValQARBaseUnknown_var& cells, const QARListValQARISpecObject_var& elements,
                           const std::function<void(QARBaseUnknown* cell)>& leaving) {
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARListValQARBaseUnknown_var own = BRepCellsOf(elements[i]);
    // The inner loop goes from the last position down, so removing position k shifts only entries
    // already compared. It does not stop at a match, so duplicates of a cell go too.
    for (int j = 1; j <= own.Size(); ++j)
      for (int k = cells.Size(); k >= 1; --k)
        if (QARCell* cell = CellOf(own[j].get()); cell && CellOf(cells[k].get()) == cell) {
          if (leaving) leaving(cells[k].get());
          cells.RemovePosition(k);
        }
  }
}

QARIBRepAccess_var DecodedFace(QARBaseUnknown* cell, QARBody* body) {
  QARIBRepAccess_var face;
  QARXHContext::Guard([&] { face = QARBRepDecode(nullptr, CellOf(cell), body); });
  return face;
}

void SetTemporaryFaceColour(QARIMmiTemporaryVisProperties& face, const FaceColour* colour) {
  if (!colour) {
    face.ResetTemporaryVisProperties(1);
    return;
  }
  QARVisPropertiesValues values;
  values.SetColor(colour->red, colour->green, colour->blue, 0);
  face.SetTemporaryVisProperties(values, 0, 1);
}

/*
 * Looks up, adds and takes out faces held in two parallel lists on a feature: the faces, and at
 * the same positions the first cell of each. Lookups walk the cell list and compare faces only
 * where the cell matches. Additions and removals change both lists together, because a position
 * must mean the same face in each.
 */
#include "CellIndexedFaces.h"

#include <algorithm>
#include <vector>

#include "SameElement.h"
#include "qar/brep.h"

namespace {

QARCell* FirstCellOf(QARBaseUnknown* face) {
  const std::vector<QARCell*> cells = CellsOf(QARISpecObject_var(face));
  return cells.empty() ? nullptr : cells.front();
}

}  // namespace

QARBaseUnknown* CellIndexedFaces::At(int position) const {
  const QARSpecObjectList& faces = Faces();
  return position >= 1 && position <= static_cast<int>(faces.size()) ? faces[static_cast<size_t>(position - 1)].get()
                                                                     : nullptr;
}

size_t CellIndexedFaces::Find(QARBaseUnknown* face) const {
  if (!face) return npos;
  // The comparisons below are by pointer, so the face is first brought to its implementation
  // object.
  face = face->GetImpl();
  const QARSpecObjectList& faces = Faces();
  const QARCell* first = FirstCellOf(face);
  // A face without cells cannot be found by cell, so the whole list is searched for the very same
  // object.
  if (!first) {
    for (size_t i = 0; i < faces.size(); ++i)
      if (faces[i].get() == face) return i;
    return npos;
  }
  // Only the faces beside the face's first cell can be it or another featurization of its cells.
  for (size_t i = NextBeside(first, 0); i < faces.size(); i = NextBeside(first, i + 1))
    if (faces[i].get() == face || SameElement(faces[i].get(), face)) return i;
  return npos;
}

QARBaseUnknown* CellIndexedFaces::FindByCell(const QARCell* cell) const {
  if (!cell) return nullptr;
  const QARSpecObjectList& faces = Faces();
  for (size_t i = NextBeside(cell, 0); i < faces.size(); i = NextBeside(cell, i + 1))
    if (CellsOf(QARISpecObject_var(faces[i].get())).size() == 1) return faces[i].get();
  return nullptr;
}

size_t CellIndexedFaces::NextBeside(const QARCell* cell, size_t from) const {
  const QARSpecObjectList& cells = Cells();
  const QARBaseUnknown* wanted = cell;
  const auto found =
      std::find_if(cells.begin() + static_cast<std::ptrdiff_t>(std::min(from, cells.size())), cells.end(),
                   [wanted](const QARBaseUnknown_var& held) { return held.get() == wanted; });
  return found == cells.end() ? npos : static_cast<size_t>(found - cells.begin());
}

bool CellIndexedFaces::Append(QARBaseUnknown* face) {
  if (!face || Find(face) != npos) return false;
  feature_.AppendToObjectList(cellsKey_, FirstCellOf(face));
  feature_.AppendToObjectList(facesKey_, face);
  return true;
}

bool CellIndexedFaces::Remove(QARBaseUnknown* face) {
  const size_t position = Find(face);
  if (position == npos) return false;
  feature_.EraseFromObjectList(facesKey_, position);
  feature_.EraseFromObjectList(cellsKey_, position);
  if (Faces().empty()) {
    feature_.EraseAttribute(facesKey_);
    feature_.EraseAttribute(cellsKey_);
  }
  return true;
}

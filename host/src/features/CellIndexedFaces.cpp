#include "CellIndexedFaces.h"

#include <vector>

#include "SameElement.h"
#include "qar/brep.h"

namespace {

QARCell* FirstCellOf(QARBaseUnknown* face) {
  const std::vector<QARCell*> cells = CellsOf(QARISpecObject_var(face));
  return cells.empty() ? nullptr : cells.front();
}

}  // namespace

CellIndexedFaces::CellIndexedFaces(QARSpecObject& feature, const char* key)
    : feature_(feature), facesKey_(key), cellsKey_(std::string(key) + "Cells") {}

QARBaseUnknown* CellIndexedFaces::At(int position) const {
  const QARSpecObjectList& faces = Faces();
  return position >= 1 && position <= static_cast<int>(faces.size()) ? faces[static_cast<size_t>(position - 1)].get()
                                                                     : nullptr;
}

size_t CellIndexedFaces::Find(QARBaseUnknown* face) const {
  if (!face) return npos;
  face = face->GetImpl();
  const QARSpecObjectList& faces = Faces();
  const QARSpecObjectList& cells = Cells();
  for (size_t i = 0; i < faces.size(); ++i)
    if (faces[i].get() == face) return i;
  // Another featurization of the same cells: only the faces beside its first cell are compared.
  const QARCell* first = FirstCellOf(face);
  if (!first) return npos;
  for (size_t i = 0; i < faces.size() && i < cells.size(); ++i)
    if (cells[i].get() == first && SameElement(faces[i].get(), face)) return i;
  return npos;
}

QARBaseUnknown* CellIndexedFaces::FindByCell(const QARCell* cell) const {
  if (!cell) return nullptr;
  const QARSpecObjectList& faces = Faces();
  const QARSpecObjectList& cells = Cells();
  for (size_t i = 0; i < faces.size() && i < cells.size(); ++i)
    if (cells[i].get() == cell && CellsOf(QARISpecObject_var(faces[i].get())).size() == 1) return faces[i].get();
  return nullptr;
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

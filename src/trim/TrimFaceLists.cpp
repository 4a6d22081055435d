/*
 * Reads a trim's face lists and finds faces in them by the cells they designate. By-adjacency
 * lists work as pairs of parallel lists, where the same index joins a face to its adjacent face,
 * and ParallelOf gives the key of the second list. Searches rest on SameFace, so two different
 * objects can match.
 */
#include "trim/TrimFaceLists.h"

#include <cstring>
#include <vector>

#include "framework/commands/FeatureGeometry.h"
#include "qar/features/trim.h"

QARListValQARISpecObject_var TrimFaceLists::Faces(const QARISpecObject_var& trim, const char* list) {
  QARListValQARISpecObject_var faces;
  if (const QARITrim_var faceLists{trim.get()}) faceLists->GetFaces(list, faces);
  return faces;
}

int TrimFaceLists::PositionOf(const QARISpecObject_var& trim, const char* list, QARBaseUnknown* face,
                              QARBaseUnknown* adjacent) {
  if (!face) return 0;
  const QARListValQARISpecObject_var faces = Faces(trim, list);
  const char* parallel = ParallelOf(list);
  const QARListValQARISpecObject_var others = parallel ? Faces(trim, parallel) : QARListValQARISpecObject_var();
  for (int i = 1; i <= faces.Size(); ++i) {
    if (!SameFace(faces[i].get(), face)) continue;
    // A face may occur with several adjacent faces, so a mismatch goes on searching: for faces F,
    // F beside A, B, asking for F with B gives 2. Without adjacent, a by-adjacency list gives 0.
    if (!parallel || (adjacent && i <= others.Size() && SameFace(others[i].get(), adjacent))) return i;
  }
  return 0;
}

TrimFaceLists::Side TrimFaceLists::SideOf(const QARISpecObject_var& trim, bool remove) {
  const char* pairs = remove ? PrtRemoveByAdjacentFaces : PrtKeepByAdjacentFaces;
  return {Faces(trim, remove ? PrtRemoveFaces : PrtKeepFaces), Faces(trim, pairs), Faces(trim, ParallelOf(pairs))};
}

// A face found nowhere also gives null, just like one from the plain list, so the result alone
// does not tell them apart.
QARISpecObject_var TrimFaceLists::TakeOut(Side& side, QARBaseUnknown* face) {
  for (int i = 1; i <= side.plain.Size(); ++i)
    if (SameFace(side.plain[i].get(), face)) {
      side.plain.RemovePosition(i);
      return QARISpecObject_var();
    }
  for (int i = 1; i <= side.pairs.Size() && i <= side.adjacent.Size(); ++i)
    if (SameFace(side.pairs[i].get(), face)) {
      QARISpecObject_var adjacent = side.adjacent[i];
      // Both lists lose the same index, which keeps the remaining pairs aligned.
      side.pairs.RemovePosition(i);
      side.adjacent.RemovePosition(i);
      return adjacent;
    }
  return QARISpecObject_var();
}

const char* TrimFaceLists::ParallelOf(const char* list) {
  if (std::strcmp(list, PrtRemoveByAdjacentFaces) == 0) return PrtAdjacentForRemoveFaces;
  if (std::strcmp(list, PrtKeepByAdjacentFaces) == 0) return PrtAdjacentForKeepFaces;
  return nullptr;
}

bool TrimFaceLists::IsRemoveList(const char* list) {
  return std::strcmp(list, PrtRemoveFaces) == 0 || std::strcmp(list, PrtRemoveByAdjacentFaces) == 0;
}

QARCell* TrimFaceLists::FirstCellOf(QARBaseUnknown* face, QARBody** body) {
  QARListValQARBaseUnknown_var accesses;
  if (const QARIMfBRep_var brep{face}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell()) {
      // The body is written only when a cell is found; otherwise the caller's variable keeps its
      // value.
      if (body) *body = access->GetBody();
      return access->GetCell();
    }
  return nullptr;
}

bool TrimFaceLists::SameFace(QARBaseUnknown* first, QARBaseUnknown* second) {
  if (!first || !second) return false;
  if (first == second) return true;
  const std::vector<QARCell*> cells = DesignatedCells(first);
  // Elements without cells match only as the same pointer, and the vectors must agree in order as
  // well as content.
  return !cells.empty() && cells == DesignatedCells(second);
}

QARListValQARISpecObject_var TrimFaceLists::SideFaces(const QARISpecObject_var& trim, bool remove) {
  QARListValQARISpecObject_var faces;
  const QARITrim_var feature(trim.get());
  if (!feature) return faces;
  QARListValQARISpecObject_var byAdjacency;
  feature->GetFaces(remove ? PrtRemoveFaces : PrtKeepFaces, faces);
  feature->GetFaces(remove ? PrtRemoveByAdjacentFaces : PrtKeepByAdjacentFaces, byAdjacency);
  faces.Append(byAdjacency);
  return faces;
}

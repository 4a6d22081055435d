// The cells of fillet elements.
#include "fillet/services/FilletElementCells.h"

#include <algorithm>

#include "qar/features/draftfillet.h"

// Accesses whose cell is gone are dropped, so callers need no null test, but positions do not
// match the accesses: three accesses with the second cell gone give two cells.
std::vector<QARCell*> DesignatedCells(const QARISpecObject_var& element) {
  std::vector<QARCell*> cells;
  QARIMfBRep_var brep(element);
  if (!brep) return cells;
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i]); access && access->GetCell())
      cells.push_back(access->GetCell());
  return cells;
}

bool DesignatesCell(const QARListValQARISpecObject_var& elements, const QARCell* cell, GoneCell gone) {
  // With a null cell, the comparison below is true for an access that lost its cell, and gone
  // decides whether that counts. With a real cell this is true and gone has no effect.
  // DesignatedCells cannot serve here because it drops the null cells.
  const bool goneCounts = cell || gone == GoneCell::DesignatesNull;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARListValQARBaseUnknown_var accesses;
    if (QARIMfBRep_var brep{elements[i].get()}) brep->GetBRepElements(accesses);
    for (int j = 1; j <= accesses.Size(); ++j)
      if (QARIBRepAccess_var access{accesses[j].get()}; access && access->GetCell() == cell && goneCounts) return true;
  }
  return false;
}

std::vector<QARFace*> ElementFaces(const QARISpecObject_var& element) {
  std::vector<QARFace*> faces;
  for (QARCell* cell : DesignatedCells(element))
    if (auto* face = dynamic_cast<QARFace*>(cell)) faces.push_back(face);
  // The result body is a fallback: it is also read when the element designates cells but no face
  // among them, such as edges alone.
  if (!faces.empty()) return faces;
  if (QARIGeometricalElement_var geometry = QARIGeometricalElement_var(element))
    if (QARBody_var body = geometry->GetBodyResult())
      for (const QARHandle<QARFace>& face : body->GetFaces()) faces.push_back(face.get());
  return faces;
}

// Vertices are compared by address, so another vertex at the same place does not match. When
// several fillet edges end at the vertex, the first in the fillet's order is returned.
QAREdge* FilletEdgeAt(const QARISpecObject_var& fillet, const QARVertex& vertex) {
  QARIEdgeFillet_var edgeFillet(fillet);
  if (!edgeFillet) return nullptr;
  const QARListValQARISpecObject_var edges = edgeFillet->GetEdges();
  for (int i = 1; i <= edges.Size(); ++i)
    for (QARCell* cell : DesignatedCells(edges[i]))
      if (auto* edge = dynamic_cast<QAREdge*>(cell);
          edge && (edge->GetStartVertex() == &vertex || edge->GetEndVertex() == &vertex))
        return edge;
  return nullptr;
}

bool IsResolvedFilletEdge(const QARISpecObject_var& fillet, const QARCell* edge) {
  QARIEdgeFillet_var edgeFillet(fillet);
  if (!edgeFillet || !edge) return false;
  const QARListValQARISpecObject_var objects = edgeFillet->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    const QARIMfBRep_var designation(objects[i]);
    // Availability is asked before the cells, so an object that no longer resolves is passed over
    // even if it could still name the cell.
    if (!designation || FAILED(designation->IsAvailable())) continue;
    const std::vector<QARCell*> cells = DesignatedCells(objects[i]);
    if (std::find(cells.begin(), cells.end(), edge) != cells.end()) return true;
  }
  return false;
}

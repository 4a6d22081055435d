#include "split/SplitElementFaces.h"

#include "fillet/services/FilletElementCells.h"

bool IsSinglePlanarFace(const QARISpecObject_var& element) {
  const std::vector<QARFace*> faces = ElementFaces(element);
  return faces.size() == 1 && dynamic_cast<const QARPlane*>(faces.front()->GetSurface()) != nullptr;
}

std::vector<QARFace*> BodyFacesOf(const QARISpecObject_var& element) {
  std::vector<QARFace*> faces;
  if (!element) return faces;
  const QARBody* body = nullptr;
  if (const QARSpecObject* spec = QARSpecObject::From(element.get()))
    body = dynamic_cast<const QARBody*>(spec->GetObject("Body"));
  if (!body) {
    const std::vector<QARCell*> cells = DesignatedCells(element);
    if (!cells.empty()) body = cells.front()->GetBody();
  }
  if (!body) return faces;
  for (const QARHandle<QARFace>& face : body->GetFaces()) faces.push_back(face.get());
  return faces;
}

#include "thicksurface/ObjectToOffsetFaces.h"

std::vector<QARFace*> ObjectToOffsetFaces::Of(const QARISpecObject_var& object, const QARBody** body) {
  std::vector<QARFace*> faces;
  if (body) *body = nullptr;
  if (!object) return faces;
  if (const QARSpecObject* spec = QARSpecObject::From(object.get()))
    if (const auto* result = dynamic_cast<const QARBody*>(spec->GetObject("Body"))) {
      for (const QARHandle<QARFace>& face : result->GetFaces()) faces.push_back(face.get());
      if (body) *body = result;
      return faces;
    }
  const QARIMfBRep_var brep(object.get());
  if (!brep) return faces;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    const QARIBRepAccess_var access(cells[i].get());
    auto* face = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
    if (!face) continue;
    faces.push_back(face);
    if (body && !*body) *body = face->GetBody();
  }
  return faces;
}

bool IsSinglePlanarFaceBody(const QARISpecObject_var& object) {
  const QARBody* body = nullptr;
  const std::vector<QARFace*> faces = ObjectToOffsetFaces::Of(object, &body);
  if (!body || faces.size() != 1 || body->GetFaces().size() != 1 || body->GetDomains().size() != 1) return false;
  return dynamic_cast<const QARPlane*>(faces.front()->GetSurface()) != nullptr;
}

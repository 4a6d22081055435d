/*
 * Finds the faces of a feature's body and matches the faces that another feature designates
 * against that body. Of supplies the body and its faces, and the matching functions call it first
 * and then DesignatedOn, which tries each cell itself and then its label. FacesDesignatedOn and
 * FacesReachedOn both end in AccessesOn and differ only in the propagation between.
 */
#include "thicksurface/ObjectToOffsetFaces.h"

#include "framework/commands/FeatureGeometry.h"

std::vector<QARFace*> ObjectToOffsetFaces::Of(const QARISpecObject_var& object, const QARBody** body) {
  std::vector<QARFace*> faces;
  if (body) *body = nullptr;
  if (!object) return faces;
  // An object with a Body result answers from it alone, even if that body has no face; designated
  // cells are read only without one.
  if (const QARSpecObject* spec = QARSpecObject::From(object.get()))
    if (const auto* result = dynamic_cast<const QARBody*>(spec->GetObject("Body"))) {
      for (const QARHandle<QARFace>& face : result->GetFaces()) faces.push_back(face.get());
      if (body) *body = result;
      return faces;
    }
  for (QARCell* cell : DesignatedCells(object.get())) {
    auto* face = dynamic_cast<QARFace*>(cell);
    if (!face) continue;
    faces.push_back(face);
    // The body reported is that of the first face found, while faces of other bodies still join
    // the list.
    if (body && !*body) *body = face->GetBody();
  }
  return faces;
}

bool IsSinglePlanarFaceBody(const QARISpecObject_var& object) {
  const QARBody* body = nullptr;
  const std::vector<QARFace*> faces = ObjectToOffsetFaces::Of(object, &body);
  // An object that designates one face of a larger body also gives a single face, so the body's
  // own faces and domains are counted as well.
  if (!body || faces.size() != 1 || body->GetFaces().size() != 1 || body->GetDomains().size() != 1) return false;
  return dynamic_cast<const QARPlane*>(faces.front()->GetSurface()) != nullptr;
}

namespace {

// The faces of object's body that face designates, by cell or by label.
QARListPtrQARFace DesignatedOn(const QARBody& body, const QARISpecObject_var& face) {
  QARListPtrQARFace faces;
  for (QARCell* cell : DesignatedCells(face.get())) {
    // A cell that is not in this body is looked up by its label, and a lookup that yields no face
    // is dropped by the cast below.
    if (!body.Contains(cell)) cell = body.FindCell(cell->GetLabel().c_str());
    if (auto* found = dynamic_cast<QARFace*>(cell)) faces.Append(found);
  }
  return faces;
}

}  // namespace

bool FaceResolvesOn(const QARISpecObject_var& face, const QARISpecObject_var& object) {
  const QARBody* body = nullptr;
  ObjectToOffsetFaces::Of(object, &body);
  const QARIMfBRep_var brep(face.get());
  if (!body || !brep) return false;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  // Every designated cell must be found: three cells with two matches do not resolve, and neither
  // does an empty list.
  return cells.Size() > 0 && DesignatedOn(*body, face).Size() == cells.Size();
}

namespace {

// Each face of object's body, as an access to its cell of object.
std::vector<QARIBRepAccess_var> AccessesOn(const QARISpecObject_var& object, const QARBody& body,
                                           const QARListPtrQARFace& faces) {
  std::vector<QARIBRepAccess_var> accesses;
  for (int i = 1; i <= faces.Size(); ++i)
    if (QARIBRepAccess_var access = QARBRepDecode(object->GetImpl(), faces[i], const_cast<QARBody*>(&body)))
      accesses.push_back(access);
  return accesses;
}

}  // namespace

std::vector<QARIBRepAccess_var> FacesDesignatedOn(const QARISpecObject_var& object, const QARISpecObject_var& face) {
  const QARBody* body = nullptr;
  ObjectToOffsetFaces::Of(object, &body);
  if (!body) return {};
  return AccessesOn(object, *body, DesignatedOn(*body, face));
}

std::vector<QARIBRepAccess_var> FacesReachedOn(const QARISpecObject_var& object, const QARISpecObject_var& face) {
  const QARBody* body = nullptr;
  ObjectToOffsetFaces::Of(object, &body);
  if (!body) return {};
  QARListPtrQARFace faces;
  body->GetPropagation(DesignatedOn(*body, face), faces);
  return AccessesOn(object, *body, faces);
}

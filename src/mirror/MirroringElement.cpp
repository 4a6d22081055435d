/*
 * Tells which picked values are planar and turns an agent's value into the spec object to mirror
 * about. SetElementTypes admits surfaces of other shapes too, so IsPlanar has to narrow the picks
 * before Of reads the value.
 */
#include "mirror/MirroringElement.h"

#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"

namespace mirroring_element {

namespace {

bool IsPlanarFace(QARBaseUnknown* element) {
  const QARIBRepAccess_var access(element);
  auto* face = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
  return face && dynamic_cast<QARPlane*>(face->GetSurface());
}

QARISpecObject_var Featurized(QARBaseUnknown* element, unsigned mode = MfNoDuplicateFeature) {
  const QARIFeaturize_var featurize(element);
  return featurize ? featurize->Featurize(mode) : QARISpecObject_var();
}

}  // namespace

bool IsPlanar(QARBaseUnknown* element) {
  if (!element) return false;
  if (QARHandle<QARPlane>(element) || IsPlanarFace(element)) return true;
  const QARIMfBRep_var brep(element);
  if (!brep) return false;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  // The geometry must be exactly one face: a feature with two faces is refused even when both are
  // planar.
  return cells.Size() == 1 && IsPlanarFace(cells[1].get());
}

void SetElementTypes(QARPathElementAgent* agent, bool withPlaneFeatures) {
  agent->SetElementType(QARPlane::ClassName());
  if (withPlaneFeatures) agent->AddElementType(QARIMfPlane::ClassName());
  agent->AddElementType(QARIRSur::ClassName());
}

QARISpecObject_var Of(QARPathElementAgent* agent, bool firstPlanarFace, unsigned faceMode) {
  QARBaseUnknown* value = agent ? agent->GetElementValue() : nullptr;
  if (!value) return nullptr;
  QARISpecObject_var spec(value);
  // A value that is no spec object, such as a face of a result, has to be featurized first.
  if (!spec) return Featurized(value, faceMode);
  if (!firstPlanarFace || QARHandle<QARPlane>(value)) return spec;
  if (const QARIMfGeometryAccess_var geometry{value}) {
    QARListValQARBaseUnknown_var faces;
    geometry->GetCellsFromKey("", 3, faces);
    for (int i = 1; i <= faces.Size(); ++i)
      if (IsPlanarFace(faces[i].get()))
        if (QARISpecObject_var face = Featurized(faces[i].get())) return face;
  }
  // A planar face that cannot be featurized is passed over for the next one; when none is left,
  // the feature itself is the answer.
  return spec;
}

}  // namespace mirroring_element

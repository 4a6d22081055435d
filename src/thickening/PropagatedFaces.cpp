/*
 * Works out which faces of a feature's input body belong to a face feature and colours them. The
 * face's elements are narrowed to cells of that body, widened by propagation for kind 1, and
 * turned back into accesses, which Colour takes.
 */
#include "thickening/PropagatedFaces.h"

#include "qar/features/shape.h"

std::vector<QARIBRepAccess_var> PropagatedFaces::Reach(const QARISpecObject_var& feature,
                                                       const QARISpecObject_var& face, int kind) {
  std::vector<QARIBRepAccess_var> reached;
  const QARIShapeInOutAccess_var inOut(feature.get());
  QARBody_var body = inOut ? inOut->GetInputBody() : nullptr;
  const QARIMfBRep_var brep(face.get());
  if (!body || !brep) return reached;
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  QARListPtrQARFace seeds;
  // Cells outside the input body are dropped here, because the propagation below runs in that
  // body.
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()})
      if (auto* cell = dynamic_cast<QARFace*>(access->GetCell()); cell && body->Contains(cell)) seeds.Append(cell);
  QARListPtrQARFace faces;
  if (kind == 1)
    body->GetPropagation(seeds, faces);
  else
    faces = seeds;
  // The accesses are made in the feature's own container; a face that yields none is left out.
  QARBaseUnknown_var container = feature->GetFeatContainer();
  for (int i = 1; i <= faces.Size(); ++i)
    if (QARIBRepAccess_var access = QARBRepDecode(container.get(), faces[i], body.get())) reached.push_back(access);
  return reached;
}

void PropagatedFaces::Colour(const std::vector<QARIBRepAccess_var>& faces, int mode, const FaceColour& colour) {
  for (const QARIBRepAccess_var& face : faces) ShowTemporaryColour(face.get(), mode == 1 ? &colour : nullptr);
}

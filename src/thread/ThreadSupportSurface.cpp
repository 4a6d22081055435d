// The surface under a face.
#include "thread/ThreadSupportSurface.h"

QARSurface* FirstSurfaceOf(QARBaseUnknown* element) {
  QARIRSur_var face(element);
  if (!face) {
    QARIMfBRep_var brep(element);
    if (!brep) return nullptr;
    QARListPtrQARIRSur surfaces;
    brep->GetBRepSurfaces(surfaces);
    // These lists count from 1. The handle is built before the loop releases the list's
    // references, or the face could be gone when it is used.
    if (surfaces.Size() > 0) face = QARIRSur_var(surfaces[1]);
    for (int i = 1; i <= surfaces.Size(); ++i) surfaces[i]->Release();
    if (!face) return nullptr;
  }
  QARListPtrQARFace faces;
  face->GetFaces(faces);
  // The surface is fetched while its face is still held; the pointer returned carries no reference
  // added here.
  QARSurface* surface = faces.Size() > 0 ? faces[1]->GetSurface() : nullptr;
  for (int i = 1; i <= faces.Size(); ++i) faces[i]->Release();
  return surface;
}

bool IsConicalSupport(const QARISpecObject_var& face) {
  // A null surface casts to null, so an element without a surface is not conical.
  return dynamic_cast<QARCone*>(FirstSurfaceOf(face.get())) != nullptr;
}

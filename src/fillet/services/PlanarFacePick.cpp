// Whether the face an agent picked is planar.
#include "fillet/services/PlanarFacePick.h"

#include "qar/agents.h"

// A null agent, or one that is not a path element agent, leaves face null and so answers false.
bool QARIsPlanarFacePick(QARDialogAgent* agent, QARListPtrQARFace& faces) {
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARIRSur_var face(picker ? picker->GetElementValue() : nullptr);
  if (!face || FAILED(face->GetFaces(faces))) return false;
  // Starts false for an empty list, so an element that yields no faces is not planar.
  bool planar = faces.Size() > 0;
  for (int i = 1; i <= faces.Size(); ++i) planar = planar && dynamic_cast<QARPlane*>(faces[i]->GetSurface());
  return planar;
}

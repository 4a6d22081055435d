/*
 * Looks for a restricted surface in the path before searching the list; rank starts at 0 and is
 * assigned inside the guard, so an interrupted search leaves it at 0.
 */
#include "thickening/PickedFaceInList.h"

#include "framework/commands/PickedElementPosition.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/path.h"

int FindPickedFaceInList(QARCommand*, QARPathElement* path, const QARListValQARISpecObject_var& faces,
                         const QARISpecObject_var&) {
  if (!path || !path->FindElement(QARIRSur::ClassId())) return 0;
  int rank = 0;
  QARXHContext::Guard([&] { rank = PickedElementPosition(faces, path, nullptr); });
  return rank;
}

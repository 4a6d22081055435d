// The profile rule of the sweep and stiffener widgets.
#include "framework/vid/QARPrtVidProfileContent.h"

#include "qar/brep.h"
#include "qar/sketch.h"

bool QARPrtVidProfileContent::Of(const QARISpecObject_var& profile, QARISpecObject_var& element,
                                 QARISpecObject_var& flagObject) {
  QARIPrtProfile_var elements(profile);
  if (!elements) return false;
  const int count = elements->GetElementCount();
  QARISpecObject_var first = count > 0 ? elements->GetElement(1) : QARISpecObject_var();
  // A single sketch gives that sketch and no flag; a single face gives the profile with the face
  // flagged; three elements give the profile with the first flagged. With a count of 0, first is
  // null and fails the solid test, so the element shown is null.
  if (count < 2 && !QARIMfBRep_var(first)) {
    element = first;
    flagObject = QARISpecObject_var();
  } else {
    element = profile;
    flagObject = first;
  }
  return true;
}

// The sketches of a profile, gathered for the edit-component extensions.
#include "framework/sketchbased/ProfileSketchComponents.h"

#include "qar/sketch.h"

QARListValQARBaseUnknown_var* NewProfileSketchList(const QARISpecObject_var& profile) {
  auto* components = new QARListValQARBaseUnknown_var;
  QARIPrtProfile_var access(profile);
  // The list is made before this test, so a null or non-profile object still gives the caller an
  // empty list to delete and never a null pointer.
  if (!access) return components;
  for (int index = 1; index <= access->GetElementCount(); ++index)
    if (QARISketch_var sketch(access->GetElement(index)); sketch)
      components->Append(QARBaseUnknown_var(access->GetElement(index).get()));
  return components;
}

// The visible feature of a feature: the nearest shape feature from it up the feature tree.
#include "qar/features/procedural.h"
#include "qar/features/shape.h"

QARISpecObject_var QARMfProceduralServices::GetVisibleFeature(const QARISpecObject_var& feature, int mode) {
  if (mode != 1) return nullptr;
  for (QARISpecObject_var current = feature; current; current = current->GetFather())
    if (QARIShapeInOutAccess_var(current.get())) return current;
  return nullptr;
}

// What a command reads of the geometry a feature or a featurized element stands for: the cells of
// the model an element (a face, an edge) designates, whether a feature is a solid or a volume and the shape
// a feature is built on.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/shape.h"

// In order, none for an element without a B-rep; no reference is added: the bodies hold them.
inline std::vector<QARCell*> DesignatedCells(QARBaseUnknown* element) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (const QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell())
      cells.push_back(access->GetCell());
  return cells;
}

// Whether the feature is a solid.
inline bool FeatureIsSolid(QARBaseUnknown* feature) {
  const QARIMf3DBehavior_var behavior(feature);
  return behavior && behavior->IsASolid() == S_OK;
}

// Whether the feature is a volume (not a solid, not a surface).
inline bool FeatureIsVolume(QARBaseUnknown* feature) {
  const QARIMf3DBehavior2_var behavior(feature);
  return behavior && SUCCEEDED(behavior->IsAVolume());
}

// The shape the feature takes as its input; null for a feature without one.
inline QARISpecObject_var InputShapeOf(QARBaseUnknown* feature) {
  const QARIShapeInOutAccess_var inOut(feature);
  return inOut ? inOut->GetInputShape() : QARISpecObject_var();
}

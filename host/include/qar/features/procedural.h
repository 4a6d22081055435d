// Procedural services of the feature model: the feature the user sees in the tree for a feature
// that may be held inside another one.
#pragma once

#include "qar/features/spec.h"

class QARMfProceduralServices {
 public:
  // Mode 1, the only one the host defines: the feature itself when it is a shape feature
  // (QARIShapeInOutAccess), else its nearest father that is; null when there is none.
  static QARISpecObject_var GetVisibleFeature(const QARISpecObject_var& feature, int mode);
};

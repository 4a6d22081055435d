// A sketch-based feature's limit by number.
#include "framework/sketchbased/FeatureLimit.h"

QARISpecObject_var LimitOf(QARISketchBasedFeature* feature, int limit) {
  if (!feature) return nullptr;
  return limit == 1 ? feature->GetFirstLimit() : feature->GetSecondLimit();
}

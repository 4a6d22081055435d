/*
 * Turns a pick into a feature-level element by finding the surface on its path and featurizing
 * that against the feature's input shape, not its result.
 */
#include "framework/commands/PickFeaturization.h"

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/path.h"

QARISpecObject_var FeaturizePickOnInput(const QARISpecObject_var& feature, QARPathElement* path) {
  auto surface = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
  if (!surface) return nullptr;
  QARISpecObject_var featurized;
  QARXHContext::Guard([&] {
    const QARIShapeInOutAccess_var inOut(feature.get());
    if (QARIFeaturize_var featurize{surface.get()})
      featurized = featurize->FeaturizeR(inOut ? inOut->GetInputShape() : nullptr);
  });
  // Still null if the surface cannot be featurized or the guarded call fails.
  return featurized;
}

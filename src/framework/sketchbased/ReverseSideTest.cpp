// The reverse-side test of the side arrows.
#include "framework/sketchbased/ReverseSideTest.h"

#include "framework/sketchbased/UnitDirection.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

// Reads a body's polarity through the feature's mechanical interface, and orients an arrow by
// comparing two side values.
bool IsInAddPolarityBody(QARBaseUnknown* feature) {
  QARIMechanicalFeature_var mechanical(feature);
  if (!mechanical) return false;
  QARIShapeFeatureProperties_var body(mechanical->GetOwningTool());
  return body && body->GetPolarity() == PrtAdd;
}

QARMathDirection SideArrowDirection(const QARMathVector& direction, int computedSide, int featureSide) {
  // Equal sides keep the given vector; otherwise it is negated first, then passed to
  // UnitDirection.
  return computedSide == featureSide ? QARMathDirection(direction) : UnitDirection(-direction);
}

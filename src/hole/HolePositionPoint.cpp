// The positioning sketch of a hole and its position point.
#include "hole/HolePositionPoint.h"

#include "qar/features/spec.h"

// Goes from a hole to its positioning sketch, then to the first 2D point directly under that
// sketch, with null passed along at each step.
QARISketch_var HolePositioningSketch(QARINewHole* hole) {
  QARIPrtHole_var modeled(hole);
  return QARISketch_var(modeled ? modeled->GetPositioningSketch() : QARISpecObject_var());
}

QARI2DPoint_var HolePositionPoint(QARINewHole* hole) {
  QARIDescendants_var children(HolePositioningSketch(hole));
  if (!children) return QARI2DPoint_var();
  QARListValQARISpecObject_var points;
  children->GetDirectChildren("QARI2DPoint", points);
  // The list counts from 1, so points[1] is the first point.
  return QARI2DPoint_var(points.Size() > 0 ? points[1] : QARISpecObject_var());
}

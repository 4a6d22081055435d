// The names of an edge fillet's radius parameters after what they measure.
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"

void QARRenameFilletRadiusParms(const QARISpecObject_var& fillet, int chordal) {
  QARIEdgeFillet_var edge(fillet.get());
  if (!edge) return;
  QARRenameRadiusOrChordalParm(edge->GetRadiusParameter(), chordal);
  const int points = edge->GetVariationPoints().Size();
  for (int i = 1; i <= points; ++i) QARRenameRadiusOrChordalParm(edge->GetPointValueParameter(i), chordal);
}

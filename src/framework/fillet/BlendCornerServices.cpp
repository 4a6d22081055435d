// The setbacks of the blends of edge fillets and chamfers.
#include "framework/fillet/BlendCornerServices.h"

#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

namespace {

// Appends the setbacks of blends 1 to count, as setbacksOf gives those of one blend.
template <class SetBacksOf>
void AppendSetBacks(int count, QARListValQARISpecObject_var& corners, SetBacksOf setbacksOf) {
  // Blends are numbered from 1, so a count of 0 leaves the list as it was.
  for (int i = 1; i <= count; ++i) {
    // Declared inside the loop so that each blend starts from an empty list and no setback of an
    // earlier blend can be appended twice.
    QARListValQARISpecObject_var setbacks;
    int kind = 0;  // not read
    setbacksOf(i, setbacks, kind);
    corners.Append(setbacks);
  }
}

}  // namespace

void CollectChamferBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners) {
  // Emptied before the type test, so a feature of another type gives an empty list and not the
  // previous result.
  corners.RemoveAll();
  QARIPrtChamfer_var chamfer(feature);
  if (!chamfer) return;
  AppendSetBacks(chamfer->GetBlendCount(), corners, [&](int i, QARListValQARISpecObject_var& setbacks, int& kind) {
    chamfer->GetSetBacks(i, setbacks, kind);
  });
}

void CollectEdgeFilletBlendCorners(QARISpecObject_var& feature, QARListValQARISpecObject_var& corners) {
  corners.RemoveAll();
  QARIEdgeFillet_var fillet(feature);
  QARIPrtEdgeFillet_var prt(feature);
  // The blend count comes from one interface and the setbacks from the other, so both are needed.
  if (!fillet || !prt) return;
  AppendSetBacks(fillet->GetBlendCount(), corners, [&](int i, QARListValQARISpecObject_var& setbacks, int& kind) {
    prt->GetSetBacks(i, setbacks, kind);
  });
}

void CollectBlendCorners(QARISpecObject_var& feature, QARListValQARIQvoParm_var& parameters) {
  parameters.RemoveAll();
  QARListValQARISpecObject_var corners;
  if (QARIPrtEdgeFillet_var(feature))
    CollectEdgeFilletBlendCorners(feature, corners);
  else
    CollectChamferBlendCorners(feature, corners);
  for (int i = 1; i <= corners.Size(); ++i) {
    QARISpecObject_var point;
    QARIQvoParm_var distance;
    if (QARIPrtSetBack_var setback = QARIPrtSetBack_var(corners[i])) setback->GetSetBack(point, distance);
    // Appended even when the object is no setback, with a null distance, so that parameters[i]
    // keeps matching corners[i]: three corners give three entries.
    parameters.Append(distance);
  }
}

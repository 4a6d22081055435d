// The setback handle's click and its place on the setback's edge.
#include "fillet/handles/QARPrtSetbackPointManipulator.h"

#include "notifications/QARPrtSetbackPointManipulatorNotification.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"

void QARPrtSetbackPointManipulator::ActivateCB(QARCommand*, QARNotification*, void*) {
  RefreshRep();
  if (GetMode() != 1) return;
  SendAndDelete(new QARPrtSetbackPointManipulatorNotification(this));
  RemoveFromHSO();
}

bool QARPrtSetbackPointManipulator::UpdateFromParm() {
  // A setback whose point cannot be found or placed puts the handle at the origin; the answer
  // tells the caller to keep it hidden there.
  QARMathPoint at(0, 0, 0);
  const QARISpecObject_var element = GetElement();
  const QARISpecObject_var blend = element ? element->GetFather() : nullptr;
  const QARIPrtEdgeFillet_var fillet(blend ? blend->GetFather() : nullptr);
  const QARIMfPointOnEdge_var point = fillet ? fillet->GetSetBackPointOnEdge(element) : nullptr;
  bool placed = false;
  if (point) {
    try {
      placed = SUCCEEDED(point->Evaluate(at));
    } catch (QARError* error) {
      error->Flush();
    }
  }
  if (!placed) at = QARMathPoint(0, 0, 0);
  SetPosition(at);
  return placed;
}

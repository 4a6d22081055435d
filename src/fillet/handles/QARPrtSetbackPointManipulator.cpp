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
  const QARISpecObject_var element = GetElement();
  const QARISpecObject_var blend = element ? element->GetFather() : nullptr;
  const QARIPrtEdgeFillet_var fillet(blend ? blend->GetFather() : nullptr);
  const QARIMfPointOnEdge_var point = fillet ? fillet->GetSetBackPointOnEdge(element) : nullptr;
  if (!point) return false;
  QARMathPoint at;
  try {
    if (FAILED(point->Evaluate(at))) return false;
  } catch (QARError* error) {
    error->Flush();
    return false;
  }
  SetPosition(at);
  return true;
}

// The limiting point handle's click.
#include "framework/fillet/QARPrtLimitingPointManipulator.h"

#include "notifications/QARPrtNotifications.h"

QARPrtLimitingPointManipulator::~QARPrtLimitingPointManipulator() { owners_ = nullptr; }

void QARPrtLimitingPointManipulator::ActivateCB(QARCommand*, QARNotification*, void*) {
  RefreshRep();
  if (GetMode() != 1) return;
  RemoveFromHSO();
  SetVisibility(0, 0);
  if (QARIPrtFillet_var fillet = QARIPrtFillet_var(GetFillet())) fillet->RemoveLimitingPoint(element_);
  if (owners_) {
    if (const int position = owners_->Locate(this)) owners_->RemovePosition(position);
  }
  RequestDelayedDestruction();
  SendAndDelete(new QARPrtLimitingPointManipulatorNotification(this));
}

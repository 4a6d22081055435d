// The limiting point handle's click.
#include "fillet/handles/QARPrtLimitingPointManipulator.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "notifications/QARPrtNotifications.h"

QARPrtLimitingPointManipulator::~QARPrtLimitingPointManipulator() = default;

bool QARPrtLimitingPointManipulator::LimitsWithThePoint(const QARIFillet_var& fillet) const {
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  for (int i = 1; i <= limits.Size(); ++i)
    if (QARIPrtLimitingElement_var limit{limits[i].get()};
        limit && QARSpecObject::From(limit->GetElement().get()) == QARSpecObject::From(GetElement().get()))
      return true;
  return false;
}

void QARPrtLimitingPointManipulator::ActivateCB(QARCommand*, QARNotification*, void*) {
  RefreshRep();
  if (GetMode() != 1) return;
  RemoveFromHSO();
  SetVisibility(0, 0);
  if (QARIPrtFillet_var fillet = QARIPrtFillet_var(GetFillet())) {
    // The limiting element that designates the point goes with it; the journal says so, so that a
    // replay does not keep it.
    if (LimitsWithThePoint(GetFillet()))
      QARPrtModifyBaseFilletCommand::JournalLimiting(GetFillet().get(), "WithdrawLimitingElement", GetElement());
    fillet->RemoveLimitingPoint(GetElement());
  }
  LeaveOwnerList();
  RequestDelayedDestruction();
  SendAndDelete(new QARPrtLimitingPointManipulatorNotification(this));
}

// The variation point handle's click and its withdrawal from the fillet.
#include "fillet/handles/QARPrtVarFilletPoint.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "qar/automation.h"
#include "qar/features/draftfillet.h"

void QARPrtVarFilletPoint::ActivateCB(QARCommand*, QARNotification*, void*) {
  RefreshRep();
  if (GetMode() != 1) return;
  // The point leaves first: the command that hears the click refreshes from the fillet without it.
  // The handle's destruction is delayed, so it may still send.
  WithdrawFromFillet();
  SendAndDelete(new QARPrtPointManipulatorNotification(this));
}

void QARPrtVarFilletPoint::WithdrawFromFillet() {
  RemoveFromHSO();
  if (const QARIEdgeFillet_var fillet(GetFillet()); fillet) {
    const QARISpecObject_var element = GetElement();
    fillet->WithdrawVariationPoint(element);
    // A constant radius holds points too (a sharp face left them) and is named by its own kind;
    // the points of several values are the replay's own, as the switch to them makes them.
    const OrvekVarRadEdgeFillet_var variable(fillet);
    const OrvekConstRadEdgeFillet_var constant =
        variable || fillet->GetRadiusType() != 0 ? OrvekConstRadEdgeFillet_var() : OrvekConstRadEdgeFillet_var(fillet);
    QARBaseUnknown* receiver = variable ? static_cast<QARBaseUnknown*>(variable.get()) : constant.get();
    if (const QARICallTrac2_var item = receiver ? ActiveJournalItem() : QARICallTrac2_var()) {
      WriteFeatureEntry(
          item.get(), "WithdrawImposedVertex",
          variable ? OrvekVarRadEdgeFillet::ClassName() : OrvekConstRadEdgeFillet::ClassName(), receiver,
          [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1); });
    }
    SetVisibility(0, 0);
  }
  RemoveParameterCallback();
  LeaveOwnerList();
  RequestDelayedDestruction();
}

// The handle on a variable-angle draft point.
#include "draft/handles/QARPrtDraftParmActivator.h"

#include <algorithm>

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "qar/features/events.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftParmActivator, QARPrtFilletPointManipulator, TypeOfClass_Implementation, "QARNull")

QARPrtDraftParmActivator::~QARPrtDraftParmActivator() { list_ = nullptr; }

void QARPrtDraftParmActivator::ActivateCB(QARCommand*, QARNotification*, void*) {
  Refresh();
  // Only state 1 goes on to remove the point; in any other state the click ends with the refresh.
  if (GetState() != 1) return;
  // Sent before the removal because it carries this handle, which RemovePoint detaches and gives
  // up.
  SendAndDelete(new QARPrtPointManipulatorNotification(this));
  RemovePoint();
}

void QARPrtDraftParmActivator::Detach() {
  SetVisibility(0, 0);
  if (QARIParmEvents_var events{parameter_}; events && events->GetDispatcher() && callbackId_ != 0)
    events->GetDispatcher()->RemoveCallback(callbackId_);
  // Zero means no callback, so a second Detach removes nothing.
  callbackId_ = 0;
}

void QARPrtDraftParmActivator::RemovePoint() {
  if (!draft_ || !parameter_) return;
  RemoveFromHSO();
  QARListValQARISpecObject_var points;
  points.Append(point_);
  if (QARIPrtDraft_var sides{draft_}) sides->RemoveVariablePoints(points);
  Detach();
  // The shared list must drop its pointer before the handle goes.
  if (list_) list_->erase(std::remove(list_->begin(), list_->end(), this), list_->end());
  list_ = nullptr;
  // Destruction is delayed because ActivateCB is still running on this object.
  RequestDelayedDestruction();
}

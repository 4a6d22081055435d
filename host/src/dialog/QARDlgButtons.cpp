// Push, check and radio buttons: their state and the user's clicks, which send their notification.
// A state set from code with notification raises it only when the state changes; a check raises
// it before the setter returns.
#include "qar/dialog.h"

QAR_IMPLEMENT_CLASS(QARDlgPushButton, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgCheckButton, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgRadioButton, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

bool QARDlgPushButton::Push() {
  if (!IsUserActionAllowed()) return false;
  Notify(new QARDlgPushBActivateNotification);
  return true;
}

void QARDlgCheckButton::SetState(int state, int notify) {
  if (state == state_) return;
  state_ = state;
  // Synchronous: what the caller does next reaches the command after the check's change.
  if (notify == 1) NotifyNow(new QARDlgChkBModifyNotification);
}

bool QARDlgCheckButton::Click() {
  if (!IsUserActionAllowed()) return false;
  SetState(state_ == QARDlgCheck ? QARDlgUncheck : QARDlgCheck, 1);
  return true;
}

void QARDlgRadioButton::SetState(int state, int notify) {
  // Checked already: the others of the group are unchecked already.
  if (state == state_) return;
  state_ = state;
  if (state == QARDlgCheck && GetDialogParent())
    for (QARDialog* sibling : GetDialogParent()->GetDialogChildren())
      if (auto* radio = dynamic_cast<QARDlgRadioButton*>(sibling); radio && radio != this)
        radio->state_ = QARDlgUncheck;
  if (notify == 1) Notify(new QARDlgRadBModifyNotification);
}

bool QARDlgRadioButton::Click() {
  if (!IsUserActionAllowed() || state_ == QARDlgCheck) return false;
  SetState(QARDlgCheck, 1);
  return true;
}

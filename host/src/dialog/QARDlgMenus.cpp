// Contextual menus and their items: the user's choice of an item and the notifications it sends.
#include "qar/dlgmenus.h"

// Carries a user's choice from the menu, which finds the item by name, to the item, which changes
// its state and sends its own notification. Opening and closing only record the cell and the open
// flag and notify; choosing does not look at that flag. Menu and item each check that user actions
// are allowed, so a refusing item stops a choice its menu lets through.
QAR_IMPLEMENT_CLASS(QARDlgContextualMenu, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgPushItem, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgRadioItem, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgCheckItem, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgChkItemModifyNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgMenuIActivateNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgRadItemModifyNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgMenuVisibilityNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

bool QARDlgContextualMenu::Choose(const char* name) {
  if (!IsUserActionAllowed()) return false;
  for (QARDialog* item : GetDialogChildren()) {
    // Only direct children count; one with the right name that is no item is passed over and the
    // search goes on.
    if (QARString(item->GetName()) != name) continue;
    if (auto* push = dynamic_cast<QARDlgPushItem*>(item)) return push->Choose();
    if (auto* radio = dynamic_cast<QARDlgRadioItem*>(item)) return radio->Choose();
    if (auto* check = dynamic_cast<QARDlgCheckItem*>(item)) return check->Choose();
  }
  return false;
}

// Null also when the window found under that name is no contextual menu.
QARDlgContextualMenu* QARDlgContextualMenu::Of(const QARDialog* control, const char* name) {
  return control && name ? dynamic_cast<QARDlgContextualMenu*>(control->FindDialog(name)) : nullptr;
}

bool QARDlgContextualMenu::Open(int line) { return OpenOnCell(line, 0); }

bool QARDlgContextualMenu::OpenOnCell(int line, int column) {
  if (!IsUserActionAllowed()) return false;
  open_ = true;
  line_ = line;
  column_ = line >= 0 ? column : -1;
  Notify(new QARDlgMenuVisibilityNotification);
  return true;
}

void QARDlgContextualMenu::Close() {
  // Closing twice notifies once, whereas opening an open menu again notifies again, since its cell
  // may differ.
  if (!open_) return;
  open_ = false;
  Notify(new QARDlgMenuVisibilityNotification);
}

bool QARDlgPushItem::Choose() {
  if (!IsUserActionAllowed()) return false;
  Notify(new QARDlgMenuIActivateNotification);
  return true;
}

void QARDlgRadioItem::Change(int state) {
  state_ = state;
  Notify(new QARDlgRadItemModifyNotification);
}

bool QARDlgRadioItem::Choose() {
  if (!IsUserActionAllowed()) return false;
  // Choosing the checked item succeeds without a notification.
  if (state_ == QARDlgCheck) return true;
  // The checked siblings are unchecked first, so the notification of the old item is sent before
  // that of the new one.
  if (QARDialog* menu = GetDialogParent())
    for (QARDialog* sibling : menu->GetDialogChildren())
      if (auto* radio = dynamic_cast<QARDlgRadioItem*>(sibling); radio && radio != this && radio->state_ == QARDlgCheck)
        radio->Change(QARDlgUncheck);
  Change(QARDlgCheck);
  return true;
}

bool QARDlgCheckItem::Choose() {
  if (!IsUserActionAllowed()) return false;
  state_ = state_ == QARDlgCheck ? QARDlgUncheck : QARDlgCheck;
  Notify(new QARDlgChkItemModifyNotification);
  return true;
}

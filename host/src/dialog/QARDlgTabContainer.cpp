// Tab containers and their pages, and labels.
#include "qar/dialog.h"

QAR_IMPLEMENT_CLASS(QARDlgTabContainer, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgTabPage, QARDlgWindow, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgLabel, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgSeparator, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

bool QARDlgTabContainer::IsPage(const QARDlgTabPage* page) const {
  for (QARDialog* child : GetDialogChildren())
    if (child == page) return true;
  return false;
}

void QARDlgTabContainer::SetSelectedPage(QARDlgTabPage* page, int notify) {
  if (!page || !IsPage(page) || page == GetSelectedPage()) return;
  selected_ = page;
  if (notify == 1) Notify(new QARDlgTabSelectNotification);
}

QARDlgTabPage* QARDlgTabContainer::GetSelectedPage() const {
  if (selected_ && IsPage(selected_)) return selected_;
  for (QARDialog* child : GetDialogChildren())
    if (auto* page = dynamic_cast<QARDlgTabPage*>(child)) return page;
  return nullptr;
}

// The user's click on a tab is sent also when its page was selected already; an insensitive page
// takes no click.
bool QARDlgTabContainer::SelectPage(QARDlgTabPage* page) {
  if (!IsUserActionAllowed() || !page || !IsPage(page) || page->GetSensitivity() == QARDlgDisable) return false;
  selected_ = page;
  Notify(new QARDlgTabSelectNotification);
  return true;
}

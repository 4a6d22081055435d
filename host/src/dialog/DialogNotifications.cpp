// The notifications that the toolkit's controls and dialog boxes send, from one table.
#include "qar/dialog.h"

#define QAR_DIALOG_IMPLEMENT_NOTIFICATION(Class) \
  QAR_IMPLEMENT_CLASS(Class, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_DIALOG_NOTIFICATIONS(QAR_DIALOG_IMPLEMENT_NOTIFICATION)

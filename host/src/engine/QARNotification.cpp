// Host notification base: its meta-class.
#include "qar/notification.h"

QAR_IMPLEMENT_CLASS(QARNotification, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

// The engine's the notification Activate receives (first start or resumed): its meta-class.
#include "qar/engine.h"

QAR_IMPLEMENT_CLASS(QARStateActivateNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

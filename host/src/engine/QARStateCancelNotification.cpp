// The engine's the notification Cancel receives (interrupted, cancelled or completed): its meta-class.
#include "qar/engine.h"

QAR_IMPLEMENT_CLASS(QARStateCancelNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

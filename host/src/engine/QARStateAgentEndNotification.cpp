// The engine's the notification an owner receives when a command run in its state ends: its meta-class.
#include "qar/engine.h"

QAR_IMPLEMENT_CLASS(QARStateAgentEndNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

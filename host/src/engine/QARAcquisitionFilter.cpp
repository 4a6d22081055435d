// Acquisition filters: their meta-class (a filter is a method of the command that made it).
#include "qar/agents.h"

QAR_IMPLEMENT_CLASS(QARAcquisitionFilter, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

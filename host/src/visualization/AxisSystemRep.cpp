// The representation of an axis system.
#include "qar/axissystemrep.h"

QAR_IMPLEMENT_CLASS(QAR3DAxisSystemRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")

// The slot creation command's meta-class.
#include "sweep/QARPrtSlotCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSlotCmd, QARPrtSweepCmd, TypeOfClass_Implementation, "QARNull")

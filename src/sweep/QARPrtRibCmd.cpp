// The rib creation command's meta-class.
#include "sweep/QARPrtRibCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRibCmd, QARPrtSweepCmd, TypeOfClass_Implementation, "QARNull")

// The interactive rib creation's resources.
#include "sweep/QARPrtCreateRibCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRibCmd, QARPrtRibCmd, TypeOfClass_Implementation, "QARNull")

const char* QARPrtCreateRibCmd::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateRibCmd" : QARPrtRibCmd::GetResourceFilename(level - 1);
}

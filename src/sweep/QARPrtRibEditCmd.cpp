// The rib edit command: the rib and slot definition command on the existing rib.
#include "sweep/QARPrtRibEditCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "sweep/QARPrtSweepModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRibEditCmd, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtRibEditCmd::QARPrtRibEditCmd(QARISpecObject_var feature)
    : QARPrtOwningEditCom(feature, new QARPrtSweepModifyCmd(0, QARPrtSweepModifyCmd::kRib, feature)) {}

const char* QARPrtRibEditCmd::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtRibEditCmd" : QARPrtOwningEditCom::GetResourceFilename(level - 1);
}

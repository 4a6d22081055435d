// The slot edit command: the rib and slot definition command on the existing slot.
#include "sweep/QARPrtSlotEditCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "sweep/QARPrtSweepModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSlotEditCmd, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtSlotEditCmd::QARPrtSlotEditCmd(QARISpecObject_var feature)
    : QARPrtOwningEditCom(feature, new QARPrtSweepModifyCmd(0, QARPrtSweepModifyCmd::kSlot, feature)) {}

const char* QARPrtSlotEditCmd::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtSlotEditCmd" : QARPrtOwningEditCom::GetResourceFilename(level - 1);
}

// The stiffener edit command: the stiffener definition command on the existing stiffener.
#include "stiffener/QARPrtStiffenerEditCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStiffenerEditCmd, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtStiffenerEditCmd::QARPrtStiffenerEditCmd(QARISpecObject_var feature)
    : QARPrtOwningEditCom(feature, new QARPrtStiffenerModifyCmd(feature, 0)) {}

const char* QARPrtStiffenerEditCmd::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtStiffenerEditCmd" : "";
}

// The groove edit command: the groove's definition command on the existing feature.
#include "revol/QARPrtEditGrooveCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "revol/QARPrtModifyRevolCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditGrooveCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditGrooveCom::QARPrtEditGrooveCom(QARISpecObject_var feature)
    : QARPrtEditCom(feature, new QARPrtModifyRevolCom(0, QARPrtModifyRevolCom::kGroove, feature)) {}

const char* QARPrtEditGrooveCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtEditGrooveCom" : "";
}

// The shaft edit command: the shaft's definition command on the existing feature.
#include "revol/QARPrtEditShaftCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "revol/QARPrtModifyRevolCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditShaftCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditShaftCom::QARPrtEditShaftCom(QARISpecObject_var feature)
    : QARPrtEditCom(feature, new QARPrtModifyRevolCom(0, QARPrtModifyRevolCom::kShaft, feature)) {}

const char* QARPrtEditShaftCom::GetResourceFilename(int level) const { return level == 0 ? "QARPrtEditShaftCom" : ""; }

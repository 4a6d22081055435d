// The solid combine edit command: the definition command on the existing solid combine.
#include "solidcombine/QARPrtSolidCombineEditCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSolidCombineEditCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtSolidCombineEditCom::QARPrtSolidCombineEditCom(QARISpecObject_var feature)
    : QARPrtOwningEditCom(feature, new QARPrtModifySolidCombineCom(0, feature)) {}

const char* QARPrtSolidCombineEditCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtSolidCombineEditCom" : "";
}

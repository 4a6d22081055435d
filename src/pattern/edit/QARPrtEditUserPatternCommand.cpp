// The edit command of an existing pattern of late type "UserPattern".
#include "pattern/edit/QARPrtEditUserPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditUserPatternCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditUserPatternCommand::QARPrtEditUserPatternCommand(QARISpecObject_var pattern)
    : PatternEditCommand(pattern, "UserPattern") {}

const char* QARPrtEditUserPatternCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditUserPatternCommand" : QARDialogAgent::GetResourceFilename(level - 1);
}

// The edit command of an existing pattern of late type "CircPattern".
#include "pattern/edit/QARPrtEditCircPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditCircPatternCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditCircPatternCommand::QARPrtEditCircPatternCommand(QARISpecObject_var pattern)
    : PatternEditCommand(pattern, "CircPattern") {}

const char* QARPrtEditCircPatternCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditCircPatternCommand" : QARDialogAgent::GetResourceFilename(level - 1);
}

// The edit command of an existing pattern of late type "RectPattern".
#include "pattern/edit/QARPrtEditRectPatternCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditRectPatternCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtEditRectPatternCommand::QARPrtEditRectPatternCommand(QARISpecObject_var pattern)
    : PatternEditCommand(pattern, "RectPattern") {}

const char* QARPrtEditRectPatternCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditRectPatternCommand" : QARDialogAgent::GetResourceFilename(level - 1);
}

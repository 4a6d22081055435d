#include "scaling/QARPrtEditScalingCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "scaling/QARPrtModifyScalingCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditScalingCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyScalingCommand* DefinitionOf(const QARISpecObject_var& scaling) {
  auto* definition = new QARPrtModifyScalingCommand(0);
  definition->SetScaling(scaling);
  definition->HighLightSpec();
  return definition;
}

}  // namespace

QARPrtEditScalingCommand::QARPrtEditScalingCommand(const QARISpecObject_var& scaling)
    : QARPrtEditCom(scaling, DefinitionOf(scaling)) {}

QARStatusChangeRC QARPrtEditScalingCommand::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

const char* QARPrtEditScalingCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditScalingCommand" : QARDialogAgent::GetResourceFilename(level - 1);
}

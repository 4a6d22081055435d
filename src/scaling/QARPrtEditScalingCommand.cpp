/*
 * Runs the scaling definition command on a scaling that already exists. The public constructor
 * makes that command with flag 0 and delegates to the private one, so that a single pointer serves
 * both the base and the set-up done here. Cancel empties the highlight before the base ends the
 * edition.
 */
#include "scaling/QARPrtEditScalingCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "scaling/QARPrtModifyScalingCommand.h"
#include "scaling/ScalingReference.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtEditScalingCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtEditScalingCommand::QARPrtEditScalingCommand(const QARISpecObject_var& scaling)
    : QARPrtEditScalingCommand(scaling, new QARPrtModifyScalingCommand(0)) {}

// The base starts the edition from a clean selection: the highlight of the reference comes after.
QARPrtEditScalingCommand::QARPrtEditScalingCommand(const QARISpecObject_var& scaling,
                                                   QARPrtModifyScalingCommand* definition)
    : QARPrtEditCom(scaling, definition) {
  // The scaling must be set before the highlight: HighLightSpec reads the reference from it and
  // would report a missing reference otherwise.
  definition->SetScaling(scaling);
  definition->HighLightSpec();
}

QARStatusChangeRC QARPrtEditScalingCommand::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

QARStatusChangeRC QARPrtEditScalingCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  ForgetReferenceHighlight();
  return QARPrtEditCom::Cancel(cmd, notification);
}

const char* QARPrtEditScalingCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditScalingCommand" : QARDialogAgent::GetResourceFilename(level - 1);
}

// The run-command extension of profiles.
#include "profile/QARPrtGoToProfileDefRunCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "profile/QARPrtModifyProfileCom.h"

// Answers a request to run with a new profile definition command on the given feature, and a
// request to create with null; the tie class forwards both calls to the extension.
QAR_PRT_IMPLEMENT_CLASS(QARPrtGoToProfileDefRunCmd, QARBaseUnknown, TypeOfClass_DataExtension, QARProfileType)
QAR_PRT_IMPLEMENT_CLASS(TIEQARIZVNRunCommandQARPrtGoToProfileDefRunCmd, QARIZVNRunCommand, TypeOfClass_Tie, "QARNull")

QARCommand* QARPrtGoToProfileDefRunCmd::CreateCommand(QARZVNUIStateCmdInfo*, void*, void*, QARCommandMode) {
  return nullptr;
}

QARCommand* QARPrtGoToProfileDefRunCmd::RunCommand(QARBaseUnknown_var& feature, void*, void*, QARCommandMode mode) {
  // The feature must convert to a spec object: the constructor dereferences it at once and raises
  // the null-handle error otherwise.
  return new QARPrtModifyProfileCom(1, QARISpecObject_var(feature), mode);
}

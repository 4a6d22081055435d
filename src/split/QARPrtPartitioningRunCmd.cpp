/*
 * Starts the split definition command on a split: the one handed to RunCommand, or the object this
 * extension sits on when that handle is null. Anything that is not a split gives null.
 */
#include "split/QARPrtPartitioningRunCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "split/QARPrtModifySplitCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPartitioningRunCmd, QARIZVNRunCommand, TypeOfClass_CacheExtension, "Split")

QARCommand* QARPrtPartitioningRunCmd::CreateCommand(QARZVNUIStateCmdInfo*, void*, void*, QARCommandMode) {
  return nullptr;
}

QARCommand* QARPrtPartitioningRunCmd::RunCommand(QARBaseUnknown_var& feature, void*, void*, QARCommandMode) {
  const QARISplit_var split(feature ? feature.get() : GetImpl());
  if (!split) return nullptr;
  return new QARPrtModifySplitCom(split, QARCommandModeShared, 1);
}

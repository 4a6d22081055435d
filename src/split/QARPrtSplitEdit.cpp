/*
 * Opens the split definition command on the edited split in exclusive mode, where the run command
 * opens it in shared mode.
 */
#include "split/QARPrtSplitEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "split/QARPrtModifySplitCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSplitEdit, QARExtIEdit, TypeOfClass_DataExtension, "Split")

QARCommand* QARPrtSplitEdit::Activate(QARPathElement*) {
  const QARISplit_var split(GetImpl());
  if (!split) return nullptr;
  return new QARPrtModifySplitCom(split, QARCommandModeExclusive, 1);
}

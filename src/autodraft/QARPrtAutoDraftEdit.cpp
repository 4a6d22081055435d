// The automatic draft's edit extension.
#include "autodraft/QARPrtAutoDraftEdit.h"

#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoDraftEdit, QARExtIEdit, TypeOfClass_DataExtension, "AutoDraft")

QARCommand* QARPrtAutoDraftEdit::Activate(QARPathElement*) {
  const QARIPrtAutoDraft_var draft(GetImpl());
  // An object that does not give the draft interface yields no command; otherwise each activation
  // makes a new one.
  return draft ? new QARPrtModifyAutoDraftCommand(draft.get()) : nullptr;
}

// The automatic fillet's edit extension.
#include "autofillet/QARPrtAutoFilletEdit.h"

#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Opens the definition command for the extended automatic fillet, passing the feature's context
// type on as the mode. An object without the automatic fillet interface gets mode -1 and so no
// command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtAutoFilletEdit, QARExtIEdit, TypeOfClass_DataExtension, "AutoFillet")

QARCommand* QARPrtAutoFilletEdit::Activate(QARPathElement*) {
  const QARIPrtAutoFillet_var autoFillet(GetImpl());
  const int mode = autoFillet ? autoFillet->GetContextType() : -1;
  if (mode != 0 && mode != 1) return nullptr;
  return new QARPrtModifyAutoFilletCommand(autoFillet.get(), mode);
}

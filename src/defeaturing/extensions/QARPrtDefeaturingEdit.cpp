/*
 * Opens a defeaturing for editing: activation returns a new definition command on the extended
 * feature, and the path argument is not used.
 */
#include "defeaturing/extensions/QARPrtDefeaturingEdit.h"

#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingEdit, QARExtIEdit, TypeOfClass_DataExtension, "Defeaturing")

QARCommand* QARPrtDefeaturingEdit::Activate(QARPathElement*) {
  return new QARPrtModifyDefeaturingCmd(QARIPrtDefeaturing_var(GetImpl()));
}

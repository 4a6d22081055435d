/*
 * Opens the definition command for editing: Activate returns a new command on the object, or null
 * without its QARIPrtAlign interface.
 */
#include "replaceface/QARPrtAlignEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "replaceface/QARPrtModifyAlignCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtAlignEdit, QARExtIEdit, TypeOfClass_DataExtension, "Align")

QARCommand* QARPrtAlignEdit::Activate(QARPathElement*) {
  const QARIPrtAlign_var feature(GetImpl());
  if (!feature) return nullptr;
  return new QARPrtModifyAlignCom(feature);
}

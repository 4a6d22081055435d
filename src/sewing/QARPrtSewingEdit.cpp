/*
 * Starts editing a sew surface: Activate queries the edited object for QARISewing and gives it to
 * a new QARPrtModifySewingCom.
 */
#include "sewing/QARPrtSewingEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "sewing/QARPrtModifySewingCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSewingEdit, QARExtIEdit, TypeOfClass_DataExtension, "SewSurface")

QARCommand* QARPrtSewingEdit::Activate(QARPathElement*) {
  const QARISewing_var sewing(GetImpl());
  if (!sewing) return nullptr;
  return new QARPrtModifySewingCom(sewing.get());
}

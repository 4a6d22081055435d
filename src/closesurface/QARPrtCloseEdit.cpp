/*
 * Answers an edit request by creating a QARPrtModifyCloseCom on the feature, once the object
 * proves to offer QARIClose.
 */
#include "closesurface/QARPrtCloseEdit.h"

#include "closesurface/QARPrtModifyCloseCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCloseEdit, QARExtIEdit, TypeOfClass_DataExtension, "CloseSurface")

QARCommand* QARPrtCloseEdit::Activate(QARPathElement*) {
  const QARIClose_var closing(GetImpl());
  if (!closing) return nullptr;
  return new QARPrtModifyCloseCom(closing);
}

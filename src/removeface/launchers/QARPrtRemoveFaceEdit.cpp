/*
 * Answers an edit request with a new edit launcher on the feature this extension belongs to,
 * ignoring the path.
 */
#include "removeface/launchers/QARPrtRemoveFaceEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "removeface/launchers/QARPrtEditRemoveFaceCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRemoveFaceEdit, QARExtIEdit, TypeOfClass_DataExtension, "RemoveFace")

QARCommand* QARPrtRemoveFaceEdit::Activate(QARPathElement*) {
  return new QARPrtEditRemoveFaceCom(QARISpecObject_var(GetImpl()));
}

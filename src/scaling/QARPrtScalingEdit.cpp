/*
 * Answers an edit request with a new scaling edit command on the extended object; the path is not
 * used.
 */
#include "scaling/QARPrtScalingEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "scaling/QARPrtEditScalingCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtScalingEdit, QARExtIEdit, TypeOfClass_DataExtension, "Scaling")

QARCommand* QARPrtScalingEdit::Activate(QARPathElement*) {
  return new QARPrtEditScalingCommand(QARISpecObject_var(GetImpl()));
}

/*
 * Activating a thick surface returns a new definition command on that same object, after checking
 * that it offers QARIOffset.
 */
#include "thicksurface/QARPrtOffsetEdit.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/thicksurface.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtOffsetEdit, QARExtIEdit, TypeOfClass_DataExtension, "ThickSurface")

QARCommand* QARPrtOffsetEdit::Activate(QARPathElement*) {
  if (!QARIOffset_var(GetImpl())) return nullptr;
  return new QARPrtModifyOffsetCom(0, QARISpecObject_var(GetImpl()));
}

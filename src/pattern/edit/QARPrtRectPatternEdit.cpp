// The edit extension of late type "RectPattern": the edit command on the extended pattern.
#include "pattern/edit/QARPrtRectPatternEdit.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/edit/QARPrtEditRectPatternCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtRectPatternEdit, QARExtIEdit, TypeOfClass_DataExtension, "RectPattern")

QARCommand* QARPrtRectPatternEdit::Activate(QARPathElement*) {
  try {
    return new QARPrtEditRectPatternCommand(QARISpecObject_var(GetImpl()));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

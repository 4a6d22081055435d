// The edit extension of late type "UserPattern": the edit command on the extended pattern.
#include "pattern/edit/QARPrtUserPatternEdit.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/edit/QARPrtEditUserPatternCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtUserPatternEdit, QARExtIEdit, TypeOfClass_DataExtension, "UserPattern")

QARCommand* QARPrtUserPatternEdit::Activate(QARPathElement*) {
  try {
    return new QARPrtEditUserPatternCommand(QARISpecObject_var(GetImpl()));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

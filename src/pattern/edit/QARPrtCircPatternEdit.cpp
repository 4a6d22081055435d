// The edit extension of late type "CircPattern": the edit command on the extended pattern.
#include "pattern/edit/QARPrtCircPatternEdit.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/edit/QARPrtEditCircPatternCommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCircPatternEdit, QARExtIEdit, TypeOfClass_DataExtension, "CircPattern")

QARCommand* QARPrtCircPatternEdit::Activate(QARPathElement*) {
  try {
    return new QARPrtEditCircPatternCommand(QARISpecObject_var(GetImpl()));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

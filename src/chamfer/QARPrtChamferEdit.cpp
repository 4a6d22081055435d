// The chamfer's edit extension: a new edit launcher on the chamfer.
#include "chamfer/QARPrtChamferEdit.h"

#include "chamfer/QARPrtEditChamferCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtChamferEdit, QARExtIEdit, TypeOfClass_DataExtension, "Chamfer", "FunctionalChamfer")

QARCommand* QARPrtChamferEdit::Activate(QARPathElement*) {
  return new QARPrtEditChamferCommand(QARISpecObject_var(GetImpl()));
}

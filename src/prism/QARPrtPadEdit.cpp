// The pad's edit extension: the surfacic services' edition when they take it, else the library's
// pad edit command.
#include "prism/QARPrtPadEdit.h"

#include "framework/QARPrtMetaClasses.h"
#include "prism/PrismEditActivation.h"
#include "prism/QARPrtEditPadCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPadEdit, QARExtIEdit, TypeOfClass_DataExtension, "Pad")

QARCommand* QARPrtPadEdit::Activate(QARPathElement* path) {
  return ActivatePrismEdition(path,
                              [this]() -> QARCommand* { return new QARPrtEditPadCom(QARISpecObject_var(GetImpl())); });
}

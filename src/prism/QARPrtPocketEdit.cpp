// The pocket's edit extension: the surfacic services' edition when they take it, else the library's
// pocket edit command.
#include "prism/QARPrtPocketEdit.h"

#include "framework/QARPrtMetaClasses.h"
#include "prism/PrismEditActivation.h"
#include "prism/QARPrtEditPocketCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPocketEdit, QARExtIEdit, TypeOfClass_DataExtension, "Pocket")

QARCommand* QARPrtPocketEdit::Activate(QARPathElement* path) {
  return ActivatePrismEdition(
      path, [this]() -> QARCommand* { return new QARPrtEditPocketCom(QARISpecObject_var(GetImpl())); });
}

#include "shell/QARPrtShellEdit.h"

#include "framework/commands/FeatureEditActivation.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "shell/QARPrtModifyShellCom.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtShellEdit, QARExtIEdit, TypeOfClass_DataExtension, "Shell")

QARCommand* QARPrtShellEdit::Activate(QARPathElement* path) {
  return ActivateFeatureEdition(
      path, [this]() -> QARCommand* { return new QARPrtModifyShellCom(0, QARISpecObject_var(GetImpl())); },
      SurfacicEditionOffer::kAlways);
}

// The classic in-panel parameter editor: what the user types goes to the parameter in place.
#include "qar/paramframe.h"

QAR_IMPLEMENT_CLASS(QARQvoParamFrame, QARDlgFrame, TypeOfClass_Implementation, "QARNull", "QARHost")

QARQvoParamFrame::QARQvoParamFrame(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter,
                                   unsigned style, const QARUnicodeString& labelText)
    : QARDlgFrame(parent, name, 0), parameter_(parameter), editorStyle_(style), labelText_(labelText) {}

QARUnicodeString QARQvoParamFrame::GetShownValue() const {
  return parameter_ ? parameter_->Show() : QARUnicodeString();
}

bool QARQvoParamFrame::TypeValue(double value) {
  if (!IsUserActionAllowed() || !parameter_) return false;
  if (FAILED(parameter_->Valuate(value))) return false;
  SaveInMacro(parameter_.get());
  return true;
}

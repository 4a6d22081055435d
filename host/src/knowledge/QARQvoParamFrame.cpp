// The classic in-panel parameter editor: what the user types goes to the parameter in place.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "qar/catalogs.h"
#include "qar/paramframe.h"

QAR_IMPLEMENT_CLASS(QARQvoParamFrame, QARDlgFrame, TypeOfClass_Implementation, "QARNull", "QARHost")

QARQvoParamFrame::QARQvoParamFrame(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter,
                                   unsigned style, const QARUnicodeString& labelText)
    : QARDlgFrame(parent, name, 0), parameter_(parameter), editorStyle_(style), labelText_(labelText) {}
QARQvoParamFrame::~QARQvoParamFrame() = default;

QARUnicodeString QARQvoParamFrame::GetShownValue() const {
  return parameter_ ? parameter_->Show() : QARUnicodeString();
}

bool QARQvoParamFrame::TypeValue(double value) {
  if (!IsUserActionAllowed() || !parameter_) return false;
  return SUCCEEDED(ValuateTyped(parameter_.get(), value, (editorStyle_ & QARQvo::QARQvoNoJournaling) == 0));
}

namespace {

constexpr const char* kCatalog = "QARQvoParamFrame";

QARUnicodeString Message(const char* key, std::initializer_list<QARUnicodeString> params) {
  const std::vector<QARUnicodeString> texts(params);
  return QARMsgCatalog::BuildMessage(kCatalog, key, texts.data(), static_cast<int>(texts.size()));
}

// A limit as the message names it: its value with the parameter's unit, and whether it is excluded.
QARUnicodeString Limit(QARIQvoParm* parameter, double value, int kind) {
  const QARUnicodeString shown = parameter->ShowValue(value);
  return kind == QARParmLimitExcluded ? Message("Excluded", {shown}) : shown;
}

QARUnicodeString RefusalOf(QARIQvoParm* parameter, double value) {
  const QARUnicodeString name = parameter->GetName();
  if (!std::isfinite(value)) return Message("ValueNotFinite", {name, parameter->Show()});
  double lower = 0.0, upper = 0.0;
  int lowerKind = QARParmNoLimit, upperKind = QARParmNoLimit;
  parameter->GetValueRange(lower, lowerKind, upper, upperKind);
  return Message("ValueOutOfRange", {name, Limit(parameter, lower, lowerKind), Limit(parameter, upper, upperKind),
                                     parameter->ShowValue(value), parameter->Show()});
}

// The user hears why: the window is the host's, made on the application's main window.
void ShowRefusal(const QARUnicodeString& message) {
  auto* window =
      new QARFrmNotify(QARApplicationFrame::GetFrame()->GetMainWindow(), "QARParmValueRefused", QARDlgNfyOKButton);
  if (!window) return;  // no window could be made: the value is refused all the same
  window->DisplayBlocked(message, QARMsgCatalog::BuildMessage(kCatalog, "Title"));
  window->SetVisibility(QARDlgHide);
  window->RequestDelayedDestruction();
}

}  // namespace

HRESULT QARQvoParamFrame::ValuateTyped(QARIQvoParm* parameter, double value, bool journal) {
  if (!parameter || parameter->IsReadOnly()) return E_FAIL;
  if (!parameter->IsInRange(value)) {
    ShowRefusal(RefusalOf(parameter, value));
    return E_FAIL;
  }
  const double before = parameter->GetRealValue();
  const double typed = parameter->GetMagnitude() == QARParmInteger ? std::round(value) : value;
  const HRESULT valuated = parameter->Valuate(value);
  // A value that whoever follows the parameter gave back at once (a count the pattern cannot
  // build) was refused by the model: a macro must not record it.
  const bool givenBack = typed != before && parameter->GetRealValue() == before;
  if (SUCCEEDED(valuated) && journal && !givenBack) SaveInMacro(parameter);
  return valuated;
}

// Controls the user types into: the text editor and the spinner with its range.
#include <algorithm>
#include <cmath>

#include "qar/dialog.h"

// Keeps the typed text or number and notifies the command. User input passes the permission check
// first, while the setters skip it; every value given to the spinner goes through the same
// clamping.
QAR_IMPLEMENT_CLASS(QARDlgEditor, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARDlgSpinner, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDlgEditor::QARDlgEditor(QARDialog* parent, const char* name, QARDlgStyle style) : QARDialog(parent, name, style) {}
QARDlgEditor::~QARDlgEditor() = default;

bool QARDlgEditor::Type(const QARUnicodeString& text) {
  if (!IsUserActionAllowed()) return false;
  text_ = text;
  Notify(new QARDlgEditModifyNotification);
  return true;
}

double QARDlgSpinner::Clamped(double value) const {
  // NaN is no number to bring into the range: the spinner keeps its own.
  if (std::isnan(value)) return value_;
  // std::clamp needs ordered bounds, so a range of 5 to 2 collapses to 5.
  return std::clamp(value, minimum_, std::max(minimum_, maximum_));
}

void QARDlgSpinner::SetRange(double minimum, double maximum, int stepCount) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Spin divides by the count, so it is at least 1.
  stepCount_ = std::max(stepCount, 1);
  value_ = Clamped(value_);
}

void QARDlgSpinner::SetValue(double value, int notify) {
  const double clamped = Clamped(value);
  if (clamped == value_) return;
  value_ = clamped;
  if (notify == 1) Notify(new QARDlgSpinnerModifyNotification);
}

bool QARDlgSpinner::TypeValue(double value) {
  if (!IsUserActionAllowed()) return false;
  double before = value_;
  value_ = Clamped(value);
  // Typing 12 into a spinner already at its maximum of 10 changes nothing and sends nothing, yet
  // counts as accepted.
  if (value_ != before) Notify(new QARDlgSpinnerModifyNotification);
  return true;
}

// With a range of 0 to 10 in 20 steps, three steps add 1.5.
bool QARDlgSpinner::Spin(int steps) { return TypeValue(value_ + steps * (maximum_ - minimum_) / stepCount_); }

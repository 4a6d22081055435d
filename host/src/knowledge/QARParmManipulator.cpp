// The range of a parameter: a lower and an upper limit, each absent, included or excluded, and an
// optional list of allowed values; a change of the range of a parameter held in an open part is
// undone with the part's other changes.
#include <cmath>

#include "qar/knowledge.h"

QAR_IMPLEMENT_INTERFACE(QARIParmManipulator, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARParmManipulator, QARIParmManipulator, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
bool validKind(int kind) {
  return kind == QARParmNoLimit || kind == QARParmLimitIncluded || kind == QARParmLimitExcluded;
}
}  // namespace

HRESULT QARParmManipulator::SetRange(double lower, int lowerKind, double upper, int upperKind) {
  if (!validKind(lowerKind) || !validKind(upperKind)) return E_INVALIDARG;
  if (lowerKind != QARParmNoLimit && upperKind != QARParmNoLimit && lower > upper) return E_INVALIDARG;
  if (holder_)
    holder_->RecordUndo([self = QARIParmManipulator_var(this), lower = lower_, lowerKind = lowerKind_, upper = upper_,
                         upperKind = upperKind_] {
      auto* range = static_cast<QARParmManipulator*>(self.get());
      range->lower_ = lower;
      range->lowerKind_ = lowerKind;
      range->upper_ = upper;
      range->upperKind_ = upperKind;
    });
  lower_ = lower;
  lowerKind_ = lowerKind;
  upper_ = upper;
  upperKind_ = upperKind;
  return S_OK;
}

HRESULT QARParmManipulator::GetRange(double& lower, int& lowerKind, double& upper, int& upperKind) {
  lower = lower_;
  lowerKind = lowerKind_;
  upper = upper_;
  upperKind = upperKind_;
  return S_OK;
}

int QARParmManipulator::Accepts(double value) {
  if (lowerKind_ == QARParmLimitIncluded && value < lower_) return 0;
  if (lowerKind_ == QARParmLimitExcluded && value <= lower_) return 0;
  if (upperKind_ == QARParmLimitIncluded && value > upper_) return 0;
  if (upperKind_ == QARParmLimitExcluded && value >= upper_) return 0;
  return allowed_.Size() == 0 || allowed_.Locate(value) != 0 ? 1 : 0;
}

int QARParmManipulator::GetKind() { return allowed_.Size() == 0 ? QARParmRangeLimits : QARParmRangeAllowedValues; }

HRESULT QARParmManipulator::GetAllowedValues(QARRawColldouble& values) {
  values = allowed_;
  return S_OK;
}

HRESULT QARParmManipulator::SetAllowedValues(const QARRawColldouble& values) {
  for (int k = 1; k <= values.Size(); ++k)
    if (!std::isfinite(values[k])) return E_INVALIDARG;
  if (holder_)
    holder_->RecordUndo([self = QARIParmManipulator_var(this), old = allowed_] {
      static_cast<QARParmManipulator*>(self.get())->allowed_ = old;
    });
  allowed_ = values;
  return S_OK;
}

HRESULT QARParmManipulator::SetStep(double step) {
  if (!(step >= 0.0)) return E_INVALIDARG;
  step_ = step;
  return S_OK;
}

HRESULT QARParmManipulator::ResetSettings() {
  step_ = 0.0;
  ClearAllowedValues();
  return SetRange(0.0, QARParmNoLimit, 0.0, QARParmNoLimit);
}

// Knowledge parameters: value, unit, read-only state, access mode and range; every change of a
// parameter held by a feature of an open part is recorded, makes the feature need an update and,
// for the value and the state, calls the change callbacks before the setter returns.
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/undo.h"

QAR_IMPLEMENT_INTERFACE(QARIQvoParm, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARQvoParm, QARIQvoParm, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARParmStateChange, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

QARQvoParm* QARCreateParameter(const char* name, QARParmMagnitude magnitude, double value) {
  return new QARQvoParm(name, magnitude, value);
}

QARQvoParm* QARCreateTextParameter(const char* name, const QARUnicodeString& text) {
  return new QARQvoParm(name, text);
}

QARQvoParm::QARQvoParm(const char* name, QARParmMagnitude magnitude, double value)
    : name_(name), magnitude_(magnitude), value_(magnitude == QARParmInteger ? std::round(value) : value) {}

QARQvoParm::QARQvoParm(const char* name, const QARUnicodeString& text)
    : name_(name), magnitude_(QARParmString), value_(0.0), text_(text) {}

namespace qar_knowledge {
// The relation forgets parameter, which it drove and which is going (QARQvoRelation.cpp).
void ForgetDrivenParameter(QARIQvoRelation* relation, const QARQvoParm* parameter);
}  // namespace qar_knowledge

QARQvoParm::~QARQvoParm() {
  // A relation an undo still holds then drives nothing.
  for (const QARIQvoRelation_var& relation : drivingRelations_)
    qar_knowledge::ForgetDrivenParameter(relation.get(), this);
  if (auto* range = dynamic_cast<QARParmManipulator*>(manipulator_.get()); range && range->GetHolder() == this)
    range->SetHolder(nullptr);
  if (dispatcher_) dispatcher_->Release();
  if (stateDispatcher_) stateDispatcher_->Release();
}

void QARQvoParm::RecordUndo(std::function<void()> undo) {
  if (owner_ && owner_->IsInOpenPart()) QARUndoLog::Get().Record(std::move(undo));
}

HRESULT QARQvoParm::Rename(const QARUnicodeString& name) {
  if (name.IsNull()) return E_INVALIDARG;
  RecordUndo([self = QARIQvoParm_var(this), old = name_] { static_cast<QARQvoParm*>(self.get())->name_ = old; });
  name_ = name;
  return S_OK;
}

const char* QARQvoParm::GetUnitSymbol() {
  switch (magnitude_) {
    case QARParmLength:
      return "mm";
    case QARParmAngle:
      return "deg";
    default:
      return "";
  }
}

int QARQvoParm::GetIntegerValue() { return static_cast<int>(std::lround(value_)); }

HRESULT QARQvoParm::Valuate(double value) { return readOnly_ ? E_FAIL : Write(value); }

HRESULT QARQvoParm::ValuateDriven(double value) { return Write(value); }

double QARQvoParm::EffectiveModelScale() const {
  const QARSpecObject* part = owner_ ? owner_->GetPartObject() : nullptr;
  return part ? part->GetDouble("ModelScale", 1.0) : modelScale_;
}

namespace {

// The host's own limits of a magnitude, both included.
std::pair<double, double> HostDomain(QARParmMagnitude magnitude, double modelScale) {
  switch (magnitude) {
    case QARParmLength:
      return {-kQARModelSize * modelScale, kQARModelSize * modelScale};
    case QARParmAngle:
      return {-kQARAngleDomain, kQARAngleDomain};
    case QARParmInteger:
      return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    default:
      return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
  }
}

}  // namespace

HRESULT QARQvoParm::GetValueRange(double& lower, int& lowerKind, double& upper, int& upperKind) {
  if (magnitude_ == QARParmString) {
    lower = upper = 0.0;
    lowerKind = upperKind = QARParmNoLimit;
    return S_OK;
  }
  std::tie(lower, upper) = HostDomain(magnitude_, EffectiveModelScale());
  lowerKind = upperKind = QARParmLimitIncluded;
  if (!manipulator_) return S_OK;
  double narrowLower = 0.0, narrowUpper = 0.0;
  int narrowLowerKind = QARParmNoLimit, narrowUpperKind = QARParmNoLimit;
  manipulator_->GetRange(narrowLower, narrowLowerKind, narrowUpper, narrowUpperKind);
  if (narrowLowerKind != QARParmNoLimit && narrowLower >= lower) {
    lower = narrowLower;
    lowerKind = narrowLowerKind;
  }
  if (narrowUpperKind != QARParmNoLimit && narrowUpper <= upper) {
    upper = narrowUpper;
    upperKind = narrowUpperKind;
  }
  return S_OK;
}

int QARQvoParm::IsInRange(double value) {
  // NaN and infinities are no value of any magnitude.
  if (magnitude_ == QARParmString || !std::isfinite(value)) return 0;
  if (magnitude_ == QARParmInteger) value = std::round(value);
  const auto [lower, upper] = HostDomain(magnitude_, EffectiveModelScale());
  if (value < lower || value > upper) return 0;
  return !manipulator_ || manipulator_->Accepts(value) ? 1 : 0;
}

HRESULT QARQvoParm::Write(double value) {
  if (!IsInRange(value)) return E_FAIL;
  if (magnitude_ == QARParmInteger) value = std::round(value);
  if (value == value_) return S_OK;
  RecordUndo([self = QARIQvoParm_var(this), old = value_] { static_cast<QARQvoParm*>(self.get())->value_ = old; });
  value_ = value;
  DispatchValueChange();
  return S_OK;
}

HRESULT QARQvoParm::ValuateText(const QARUnicodeString& text) {
  if (readOnly_ || magnitude_ != QARParmString) return E_FAIL;
  if (text == text_) return S_OK;
  RecordUndo([self = QARIQvoParm_var(this), old = text_] { static_cast<QARQvoParm*>(self.get())->text_ = old; });
  text_ = text;
  DispatchValueChange();
  return S_OK;
}

HRESULT QARQvoParm::SetAllowedTexts(const std::vector<std::string>& texts) {
  if (magnitude_ != QARParmString) return E_FAIL;
  RecordUndo([self = QARIQvoParm_var(this), old = allowedTexts_] {
    static_cast<QARQvoParm*>(self.get())->allowedTexts_ = old;
  });
  allowedTexts_ = texts;
  return S_OK;
}

void QARQvoParm::DispatchValueChange() {
  QARIQvoParm_var keep(this);  // a callback may drop the last other reference
  if (owner_) owner_->NotifyModified();
  if (!dispatcher_) return;
  QARModify* event = new QARModify(this);
  dispatcher_->Dispatch(event);
  event->Release();
}

QARUnicodeString QARQvoParm::Show() { return magnitude_ == QARParmString ? text_ : ShowValue(value_); }

QARUnicodeString QARQvoParm::ShowValue(double value) {
  QARUnicodeString text;
  // An integer shows as one only within its type; beyond, lround has no answer.
  const auto [least, most] = HostDomain(QARParmInteger, 1.0);
  if (magnitude_ == QARParmInteger && value >= least && value <= most)
    text.BuildFromNum(static_cast<int>(std::lround(value)), "%d");
  else
    text.BuildFromNum(value, "%g");
  return text + QARUnicodeString(GetUnitSymbol());
}

HRESULT QARQvoParm::SetReadOnly(QARQvo::Boolean readOnly) {
  const bool value = readOnly != QARQvo::False;
  if (value == readOnly_) return S_OK;
  RecordUndo(
      [self = QARIQvoParm_var(this), old = readOnly_] { static_cast<QARQvoParm*>(self.get())->readOnly_ = old; });
  readOnly_ = value;
  DispatchStateChange();
  return S_OK;
}

HRESULT QARQvoParm::SetUserAccessMode(int mode) {
  if (mode == accessMode_) return S_OK;
  RecordUndo(
      [self = QARIQvoParm_var(this), old = accessMode_] { static_cast<QARQvoParm*>(self.get())->accessMode_ = old; });
  accessMode_ = mode;
  DispatchStateChange();
  return S_OK;
}

void QARQvoParm::DispatchStateChange() {
  if (!stateDispatcher_) return;
  QARIQvoParm_var keep(this);  // a callback may drop the last other reference
  QARParmStateChange* event = new QARParmStateChange(this);
  stateDispatcher_->Dispatch(event);
  event->Release();
}

HRESULT QARQvoParm::SetManipulator(QARIParmManipulator* manipulator) {
  RecordUndo(
      [self = QARIQvoParm_var(this), old = manipulator_] { static_cast<QARQvoParm*>(self.get())->manipulator_ = old; });
  if (auto* range = dynamic_cast<QARParmManipulator*>(manipulator_.get()); range && range->GetHolder() == this)
    range->SetHolder(nullptr);
  manipulator_ = manipulator;
  if (auto* range = dynamic_cast<QARParmManipulator*>(manipulator)) range->SetHolder(this);
  return S_OK;
}

QARNotificationDispatcher* QARQvoParm::GetDispatcher() {
  if (!dispatcher_) dispatcher_ = new QARNotificationDispatcher("QARParmValueChanged");
  return dispatcher_;
}

QARNotificationDispatcher* QARQvoParm::GetStateDispatcher() {
  if (!stateDispatcher_) stateDispatcher_ = new QARNotificationDispatcher("QARParmStateChanged");
  return stateDispatcher_;
}

// The parameters a rectangular pattern panel shows, and what their changes derive.
#include "rectpattern/panels/RectPatternParameters.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/PatternParameterJournal.h"
#include "qar/features/events.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"

namespace {
using Rules = RectPatternParameterRules;

template <class Value>
void JournalOption(const QARISpecObject_var& pattern, const char* method, Value value) {
  JournalPatternOption(OrvekRectPattern::ClassName(), OrvekRectPattern_var(pattern).get(), method, value);
}

// A value the panel writes as the user would type it, journalled when it changes and a macro can
// name the parameter.
void Write(const QARIQvoParm_var& parameter, double value, bool journaled = true) {
  if (parameter && parameter->GetRealValue() != value && SUCCEEDED(parameter->Valuate(value)) && journaled)
    QARQvoParamFrame::SaveInMacro(parameter.get());
}
}  // namespace

const QARUnicodeString& RectPatternParameters::NameOf(Parameter p) {
  static const std::array<QARUnicodeString, kParameters> kNames = {
      "Number1", "Number2", "Step1", "Step2",           "Length1",         "Length2",
      "NumberU", "NumberV", "Angle", "UnequalSpacing1", "UnequalSpacing2", "Angle"};
  return kNames[p];
}

bool RectPatternParameters::ReadPattern(const QARISpecObject_var& pattern, const char* owner) {
  if (!lengths_.Read(pattern, owner)) return false;
  const QARIRectPatt_var rect(pattern);
  for (int d = 1; d <= 2; ++d) {
    (*this)[Length(d)] = lengths_.length[d - 1];
    (*this)[Number(d)] = rect->GetCountParameter(d);
    (*this)[Step(d)] = rect->GetSpacingParameter(d);
    (*this)[Row(d)] = rect->GetRowParameter(d);
    const QARIQvoParm_var& length = (*this)[Length(d)];
    if (!length) continue;
    if (lengths_.mode == RectPatternLengths::kAttributeLengths)
      length->Valuate(lengths_.attribute[d - 1]);
    else if (lengths_.mode == RectPatternLengths::kPanelLengths)
      length->Valuate((IntegerOf(Number(d)) - 1) * StoredOf(Step(d)));
  }
  (*this)[kAngle] = rect->GetRotationAngleParameter();
  (*this)[kStaggerStep] = rect->GetStaggerStepParameter();
  return true;
}

void RectPatternParameters::SetAccessModes(int d, int mode) {
  for (auto [p, value] : {std::pair{Number(d), Rules::kCount}, {Step(d), Rules::kSpacing}, {Length(d), Rules::kLength}})
    if ((*this)[p]) (*this)[p]->SetUserAccessMode(Rules::AccessOf(mode, value));
}

void RectPatternParameters::ApplyPatternModes(const QARISpecObject_var& pattern,
                                              const std::function<void(int, const QARIQvoParm_var&)>& show) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return;
  for (int d = 1; d <= 2; ++d) {
    const int mode = rect->GetSpacingMode(d);
    SetAccessModes(d, mode);
    // Both directions in unequal spacing each show their own unequal-spacing parameter.
    QARIQvoParm_var unequal = mode == 3 ? UnequalSpacingOf(pattern, d) : nullptr;
    if (!unequal) continue;
    show(d, unequal);
    if (auto* command = dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent()))
      command->AddParamInHSO(unequal);
  }
}

void RectPatternParameters::SetModeBounds(int d, int mode) {
  for (Parameter p : {Step(d), Length(d)})
    if (const QARIParmManipulator_var manipulator = (*this)[p] ? (*this)[p]->GetManipulator() : nullptr)
      manipulator->SetRange(0.0, mode == 2 ? QARParmLimitExcluded : QARParmNoLimit, 0.02, QARParmNoLimit);
}

bool RectPatternParameters::LacksLengths(const QARISpecObject_var& pattern) const {
  if (lengths_.mode == RectPatternLengths::kPanelLengths) return !(*this)[kLength1] && !(*this)[kLength2];
  if (lengths_.mode != RectPatternLengths::kAttributeLengths) return false;
  const QARIRectPatt_var rect(pattern);
  return !rect || (!rect->GetLengthParameter(1) && !rect->GetLengthParameter(2));
}

HRESULT RectPatternParameters::MakeLengths(QARISpecObject_var& pattern) {
  if (!pattern || SetRectangularPatternParms(pattern, lengths_.mode, (*this)[kLength1], (*this)[kLength2]) == E_FAIL)
    return E_FAIL;
  return S_OK;
}

bool RectPatternParameters::Derive(const QARISpecObject_var& pattern, int d, Rules::Value changed, int mode) {
  const int n = IntegerOf(Number(d));
  // A count the command refuses, and the one its refusal puts back, change nothing else: the
  // spacing and length the user left stay as they were journaled.
  if (changed == Rules::kCount)
    if (auto* command = dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
        command && !command->TakeCount(d, n))
      return false;
  const double s = StoredOf(Step(d));
  double l = StoredOf(Length(d));
  // The length its attribute keeps; the derivation goes on with it.
  if (lengths_.mode == RectPatternLengths::kAttributeLengths && (*this)[Length(d)]) {
    const bool kept = RectPatternLengths::SyncAttribute(pattern, d, changed == Rules::kLength, l, l);
    (*this)[Length(d)]->Valuate(kept ? l : 0.0);
  }
  const Rules::Value target = Rules::DerivedBy(mode, changed);
  double value = 0.0;
  if (target == Rules::kNone || !Rules::Derive(target, mode, n, s, l, Rules::UnequalSpacingSum(pattern, d), value)) {
    // A count taken without deriving anything still bounds the item's row, as a derived one does.
    if (changed == Rules::kCount) UpdateRowRanges();
    return false;
  }
  const Parameter written = target == Rules::kCount ? Number(d) : target == Rules::kSpacing ? Step(d) : Length(d);
  // The panel hears the derived value as any change of its parameter, and tells the command. A
  // replay has no panel to derive it again, so a value the pattern holds is journaled as typed (a
  // length the pattern does not hold as its own is not: no macro can name it).
  Write((*this)[written], value,
        target != Rules::kLength || RectPatternLengths::IsPatternsOwn(pattern, d, (*this)[written]));
  UpdateRowRanges();
  return true;
}

void RectPatternParameters::UpdateRowRanges() {
  for (int d = 1; d <= 2; ++d) {
    const QARIParmManipulator_var manipulator = (*this)[Row(d)] ? (*this)[Row(d)]->GetManipulator() : nullptr;
    const int n = IntegerOf(Number(d));
    if (!manipulator || n == 0) continue;
    double lower = 0.0, upper = 0.0;
    int lowerKind = 0, upperKind = 0;
    manipulator->GetRange(lower, lowerKind, upper, upperKind);
    manipulator->SetRange(lower, lowerKind, n, upperKind);
  }
}

int RectPatternParameters::WriteBackMode(const QARISpecObject_var& pattern, int d) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return -1;
  // Every mode is written back and journaled, also one the pattern had, so that a macro of the
  // edit drives the direction as the panel opened it.
  const int read = rect->GetSpacingMode(d);
  const int mode = read == -1 ? 1 : read;
  rect->SetSpacingMode(d, mode);
  QARISpecObject_var journaled = pattern;
  JournalRectangularPatternParameters(journaled, mode, d);
  return mode;
}

QARIQvoParm_var RectPatternParameters::UnequalSpacingOf(const QARISpecObject_var& pattern, int d) {
  const QARIPrtPattSpacing_var spacing(pattern);
  return spacing ? spacing->GetSpacingParameter(2, d) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout options
// ---------------------------------------------------------------------------------------------
void RectPatternParameters::ApplyStagger(const QARISpecObject_var& pattern, bool on) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return;
  (*this)[kRow1] = rect->GetRowParameter(1);
  (*this)[kRow2] = rect->GetRowParameter(2);
  if (!rect->GetStaggerStepParameter() && (*this)[kStaggerStep]) rect->SetStaggerStepParameter((*this)[kStaggerStep]);
  const QARIQvoParm_var step = rect->GetStaggerStepParameter();
  const bool rows = (*this)[kRow1] && (*this)[kRow2];
  bool staggered = false;
  rect->IsStaggered(staggered);
  if (on) {
    // Half the second spacing is the step of a pattern staggered for the first time: a step the
    // user gave it stays when the stagger comes back.
    if (!staggered && step && step->GetRealValue() == 0.0) Write(step, 0.5 * StoredOf(kStep2));
    if (step) step->SetUserAccessMode(QARParmAccessEditable);
    rect->SetStaggered(true);
    if (!staggered) JournalOption(pattern, "put_Staggered", true);
    if (rows)
      for (Parameter row : {kRow1, kRow2}) {
        Write((*this)[row], 1);
        (*this)[row]->SetUserAccessMode(QARParmAccessReadOnly);
      }
    return;
  }
  if (staggered) JournalOption(pattern, "put_Staggered", false);
  rect->SetStaggered(false);
  if (rows)
    for (Parameter row : {kRow1, kRow2}) (*this)[row]->SetUserAccessMode(QARParmAccessEditable);
}

bool RectPatternParameters::ApplyHalfStep(const QARISpecObject_var& pattern, bool on) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return false;
  if (on && SUCCEEDED(rect->SetHalfStep(1))) {
    JournalOption(pattern, "put_HalfStep", true);
    return true;
  }
  if (rect->GetHalfStep() != 0) JournalOption(pattern, "put_HalfStep", false);
  rect->SetHalfStep(0);
  return !on;
}

void RectPatternParameters::ApplyStaggerKind(const QARISpecObject_var& pattern, int kind) {
  const QARIRectPatt_var rect(pattern);
  if (!rect || rect->GetStaggerKind() == kind || FAILED(rect->SetStaggerKind(kind))) return;
  JournalOption(pattern, "put_StaggerType", kind);
}

bool RectPatternParameters::ApplyIdenticalInstances(const QARISpecObject_var& pattern, bool on) {
  const QARIRectPatt_var rect(pattern);
  if (!rect) return false;
  const int before = rect->GetIdenticalInstances();
  const bool taken = SUCCEEDED(rect->SetIdenticalInstances(on ? 1 : 0));
  if (!taken) rect->SetIdenticalInstances(0);
  if (rect->GetIdenticalInstances() != before) JournalOption(pattern, "put_IdenticalInstances", !before);
  return taken;
}

void RectPatternParameters::ApplySimplifiedGeometry(const QARISpecObject_var& pattern, bool on) {
  const QARIRectPatt_var rect(pattern);
  if (!rect || rect->GetSimplifiedGeometry() == on) return;
  rect->SetSimplifiedGeometry(on);
  JournalOption(pattern, "put_SimplifiedRepresentation", on);
}

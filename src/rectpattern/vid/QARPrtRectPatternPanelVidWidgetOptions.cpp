// The rectangular pattern widget's layout options: the stagger along either direction with its
// half spacing, identical instances, the simplified representation and the symmetrical
// distribution of each direction.
#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/vid/CheckButtonState.h"
#include "qar/errors.h"
#include "qar/features/pattern.h"
#include "qar/settings.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

namespace {

using Widget = QARPrtRectPatternPanelVidWidget;
using P = RectPatternParameters;

// The driving mode of a direction by spacing and length.
constexpr int kSpacingAndLength = 2;

void Enable(QARVidWidget* control, bool on) {
  if (control) control->SetEnableFlag(on ? 1 : 0);
}

}  // namespace

void Widget::OnClickStagger1Button(QARBaseUnknown*, QARSYPEventArgs*) { OnClickStaggerButton(1); }

void Widget::OnClickStagger2Button(QARBaseUnknown*, QARSYPEventArgs*) { OnClickStaggerButton(2); }

// Serves both stagger buttons: direction 1 treats CheckStagger1 as its own and CheckStagger2 as
// the other, and direction 2 swaps them. The kind is written to the pattern first, because
// StaggerButtonChanges reads it back to decide which button to check.
void Widget::OnClickStaggerButton(int direction) {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect) return;
  P::ApplyStaggerKind(GetPattern(), direction);
  auto* own = GetChild<QARVidCtlButton>(direction == 1 ? CheckStagger1 : CheckStagger2);
  auto* other = GetChild<QARVidCtlButton>(direction == 1 ? CheckStagger2 : CheckStagger1);
  if (own && !IsButtonChecked(own)) {
    for (Child hidden : {StaggerStepSpinner, CheckHalfSpacing, StaggerStepLabel})
      if (QARVidWidget* control = GetChild<QARVidWidget>(hidden)) control->SetVisibleFlag(0);
    staggerActive_ = 0;
  } else {
    // One direction staggers at a time.
    if (other && IsButtonChecked(other)) other->SetCheckState(QARVidUnchecked);
    for (Child shown : {StaggerStepSpinner, CheckHalfSpacing, StaggerStepLabel})
      if (QARVidWidget* control = GetChild<QARVidWidget>(shown)) control->SetVisibleFlag(1);
    staggerActive_ = 1;
  }
  // staggerActive_ must be set by now: StaggerButtonChanges combines it with the state of both
  // buttons. The event goes out last, after the pattern and the controls have been updated.
  StaggerButtonChanges();
  Dispatch(QARSimplfAndStaggerClickEvent());
}

void Widget::StaggerButtonChanges() {
  const QARISpecObject_var pattern = GetPattern();
  const QARIRectPatt_var rect(pattern);
  if (!rect) return;
  // Any one of the three sources turns staggering on, so filling the widget works from
  // staggerActive_ alone before either button is checked. With staggerActive_ 0 and CheckStagger2
  // checked, the result is still on.
  const bool on = staggerActive_ != 0 || IsButtonChecked(GetChild<QARVidCtlButton>(CheckStagger1)) ||
                  IsButtonChecked(GetChild<QARVidCtlButton>(CheckStagger2));
  parameters_.ApplyStagger(pattern, on);
  SetStagParamSensitivity(on ? 1 : 0);
  if (on) {
    // A kind of 2 selects the second button and any other value the first. The button is checked
    // here for the case where the stagger comes from the pattern rather than from a click.
    auto* kind = GetChild<QARVidCtlButton>(rect->GetStaggerKind() == 2 ? CheckStagger2 : CheckStagger1);
    if (kind && !IsButtonChecked(kind)) kind->SetCheckState(QARVidChecked);
  }
  // The rows of a staggered pattern are fixed: neither distributed nor simplified.
  for (Child symmetric : {SymmetricalDistributionBttn1, SymmetricalDistributionBttn2})
    Enable(GetChild<QARVidWidget>(symmetric), !on);
  if (auto* simplified = GetChild<QARVidCtlButton>(CheckSimplifiedRep)) {
    if (on) simplified->SetCheckState(QARVidUnchecked);
    simplified->SetEnableFlag(on ? 0 : 1);
  }
  ApplyStaggerAllowance();
}

void Widget::ApplyStaggerAllowance() {
  const QARIRectPatt_var rect(GetPattern());
  auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing);
  // A panel without the half spacing button counts as allowed. The end of this method relies on
  // that: it is reached with allowed false, hence with half not null.
  const bool allowed = !half || staggerAllowed_ != 0;
  for (Child button : {CheckStagger1, CheckStagger2, CheckHalfSpacing}) Enable(GetChild<QARVidWidget>(button), allowed);
  if (allowed || !rect || rect->GetHalfStep() != 1) return;
  P::ApplyHalfStep(GetPattern(), false);
  half->SetCheckState(QARVidUnchecked);
}

void Widget::OnClickHalfSpacingButton(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing);
  if (prt_pattern_stagger_half == 0 || !QARIRectPatt_var(GetPattern()) || !half) return;
  const bool on = IsButtonChecked(half);
  // Three outcomes: checked and accepted skips this block; checked but refused gives the step
  // parameters back and unchecks the button; unchecked just gives them back.
  if (!P::ApplyHalfStep(GetPattern(), on) || !on) {
    SetStagParamSensitivity(1);
    if (on) half->SetCheckState(QARVidUnchecked);
  }
  // The rows move with the step: the command lays the instances out again.
  Dispatch(QARSimplfAndStaggerClickEvent());
}

void Widget::SetStagerStepSensitivity(unsigned char allowed) {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect) return;
  staggerAllowed_ = allowed;
  for (Child button : {CheckStagger1, CheckStagger2}) Enable(GetChild<QARVidWidget>(button), allowed != 0);
  bool staggered = false;
  rect->IsStaggered(staggered);
  if (!staggered) {
    SetStagParamSensitivity(0);
  } else if (allowed == 1 || allowed == 0) {
    // With allowed 0 on a staggered pattern, staggerActive_ and the sensitivity both become 0;
    // with 1, both become 1. Any other value leaves these two as they were.
    staggerActive_ = allowed;
    SetStagParamSensitivity(allowed);
  }
  auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing);
  // Must follow the branches above: a checked half spacing overrides a sensitivity of 1 that they
  // have just set.
  if (IsButtonChecked(half)) SetStagParamSensitivity(0);
  Enable(half, allowed != 0);
}

void Widget::OnClickSymmetricalInstButton(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* box = GetChild<QARVidCtlButton>(CheckSymmetricalInst);
  auto* second = GetChild<QARVidWidget>(InstancesSpinner2);
  if (prt_pattern_iden_inst == 0 || !QARIRectPatt_var(GetPattern()) || !box || !second) return;
  const bool on = IsButtonChecked(box);
  // An accepted check ends here and leaves the second spinner as it is. Unchecking, or a refusal
  // by the pattern, enables the spinner again, and a refusal also takes the check off the box.
  if (P::ApplyIdenticalInstances(GetPattern(), on) && on) return;
  second->SetEnableFlag(1);
  if (on) box->SetCheckState(QARVidUnchecked);
}

// Identical instances are offered while neither direction is driven by spacing and length. If
// direction 1 is in mode 2 and direction 2 is not, the box is still unchecked and disabled.
// Returns E_FAIL without a pattern or a box, and 0 otherwise.
long Widget::ManageSquarePattCheck() {
  const QARIRectPatt_var rect(GetPattern());
  auto* box = GetChild<QARVidCtlButton>(CheckSymmetricalInst);
  if (!rect || !box) return E_FAIL;
  if (rect->GetSpacingMode(1) != kSpacingAndLength && rect->GetSpacingMode(2) != kSpacingAndLength) {
    box->SetEnableFlag(1);
    return 0;
  }
  box->SetCheckState(QARVidUnchecked);
  box->SetEnableFlag(0);
  if (rect->GetIdenticalInstances() == 1) {
    P::ApplyIdenticalInstances(GetPattern(), false);
    if (QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent())
      command->ManageError(new QARPrtInputError(0x20031, "PrtPattInp31", "QARPrtErrorMsg"));
  }
  return 0;
}

void Widget::OnClickSimplifiedRepButton(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!QARIRectPatt_var(GetPattern())) return;
  P::ApplySimplifiedGeometry(GetPattern(), IsButtonChecked(GetChild<QARVidCtlButton>(CheckSimplifiedRep)));
  Dispatch(QARSimplfAndStaggerClickEvent());
}

void Widget::OnClickSymmetricalDistributionButton1(QARBaseUnknown*, QARSYPEventArgs*) {
  // Unchecking sends nothing: the event is dispatched for a click that leaves the button checked.
  if (IsButtonChecked(GetChild<QARVidCtlButton>(SymmetricalDistributionBttn1))) Dispatch(QARPrtSymmetricDist1Event());
}

void Widget::OnClickSymmetricalDistributionButton2(QARBaseUnknown*, QARSYPEventArgs*) {
  if (IsButtonChecked(GetChild<QARVidCtlButton>(SymmetricalDistributionBttn2))) Dispatch(QARPrtSymmetricDist2Event());
}

void Widget::SetSymmetricalDist1BttnState(unsigned char checked) {
  if (auto* button = GetChild<QARVidCtlButton>(SymmetricalDistributionBttn1))
    button->SetCheckState(checked ? QARVidChecked : QARVidUnchecked);
}

void Widget::SetSymmetricalDist2BttnState(unsigned char checked) {
  if (auto* button = GetChild<QARVidCtlButton>(SymmetricalDistributionBttn2))
    button->SetCheckState(checked ? QARVidChecked : QARVidUnchecked);
}

// The options as the pattern holds them, when the widget is filled.
void Widget::ShowOptionsOfPattern() {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect) return;
  bool staggered = false;
  rect->IsStaggered(staggered);
  // Both flags must be set before the two calls below, which read them. For a pattern that is not
  // staggered, staggerAllowed_ 0 makes ApplyStaggerAllowance disable the stagger buttons when the
  // half spacing button exists.
  staggerAllowed_ = staggerActive_ = staggered ? 1 : 0;
  if (staggered) StaggerButtonChanges();
  ApplyStaggerAllowance();
  if (!rect->GetSecondDirectionReference()) Enable(GetChild<QARVidWidget>(CheckSymmetricalInst), false);
  ManageSquarePattCheck();
  if (auto* simplified = GetChild<QARVidCtlButton>(CheckSimplifiedRep))
    simplified->SetCheckState(rect->GetSimplifiedGeometry() ? QARVidChecked : QARVidUnchecked);
  // Read after ManageSquarePattCheck, which may have just cleared the option, so the box shows the
  // remaining value.
  if (auto* identical = GetChild<QARVidCtlButton>(CheckSymmetricalInst); identical && prt_pattern_iden_inst != 0)
    identical->SetCheckState(rect->GetIdenticalInstances() == 1 ? QARVidChecked : QARVidUnchecked);
  if (auto* half = GetChild<QARVidCtlButton>(CheckHalfSpacing); half && prt_pattern_stagger_half != 0)
    half->SetCheckState(rect->GetHalfStep() != 0 ? QARVidChecked : QARVidUnchecked);
}

// The classic rectangular pattern panel: reading the pattern, the driving modes, and the
// consistency of each direction's count, spacing and length.
#include "framework/commands/QARPrtModifyCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/panels/ItemsShown.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "rectpattern/panels/RectPatternPanelTags.h"

namespace {

using Rules = RectPatternParameterRules;
using P = RectPatternParameters;

// The rectangular pattern command running now, or null.
QARPrtModifyRectangularPatternCommand* CurrentRectangularCommand() {
  // The cast also gives null when the current command is of another kind, so callers must test the
  // result.
  return dynamic_cast<QARPrtModifyRectangularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

// A stagger step for a pattern that has none: 10mm, from 0 to 100mm by steps of 1mm, a child of
// the pattern.
QARIQvoParm_var NewStaggerStep(const QARISpecObject_var& pattern) {
  // A missing container, part or factory each ends in a null step, which the caller has to accept.
  const QARIPrtContainer_var container(pattern->GetFeatContainer().get());
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  QARIQvoParm_var step = factory ? factory->CreateLength("StaggerStep", 1.0) : nullptr;
  if (!step) return nullptr;
  step->Valuate(10.0);
  // The manipulator carries the range and the increment; without one, the step is still returned
  // with its value but without these limits.
  if (const QARIParmManipulator_var manipulator = factory->CreateParmManipulator()) {
    manipulator->SetRange(0.0, QARParmNoLimit, 100.0, QARParmNoLimit);
    manipulator->SetStep(1.0);
    step->SetManipulator(manipulator.get());
  }
  if (const QARIDescendants_var children{pattern}) children->AddChild(step.get());
  return step;
}

}  // namespace

int QARPrtCreateRectangularPatternPanel::PatternMode(int d) const {
  const QARIRectPatt_var rect(GetPattern());
  return rect ? rect->GetSpacingMode(d) : -1;
}

// The index in modeTexts_ is the DrivingMode value itself: a combo showing modeTexts_[2] gives 2,
// kSpacingAndLength. The texts must therefore keep the order of the enum and differ from each
// other, as the first match wins. The direction's combo must exist.
int QARPrtCreateRectangularPatternPanel::ComboMode(int d) const {
  const QARUnicodeString shown = directions_[d - 1].drivingBy->GetField();
  for (int m = 0; m < 4; ++m)
    if (shown == modeTexts_[m]) return m;
  return -1;
}

// Writes the journal only; the pattern's own mode is set by ModifyDrivingby.
void QARPrtCreateRectangularPatternPanel::SetRectangularPatternParameters(int mode, int direction) {
  QARISpecObject_var pattern = GetPattern();
  JournalRectangularPatternParameters(pattern, mode, direction);
}

void QARPrtCreateRectangularPatternPanel::ListItems() {
  for (const QARISpecObject_var& item : ItemsShown(GetPattern())) SetItemName(item);
}

// Loads the panel from the pattern. The order matters, because several controls are set with their
// notification and their handlers read and write the same pattern while the loading is still under
// way.
void QARPrtCreateRectangularPatternPanel::SetPattern(QARISpecObject_var pattern) {
  QARPrtCreatePatternPanel::SetPattern(pattern);
  const QARIRectPatt_var rect(pattern);
  if (!rect) return;
  AddContextualMenu();
  int modes[2] = {};
  // Both modes are written back before either combo is selected: the first selection can run
  // ModifyDrivingby, whose ManageSquarePattCheck looks at the modes of both directions.
  for (int d = 1; d <= 2; ++d) modes[d - 1] = P::WriteBackMode(pattern, d);
  // Selected with their notification: each combo's handler takes its mode as a choice of the user.
  for (int d = 1; d <= 2; ++d) directions_[d - 1].drivingBy->SetSelect(modes[d - 1], 1);
  // When the parameters cannot be read, the panel stops here, with neither the items listed nor
  // the full subscription made.
  if (!parameters_.ReadPattern(pattern, "QARPrtCreateRectangularPatternPanel")) return;
  // Made before the stagger box is set, as its handler, CheckStagPatt, applies the stagger from
  // these parameters.
  if (!parameters_[P::kStaggerStep]) parameters_[P::kStaggerStep] = NewStaggerStep(pattern);
  ListItems();
  if (bool staggered = false; staggeredCheck_ && SUCCEEDED(rect->IsStaggered(staggered)))
    staggeredCheck_->SetState(staggered ? QARDlgCheck : QARDlgUncheck, 1);
  // These three boxes are set without notification: they only show what the pattern already holds,
  // and their handlers would write it back.
  if (checkHalfStagStep_) checkHalfStagStep_->SetState(rect->GetHalfStep() != 0 ? QARDlgCheck : QARDlgUncheck, 0);
  if (checkSquarePatt_) checkSquarePatt_->SetState(rect->GetIdenticalInstances() != 0 ? QARDlgCheck : QARDlgUncheck, 0);
  if (checkSimpleGeom_) checkSimpleGeom_->SetState(rect->GetSimplifiedGeometry() ? QARDlgCheck : QARDlgUncheck, 0);
  // For a direction with unequal spacing, the callback puts that parameter in the spacing editor
  // in place of the equal step.
  parameters_.ApplyPatternModes(pattern,
                                [this](int d, const QARIQvoParm_var& unequal) { ReplaceSpacingEditor(d, unequal); });
  GetInPanelEdition();
  if (prt_pattern_symmetrical_distribution != 0) AddSymmetricalDistributionContextualMenu();
  const int context = GetContextCode();
  if (StartsFromItem(context)) ActivateItemSelectorEditor();
  // The full subscription waits until the parameters are read and the modes applied.
  AddTotalCallback();
  DisplayInPanel();
  if (QARDlgCheckButton* designIntent = GetDesignIntentCheck())
    designIntent->SetState(rect->GetDesignIntent() != 0 ? QARDlgCheck : QARDlgUncheck, 1);
}

// ---------------------------------------------------------------------------------------------
// Subscriptions
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRectangularPatternPanel::AddTotalCallback() { parameters_.SubscribeAll(); }

void QARPrtCreateRectangularPatternPanel::RemoveTotalCallback() { parameters_.UnsubscribeAll(); }

// Routes a change by its parameter: rows and angle place the pattern, the stagger step has its own
// notification, and the rest goes to ModifyPattern, which also derives the dependent values. The
// parameter's name serves as the tag.
void QARPrtCreateRectangularPatternPanel::OnParameterChanged(P::Parameter p) {
  if (p == P::kRow1 || p == P::kRow2 || p == P::kAngle)
    ModifyPatternPropagateDefinition(P::NameOf(p));
  else if (p == P::kStaggerStep)
    ModifyStaggeredPatternDefinition(P::NameOf(p));
  else
    ModifyPattern(P::NameOf(p));
}

// The values need no derivation here, so each known tag only becomes its notification; another tag
// sends nothing.
void QARPrtCreateRectangularPatternPanel::ModifyPatternPropagateDefinition(const QARUnicodeString& tag) {
  if (tag == "NumberU")
    _Send(new QARPrtNumberUNotification());
  else if (tag == "NumberV")
    _Send(new QARPrtNumberVNotification());
  else if (tag == "Angle")
    _Send(new QARPrtAngleXYNotification());
}

void QARPrtCreateRectangularPatternPanel::ModifyStaggeredPatternDefinition(const QARUnicodeString&) {
  _Send(new QARPrtStagerStepNotification());
}

// ---------------------------------------------------------------------------------------------
// Derivation
// ---------------------------------------------------------------------------------------------
long QARPrtCreateRectangularPatternPanel::SetParms() {
  QARISpecObject_var pattern = GetPattern();
  if (FAILED(parameters_.MakeLengths(pattern))) return E_FAIL;
  // The subscription does not depend on the editor: a length without one is still followed.
  for (int d = 1; d <= 2; ++d) {
    if (directions_[d - 1].length) directions_[d - 1].length->SetParameter(parameters_[P::Length(d)], 10000);
    parameters_.Subscribe(P::Length(d));
  }
  return 0;
}

// Handles a change of count, spacing, length or unequal spacing. Missing lengths are made first,
// since the derivation may have to write them; if they cannot be had, nothing is derived or sent.
void QARPrtCreateRectangularPatternPanel::ModifyPattern(const QARUnicodeString& tag) {
  if (parameters_.LacksLengths(GetPattern()) && SetParms() < 0) return;
  int d = 0;
  Rules::Value changed = Rules::kNone;
  // ChangeNamed splits the tag into the direction, 1 or 2, and the kind of value; a tag it does
  // not know ends the handling.
  if (!Rules::ChangeNamed(tag, d, changed)) return;
  // The values the change derives are written before the command hears of it, so that it reads
  // them consistent; unequal spacings are first applied to the pattern, whose sum the length is.
  if (changed == Rules::kUnequalSpacing && PatternMode(d) == kUnequalSpacing)
    if (QARPrtModifyRectangularPatternCommand* command = CurrentRectangularCommand()) command->ActUnequalSpacing();
  // The mode is the one the combo shows, not the one stored in the pattern, and is -1 when the
  // text matches no mode.
  parameters_.Derive(GetPattern(), d, changed, ComboMode(d));
  switch (changed) {
    case Rules::kCount:
      // The cast gives both branches of the conditional a common type; two unrelated notification
      // pointers would not compile. The same holds for the other cases.
      _Send(d == 1 ? static_cast<QARNotification*>(new QARPrtNumber1Notification()) : new QARPrtNumber2Notification());
      break;
    case Rules::kSpacing:
      _Send(d == 1 ? static_cast<QARNotification*>(new QARPrtStep1Notification()) : new QARPrtStep2Notification());
      break;
    case Rules::kLength:
      _Send(d == 1 ? static_cast<QARNotification*>(new QARPrtLength1Notification()) : new QARPrtLength2Notification());
      break;
    // Unequal spacing sends nothing from here: the command has already been called directly above.
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Driving modes and unequal spacing
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRectangularPatternPanel::ModifyDrivingby(QARCommand*, QARNotification*, void* data) {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect) return;
  // The tags are compared as pointers, so the callback must be registered with the very values
  // Drivingby returns.
  const int d = data == RectPatternPanelTags::Drivingby(1) ? 1 : data == RectPatternPanelTags::Drivingby(2) ? 2 : 0;
  if (d == 0) return;
  const int mode = ComboMode(d);
  if (mode < 0) return;
  // Read before the new mode is written, as the step into or out of unequal spacing is told by
  // comparing the two. From 3 to 1 the equal step returns to the editor and the command is told;
  // from 1 to 3 only the command is told; from 0 to 2, or 3 to 3, neither happens.
  const int old = rect->GetSpacingMode(d);
  rect->SetSpacingMode(d, mode);
  SetRectangularPatternParameters(mode, d);
  if (mode != kUnequalSpacing && old == kUnequalSpacing) {
    // The equal step keeps its own slot while unequal spacing is shown, so it can be put back from
    // there.
    ReplaceSpacingEditor(d, parameters_[P::Step(d)]);
    _Send(new QARPrtEqualSpacingNotification());
  } else if (mode == kUnequalSpacing && old != kUnequalSpacing) {
    _Send(d == 1 ? static_cast<QARNotification*>(new QARPrtUnequalStepInFirstDirNotification())
                 : new QARPrtUnequalStepInSecondDirNotification());
  }
  parameters_.SetModeBounds(d, mode);
  parameters_.SetAccessModes(d, mode);
  // Comes after SetSpacingMode, because it reads the modes from the pattern and not from the
  // combos.
  ManageSquarePattCheck();
}

void QARPrtCreateRectangularPatternPanel::ModifyParm1(const QARIQvoParm_var& parameter) {
  ReplaceSpacingEditor(1, parameter);
}

void QARPrtCreateRectangularPatternPanel::ModifyParm2(const QARIQvoParm_var& parameter) {
  ReplaceSpacingEditor(2, parameter);
}

void QARPrtCreateRectangularPatternPanel::ReplaceSpacingEditor(int d, const QARIQvoParm_var& parameter) {
  // The slot is replaced before the null test: a null parameter still reaches it, but the editor
  // on show stays and nothing is subscribed.
  parameters_.Replace(P::SpacingShown(d), parameter);
  if (!parameter) return;
  Direction& direction = directions_[d - 1];
  QARDlgFrame* frame = direction.firstFrame;
  if (direction.spacing && direction.spacing->GetVisibility() == QARDlgShow) {
    direction.spacing->SetVisibility(QARDlgHide);
    // The old editor is taken out of the frame's tabs before it goes, so that the new one can be
    // aligned in its place.
    frame->RemoveAlongVerticalTab(direction.spacing, 2);
    frame->RemoveAlongVerticalTab(direction.spacing, 4);
    frame->RemoveAlongHorizontalTab(direction.spacing, 4);
    // The destruction is only requested here and happens later, so the pointer is cleared at once
    // and must not be used again.
    direction.spacing->RequestDelayedDestruction();
    direction.spacing = nullptr;
  }
  direction.spacing = new QARQvoParamFrame(frame, "Spacing", parameter,
                                           QARQvo::QARQvoNoLabel | QARQvo::QARQvoWithSpinner, QARUnicodeString());
  // The new editor lines up with the count editor vertically and with its own label horizontally.
  frame->InsertAlongVerticalTab(direction.spacing, direction.number);
  frame->InsertAlongHorizontalTab(direction.spacing, direction.spacingLabel);
  // Subscribed anew because the slot now holds another parameter, whose changes must reach
  // OnParameterChanged.
  parameters_.Subscribe(P::SpacingShown(d));
}

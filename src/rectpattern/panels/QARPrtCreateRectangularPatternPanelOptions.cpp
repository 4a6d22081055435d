// The classic rectangular pattern panel's layout options: the staggered layout with its two kinds
// and its half step, identical instances, the simplified geometry and the stagger's sensitivity
// that the command sets.
#include "framework/commands/QARPrtModifyCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/errors.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"

using P = RectPatternParameters;

// The pattern is written first, and the controls then follow it: the stagger's step editor takes
// the box's state, while the row menus and the simplified-geometry box take the opposite one. A
// missing box counts as unchecked. The update request goes out last, when pattern and panel agree.
void QARPrtCreateRectangularPatternPanel::CheckStagPatt(QARCommand*, QARNotification*, void*) {
  if (!QARIRectPatt_var(GetPattern())) return;
  const bool on = staggeredCheck_ && staggeredCheck_->GetState() == QARDlgCheck;
  parameters_.ApplyStagger(GetPattern(), on);
  SetStagParamSensitivity(on ? QARDlgEnable : QARDlgDisable);
  SetRowMenusSensitivity(on ? QARDlgDisable : QARDlgEnable);
  // A staggered pattern shows all its instances: no simplified geometry.
  if (checkSimpleGeom_) {
    // Unchecked with its notification, because this method does not write the simplified geometry
    // itself; that is the work of CheckSimpleGeom.
    if (on) checkSimpleGeom_->SetState(QARDlgUncheck, 1);
    checkSimpleGeom_->SetSensitivity(on ? QARDlgDisable : QARDlgEnable);
  }
  // Kind 0 stands for no stagger; otherwise the icon shows the kind the pattern holds, 1 or 2 as
  // the two buttons set it.
  ChangeStagPattIcon(on ? QARIRectPatt_var(GetPattern())->GetStaggerKind() : 0);
  UpdateStaggerSensitivity();
  _Send(new QARPrtPattUpdateNotification());
}

void QARPrtCreateRectangularPatternPanel::StagPatt1Pressed(QARCommand*, QARNotification*, void*) { PressStagPatt(1); }

void QARPrtCreateRectangularPatternPanel::StagPatt2Pressed(QARCommand*, QARNotification*, void*) { PressStagPatt(2); }

// Changes only the kind, for the pattern and the icon; whether the layout is staggered stays with
// CheckStagPatt.
void QARPrtCreateRectangularPatternPanel::PressStagPatt(int kind) {
  if (!QARIRectPatt_var(GetPattern())) return;
  P::ApplyStaggerKind(GetPattern(), kind);
  ChangeStagPattIcon(kind);
  _Send(new QARPrtPattUpdateNotification());
}

// Does nothing while the half-step setting is 0, so the pattern then keeps the half step it has.
void QARPrtCreateRectangularPatternPanel::CheckHalfStagStep(QARCommand*, QARNotification*, void*) {
  if (prt_pattern_stagger_half == 0 || !QARIRectPatt_var(GetPattern()) || !checkHalfStagStep_) return;
  const bool on = checkHalfStagStep_->GetState() == QARDlgCheck;
  // The pattern is written in both directions, as the call comes first in the test. Checked and
  // accepted: the step editor is left as it is. Checked but refused: the editor is enabled and the
  // box goes back to unchecked. Unchecked: the editor is enabled, since the step is the user's
  // again.
  if (!P::ApplyHalfStep(GetPattern(), on) || !on) {
    SetStagParamSensitivity(QARDlgEnable);
    if (on) checkHalfStagStep_->SetState(QARDlgUncheck, 1);
  }
  // The rows move with the step: the command lays the instances out again.
  _Send(new QARPrtPattUpdateNotification());
}

// The step editor is disabled first and enabled again only for a staggered pattern whose stagger
// is allowed; the half step has the last word. With a staggered pattern, QARDlgEnable and the half
// step checked, the editor goes off, on and off again, and so ends insensitive. Keep this order.
void QARPrtCreateRectangularPatternPanel::SetStagerStepSensitivity(unsigned long sensitivity) {
  const QARIRectPatt_var rect(GetPattern());
  if (!staggeredCheck_ || !rect) return;
  staggeredCheck_->SetSensitivity(static_cast<int>(sensitivity));
  SetStagParamSensitivity(QARDlgDisable);
  bool staggered = false;
  rect->IsStaggered(staggered);
  // The box tells its change only when it changes: the command calls this at each refresh. A
  // stagger the command withdraws is not the user's: the pattern stays staggered.
  if (staggered) {
    const bool allowed = sensitivity == QARDlgEnable;
    const int state = allowed ? QARDlgCheck : QARDlgUncheck;
    // Without the comparison, an allowed stagger would notify at each refresh, and CheckStagPatt
    // answers with an update request that can bring the next refresh. Withdrawing passes 0, so
    // that CheckStagPatt does not write the unchecked state to the pattern.
    if (staggeredCheck_->GetState() != state) staggeredCheck_->SetState(state, allowed ? 1 : 0);
    if (allowed) SetStagParamSensitivity(QARDlgEnable);
  }
  if (checkHalfStagStep_ && checkHalfStagStep_->GetState() == QARDlgCheck) SetStagParamSensitivity(QARDlgDisable);
}

// Sends no update request. The count editor of the second direction is enabled whenever identical
// instances end up off, by the user's choice or because the pattern refused them.
void QARPrtCreateRectangularPatternPanel::CheckSquarePatt(QARCommand*, QARNotification*, void*) {
  QARQvoParamFrame* second = directions_[1].number;
  if (prt_pattern_iden_inst == 0 || !QARIRectPatt_var(GetPattern()) || !checkSquarePatt_ || !second) return;
  const bool on = checkSquarePatt_->GetState() == QARDlgCheck;
  // Checked and accepted is the one case that ends here, with the second count editor left
  // untouched.
  if (P::ApplyIdenticalInstances(GetPattern(), on) && on) return;
  second->SetSensitivity(QARDlgEnable);
  if (on) checkSquarePatt_->SetState(QARDlgUncheck, 1);
}

long QARPrtCreateRectangularPatternPanel::ManageSquarePattCheck() {
  const QARIRectPatt_var rect(GetPattern());
  if (!rect || !checkSquarePatt_) return E_FAIL;
  // One direction in kSpacingAndLength is enough to withdraw the option: modes 0 and 1 leave the
  // box available, modes 1 and 2 do not.
  if (rect->GetSpacingMode(1) != kSpacingAndLength && rect->GetSpacingMode(2) != kSpacingAndLength) {
    checkSquarePatt_->SetSensitivity(QARDlgEnable);
    return 0;
  }
  // Read before the box is unchecked: that notifies, and CheckSquarePatt may then clear the
  // pattern's flag, after which the message would be lost.
  const bool wasOn = rect->GetIdenticalInstances() == 1;
  checkSquarePatt_->SetState(QARDlgUncheck, 1);
  checkSquarePatt_->SetSensitivity(QARDlgDisable);
  if (wasOn) {
    // The pattern is written here too, so that the result does not hang on the box's notification.
    // The message needs a running command; without one the option still goes off, silently.
    P::ApplyIdenticalInstances(GetPattern(), false);
    if (QARPrtModifyPatternCommand* command = GetModifyPatternCommand())
      command->ManageError(new QARPrtInputError(0x20031, "PrtPattInp31", "QARPrtErrorMsg"));
  }
  return 0;
}

// A missing box is written to the pattern as no simplified geometry.
void QARPrtCreateRectangularPatternPanel::CheckSimpleGeom(QARCommand*, QARNotification*, void*) {
  if (!QARIRectPatt_var(GetPattern())) return;
  P::ApplySimplifiedGeometry(GetPattern(), checkSimpleGeom_ && checkSimpleGeom_->GetState() == QARDlgCheck);
  _Send(new QARPrtPattUpdateNotification());
}

// ---------------------------------------------------------------------------------------------
// Symmetrical distribution
// ---------------------------------------------------------------------------------------------
void QARPrtCreateRectangularPatternPanel::AddSymmetricalDistributionContextualMenu() {
  const QARUnicodeString text = ResourceText("SymmetricalDistribution", "Symmetrical Distribution");
  // Only the two row editors get the menu; the third position editor holds the rotation angle.
  AddSymmDistCtxMenu(positionEditors_[0], text, 1);
  AddSymmDistCtxMenu(positionEditors_[1], text, 2);
}

void QARPrtCreateRectangularPatternPanel::AddSymmDistCtxMenu(QARQvoParamFrame* editor, const QARUnicodeString& text,
                                                             int direction) {
  // The menu is looked up by name on the editor, so repeated calls add no second one. An
  // insensitive editor gets none now, but a later call can still add it.
  if (!editor || editor->GetSensitivity() != QARDlgEnable || QARDlgContextualMenu::Of(editor, "SymmDistMenu")) return;
  auto* menu = new QARDlgContextualMenu(editor, "SymmDistMenu");
  auto* item = new QARDlgPushItem(menu, "SymmDirPushItm", 0);
  item->SetTitle(text);
  using Self = QARPrtCreateRectangularPatternPanel;
  // The item carries no data: the direction is told by which of the two callbacks is attached.
  if (direction == 1)
    AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(), &Self::PushSymmetricalDistribution1,
                             nullptr);
  else if (direction == 2)
    AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(), &Self::PushSymmetricalDistribution2,
                             nullptr);
}

void QARPrtCreateRectangularPatternPanel::SetRowMenusSensitivity(int sensitivity) {
  // An editor that was never given the menu is passed over.
  for (QARQvoParamFrame* editor : {positionEditors_[0], positionEditors_[1]})
    if (QARDlgContextualMenu* menu = QARDlgContextualMenu::Of(editor, "SymmDistMenu"))
      menu->SetSensitivity(sensitivity);
}

void QARPrtCreateRectangularPatternPanel::PushSymmetricalDistribution1(QARCommand*, QARNotification*, void*) {
  if (prt_pattern_symmetrical_distribution != 0) _Send(new QARPrtSymmetricDist1Notification());
}

void QARPrtCreateRectangularPatternPanel::PushSymmetricalDistribution2(QARCommand*, QARNotification*, void*) {
  if (prt_pattern_symmetrical_distribution != 0) _Send(new QARPrtSymmetricDist2Notification());
}

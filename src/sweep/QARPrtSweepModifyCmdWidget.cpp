// The rib and slot definition command with its widget panel: the handlers of the widget's events
// (selections become the notifications the classic panel sends, so that one state graph serves
// both panels; options change the sweep and are journaled as the classic panel's are) and what
// the command shows in the widget after a change.
#include <string>

#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "qar/knowledge.h"
#include "qar/sketch.h"
#include "sweep/QARPrtSweepModifyCmd.h"
#include "sweep/QARPrtSweepPanelVid.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"

namespace {

using Command = QARPrtSweepModifyCmd;
using Widget = QARPrtSweepPanelVidWidget;

}  // namespace

void QARPrtSweepModifyCmd::AddWidgetHandlers() {
  if (!widget_) return;
  static const WidgetEventRow<Command> kRows[] = {
      {&Widget::QARPrtSweepProfileEditorClick, &Command::ProfileEditorClick},
      {&Widget::QARPrtSweepCenterCurveEditorClick, &Command::CenterCurveEditorClick},
      {&Widget::QARPrtSweepSimpleCheckClick, &Command::ToggleThin},
      {&Widget::QARPrtSweepThinCheckClick, &Command::ToggleThin},
      {&Widget::QARPrtSweepNeutralCheckClick, &Command::ToggleNeutralFiber},
      {&Widget::QARPrtSweepMergeCheckClick, &Command::ToggleMerge},
      {&Widget::QARPrtSweepMergeEndCheckClick, &Command::ToggleMergeEnds},
      {&Widget::QARPrtSweepProfileControlClick, &Command::ProfileControlChosen},
      {&Widget::QARPrtSweepProfileControlEditorClick, &Command::ProfileControlChosen},
      {&Widget::QARPrtSweepMoveToPathClick, &Command::MoveToPathClicked},
  };
  SubscribeEventTable(widget_, this, kRows);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                        &Command::PreviewClicked);
}

void QARPrtSweepModifyCmd::EnableWidgetButtons(bool enabled) {
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, enabled);
}

void QARPrtSweepModifyCmd::ShowProfileInWidget() {
  QARISweep_var sweep(feature_);
  if (widget_ && sweep) {
    ShowProfileContent(*widget_, sweep->GetProfile());
    if (QARISpecObject_var curve = sweep->GetCenterCurveElement()) widget_->SetCenterCurveSelector(curve);
    widget_->UpdateMergeSweepEnds();
  }
}

void QARPrtSweepModifyCmd::ProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtProfileNotification);
}

void QARPrtSweepModifyCmd::CenterCurveEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtCenterCrvNotification);
}

void QARPrtSweepModifyCmd::ToggleThin(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  sweep->SetThin(1 - sweep->IsThin());
  ThinChanged();
}

// The second thickness is driven by the first while the fibre is neutral.
void QARPrtSweepModifyCmd::ToggleNeutralFiber(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  const int neutral = 1 - sweep->IsNeutralFiber();
  sweep->SetNeutralFiber(neutral);
  if (QARIQvoParm_var second = sweep->GetThinThickness(2)) second->SetUserAccessMode(neutral ? 0 : 3);
  NeutralFiberChanged();
}

void QARPrtSweepModifyCmd::ToggleMerge(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  sweep->SetMergeEnd(1 - sweep->IsMergeEnd());
  MergeChanged();
}

// Both ends up to next, or back to none; the first end's event journals the merge mode and
// refreshes OK and Preview, as it does for the classic panel's check.
void QARPrtSweepModifyCmd::ToggleMergeEnds(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISweep_var sweep(feature_);
  if (!sweep) return;
  const bool merged =
      std::string(sweep->GetEndType(2)) == strUpToNext && std::string(sweep->GetEndType(1)) == strUpToNext;
  const char* type = merged ? strNone : strUpToNext;
  sweep->SetEndType(2, type);
  sweep->SetEndType(1, type);
  UpdateShape(1, 1);
}

void QARPrtSweepModifyCmd::ProfileControlChosen(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISweep_var sweep(feature_);
  if (!sweep || !widget_) return;
  int control = -1;
  widget_->GetProfileControlComboIndex(control);
  if (control == kKeepAngleControl) {
    sweep->SetKeepAngleOption();
    if (QARIPrtSweep_var modeled{feature_}; modeled && modeled->IsMoveProfileToPath()) SetMoveProfileToPath(0);
    UpdateShape(1, 1);
    if (QARIPrtSweepAuto_var journal = Journal()) journal->LogKeepAngleOption();
  } else if (control == kPullingDirectionControl || control == kReferenceSurfaceControl) {
    GiveUpProfileControl(control);
    if (control == kPullingDirectionControl)
      SendNotification(this, this, new QARPrtPullDirNotification);
    else
      SendNotification(this, this, new QARPrtRefSurfaceNotification);
  }
}

void QARPrtSweepModifyCmd::MoveToPathClicked(QARBaseUnknown*, QARSYPEventArgs*) {
  unsigned char checked = 0;
  if (widget_) widget_->GetMoveToPathCheckStatus(checked);
  SetMoveProfileToPath(checked);
}

void QARPrtSweepModifyCmd::PreviewClicked(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args) args->Consume();
  PreviewAction(nullptr);
}

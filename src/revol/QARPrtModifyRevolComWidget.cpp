// The shaft and groove definition command with its widget panel: the handlers of the widget's
// events (selections become the notifications the classic panel sends, so that one state graph
// serves both panels; options change the revolution directly) and what the command shows in the
// widget after a change.
#include "framework/sketchbased/LimitKindNotifications.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "revol/QARPrtModifyRevolCom.h"
#include "revol/QARPrtRevolPanelVid.h"
#include "revol/QARPrtRevolPanelVidWidget.h"
#include "revol/RevolReverseSideMode.h"

namespace {

using Command = QARPrtModifyRevolCom;
using Widget = QARPrtRevolPanelVidWidget;

// The line of limit's combo, -1 when the widget has no such combo.
int comboLine(const Widget& widget, int limit) {
  int line = -1;
  if (limit == 1)
    widget.GetFirstAngleComboIndex(line);
  else
    widget.GetSecondAngleComboIndex(line);
  return line;
}

bool isUpToElementLine(int line) { return line == PrtLimitUpToPlane || line == PrtLimitUpToSurface; }

// A new kind chosen in limit's combo: written on the limit (made first when the revolution has
// none yet), then the graph is told, and the shape follows unless the kind still waits for an
// element.
void changeLimitType(Command& command, int limit) {
  const QARISpecObject_var feature = command.GiveMyFeature();
  QARIRevol_var revolution(feature);
  QARIPrtRevol_var modeled(feature);
  Widget* widget = command.GetWidget();
  if (!revolution || !modeled || !widget) return;
  const int line = comboLine(*widget, limit);
  if (modeled->AreLimitsReady() == E_FAIL) {
    revolution->CreateLimits();
    command.ManageModelCB(1);
  }
  if (line < PrtLimitDimension || line > PrtLimitUpToSurface) return;
  // The lines are the kinds, but for a groove's up to next, written as a pocket's.
  const int kind = line == PrtLimitUpToNext && QARIGroove_var(feature) ? PrtLimitUpToNextPocket : line;
  revolution->SetLimitType(limit, kind);
  command.SendNotification(&command, &command, NewLimitKindNotification(limit, line));
  if (!isUpToElementLine(line)) command.UpdateShape(1, 1);
}

// A click in limit's element selector starts the pick of its element only for an up-to-element kind.
void clickLimitSelector(Command& command, int limit) {
  Widget* widget = command.GetWidget();
  if (!QARIRevol_var(command.GiveMyFeature()) || !widget) return;
  const int line = comboLine(*widget, limit);
  if (isUpToElementLine(line)) command.SendNotification(&command, &command, NewLimitKindNotification(limit, line));
}

// Flips an option flag of the revolution, then lets the command follow it as it follows the
// classic panel's change; an error on the way is shown, never let out of the widget's event.
void flipOption(Command& command, int (QARIRevol::*get)(), HRESULT (QARIRevol::*set)(int), void (Command::*follow)()) {
  QARIRevol_var revolution(command.GiveMyFeature());
  if (!revolution) return;
  const int flipped = 1 - (revolution.get()->*get)();
  try {
    (revolution.get()->*set)(flipped);
    (command.*follow)();
  } catch (QARError* error) {
    command.ManageError(error);
  }
}

}  // namespace

void QARPrtModifyRevolCom::AddEventHandlers() {
  if (!widget_) return;
  static const WidgetEventRow<Command> subscriptions[] = {
      {&Widget::QARPrtRevolProfileEditorClick, &Command::ProfileEditorClick},
      {&Widget::QARPrtRevolAxisEditorClick, &Command::AxisEditorClick},
      {&Widget::QARPrtRevolReverseDirectionClick, &Command::UpdateReverseDirectionVid},
      {&Widget::QARPrtRevolSimpleCheckClick, &Command::UpdateThinCheckVid},
      {&Widget::QARPrtRevolThinCheckClick, &Command::UpdateThinCheckVid},
      {&Widget::QARPrtRevolNeutralCheckClick, &Command::UpdateNeutralFiberVid},
      {&Widget::QARPrtRevolMergeCheckClick, &Command::UpdateMergeVid},
      {&Widget::QARPrtRevolFirstAngleComboSelect, &Command::UpdateFirstLimitEndTypeVid},
      {&Widget::QARPrtRevolFirstAngleEditorClick, &Command::ClickInEndLimitSelectorVid},
      {&Widget::QARPrtRevolSecondAngleComboSelect, &Command::UpdateSecondLimitEndTypeVid},
      {&Widget::QARPrtRevolSecondAngleEditorClick, &Command::ClickInStartLimitSelectorVid},
      {&Widget::QARPrtRevolRevSideButtonClick, &Command::ReverseSideClick},
  };
  SubscribeEventTable(widget_, this, subscriptions);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this, &Command::PreviewClick);
}

// ---------------------------------------------------------------------------------------------
// Selections: the notifications the state graph waits for
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::ProfileEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtProfileNotification);
}

void QARPrtModifyRevolCom::AxisEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisSelNotification);
}

void QARPrtModifyRevolCom::UpdateFirstLimitEndTypeVid(QARBaseUnknown*, QARSYPEventArgs*) { changeLimitType(*this, 1); }

void QARPrtModifyRevolCom::UpdateSecondLimitEndTypeVid(QARBaseUnknown*, QARSYPEventArgs*) { changeLimitType(*this, 2); }

void QARPrtModifyRevolCom::ClickInEndLimitSelectorVid(QARBaseUnknown*, QARSYPEventArgs*) {
  clickLimitSelector(*this, 1);
}

void QARPrtModifyRevolCom::ClickInStartLimitSelectorVid(QARBaseUnknown*, QARSYPEventArgs*) {
  clickLimitSelector(*this, 2);
}

// ---------------------------------------------------------------------------------------------
// Options: the revolution changed here, then shown, journalled and checked as the classic
// panel's changes are
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::UpdateThinCheckVid(QARBaseUnknown*, QARSYPEventArgs*) {
  flipOption(*this, &QARIRevol::IsThin, &QARIRevol::SetThin, &Command::UpdateThinCheck);
}

void QARPrtModifyRevolCom::UpdateMergeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  flipOption(*this, &QARIRevol::IsMergeEnd, &QARIRevol::SetMergeEnd, &Command::UpdateThinMerge);
}

void QARPrtModifyRevolCom::UpdateNeutralFiberVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  const int neutral = 1 - revolution->IsNeutralFiber();
  revolution->SetNeutralFiber(neutral);
  // On the neutral fibre the thickness is shared out on both sides: the second one is not asked.
  if (QARIQvoParm_var second = revolution->GetThinThickness(2))
    second->SetUserAccessMode(neutral == 1 ? QARParmAccessReadOnly : QARParmAccessEditable);
  UpdateNeutralFiber();
}

void QARPrtModifyRevolCom::UpdateReverseDirectionVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtRevDirAxis_var axis(feature_);
  QARIPrtRevol_var modeled(feature_);
  if (!axis || !modeled) return;
  axis->Reverse();
  // No agent waits for it; the graph learns of the reversal as the classic panel's would tell it.
  SendNotification(this, this, new QARPrtAxisRevNotification);
  if (modeled->HasValidAxis()) UpdateShape(1, 1);
}

void QARPrtModifyRevolCom::ReverseSideClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  switch (reverseSideMode_) {
    case 1:
      revolution->SetSide(-revolution->GetSide());
      break;
    case 2:
      revolution->SetOuterSide(1 - revolution->IsOuterSide());
      break;
    default:
      break;
  }
  UpdateShape(1, 1);
  UpdatePanelButtons();
}

void QARPrtModifyRevolCom::PreviewClick(QARBaseUnknown*, QARSYPEventArgs* args) {
  args->Consume();
  PreviewAction(nullptr);
}

// ---------------------------------------------------------------------------------------------
// What the command shows in the widget
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::UpdateAxisVid() {
  if (!QARIRevol_var(feature_) || !QARIPrtRevol_var(feature_) || !widget_) return;
  widget_->ShowAxis(feature_);
  UpdateReverseSideVid();
}

void QARPrtModifyRevolCom::UpdateProfileVid() {
  if (!QARIRevol_var(feature_) || !widget_) return;
  widget_->ShowProfile(feature_);
  // A surface profile cannot be made thin.
  QARIPrtRevol_var modeled(feature_);
  const unsigned char thinEnabled = !modeled || FAILED(modeled->IsThinExcluded()) ? 1 : 0;
  widget_->SetThinCheckEnable(thinEnabled);
  UpdateReverseSideVid();
}

void QARPrtModifyRevolCom::UpdateReverseSideVid() {
  QARIRevol_var revolution(feature_);
  if (!revolution || !QARIPrtRevol_var(feature_) || !widget_) return;
  // A thin revolution keeps its material on both sides of the profile: there is no side to choose.
  reverseSideMode_ = revolution->IsThin() ? 0 : RevolReverseSideMode(feature_.get());
  widget_->SetVisibilityReverseSide(reverseSideMode_ != 0 ? 1 : 0);
}

void QARPrtModifyRevolCom::ManageWidgetSelectorFocus(int field, bool on) {
  if (widget_) widget_->ManageSelectorFocus(field, on ? 1 : 0);
}

void QARPrtModifyRevolCom::SetWidgetIndicatorsVisible(bool visible) {
  if (widget_) widget_->SetSelectorIndicatorVisibility(visible ? 1 : 0);
}

void QARPrtModifyRevolCom::ShowLimitElementVid(int limit, const QARISpecObject_var& element) {
  if (!widget_) return;
  if (limit == 1)
    widget_->SetFirstAngleSelector(element);
  else
    widget_->SetSecondAngleSelector(element);
}

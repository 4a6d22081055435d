// The pad and pocket definition command with its widget panel: the start of the panel, the
// handlers of the widget's events (each changes the prism, or sends the command the notification
// the classic panel would send, so that one state graph serves both panels), and what the command
// writes back into the widget.
#include "framework/sketchbased/LimitKindNotifications.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidControlRules.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "prism/PrismLimitLines.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanelVid.h"
#include "prism/QARPrtPrismPanelVidWidget.h"
#include "prism/SecondThicknessAccess.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/sketch.h"

namespace {

// A switch of the prism made from a widget button: the shape follows at once.
template <class Change>
void changeThenUpdateShape(QARPrtModifyPrismCom& command, const QARISpecObject_var& feature, Change change) {
  // The feature is queried for its prism interface on the spot rather than through the command's
  // prism_. If it has none, neither the change nor the shape update runs, so the lambdas passed in
  // can take the prism by reference without a null test.
  QARIPrism_var prism(feature);
  if (!prism) return;
  change(*prism.get());
  command.UpdateShape(1, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------------
QARVidFraDialog* QARPrtModifyPrismCom::GiveMyVidPanel() { return vidPanel_; }

// Without a vidPanel_ nothing is created here and widget_ is not set, which is why the methods
// below test widget_ before they write to it. The widget has to exist before AddEventHandlers,
// since the event table is subscribed on it.
void QARPrtModifyPrismCom::InitializeWidgetPanel() {
  if (!vidPanel_) return;
  widget_ = ShowForFeature<QARPrtPrismPanelVidWidget>(vidPanel_, feature_);
  AddEventHandlers();
  if (widget_) widget_->SetFocusInMainParameterEditor(1);
}

void QARPrtModifyPrismCom::UpdateWidgetPanelButtons(bool complete) {
  if (!vidPanel_) return;
  vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, complete);
  // Second half of a handshake with UpdateProfileVid, which sets focusPending_ to 1 when a first
  // profile element is shown. The focus moves only once the inputs are complete, so an incomplete
  // prism keeps the request pending for a later call.
  if (!complete || !widget_ || focusPending_ != 1) return;
  if (profileShownCount_ < 1) profileShownCount_ = 1;
  if (profileShownCount_ < 2) {
    widget_->SetFocusInMainParameterEditor(1);
    // Clearing the request makes the move happen once. On a first pick the count goes from 0 to 1
    // and the request is set; the next complete refresh moves the focus and clears it. Later
    // refreshes then leave the focus where the user put it.
    focusPending_ = 0;
  }
}

void QARPrtModifyPrismCom::ManageWidgetFocus(int field, int on) {
  // The widget numbers its selectors 1 profile, 2 direction, 3 end limit, 4 start limit.
  static constexpr int kWidgetSelector[] = {0, 3, 4, 1, 2};
  // The range test protects the table index; entry 0 is only a filler. The command's own order is
  // end limit, start limit, profile, direction, so field 1 gives selector 3 and field 3 gives
  // selector 1.
  if (!widget_ || field < 1 || field > 4) return;
  widget_->ManageSelectorFocus(kWidgetSelector[field], on);
}

void QARPrtModifyPrismCom::AddEventHandlers() {
  using W = QARPrtPrismPanelVidWidget;
  using C = QARPrtModifyPrismCom;
  // The table is static because it holds only event and member function pointers; the command
  // instance is passed separately when subscribing. The thin and simple buttons share one handler,
  // which flips the prism's state instead of reading the button.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARPrtPrismThinCheckClick, &C::UpdateThinCheckVid},
      {&W::QARPrtPrismNeutralCheckClick, &C::UpdateNeutralFiberVid},
      {&W::QARPrtPrismMergeCheckClick, &C::UpdateMergeVid},
      {&W::QARPrtPrismSymetricalCheckClick, &C::UpdateSymetricalVid},
      {&W::QARPrtPrismOuterSideCheckClick, &C::UpdateOuterSideVid},
      {&W::QARPrtPrismInnerSideCheckClick, &C::UpdateInnerSideVid},
      {&W::QARPrtPrismReverseDirectionCheckClick, &C::UpdateReverseDirectionVid},
      {&W::QARPrtPrismNormalDirectionCheckClick, &C::UpdateCheckNormalVid},
      {&W::QARPrtPrismNotNormalDirectionCheckClick, &C::UpdateCheckNotNormalVid},
      {&W::QARPrtPrismFirstLimitComboSelect, &C::UpdateFirstLimitEndTypeVid},
      {&W::QARPrtPrismSecondLimitComboSelect, &C::UpdateSecondLimitEndTypeVid},
      {&W::QARPrtPrismSimpleCheckClick, &C::UpdateThinCheckVid},
      {&W::QARPrtProfileEditorClick, &C::ClickInSelectorProfileVid},
      {&W::QARPrtEndLimitEditorClick, &C::ClickInEndLimitSelectorVid},
      {&W::QARPrtStartLimitEditorClick, &C::ClickInStartLimitSelectorVid},
  };
  SubscribeEventTable(widget_, this, kRows);
  // The preview button belongs to the dialog, not to the widget inside it, so it is subscribed
  // apart from the table.
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                        &QARPrtModifyPrismCom::ClickInPreviewButtonVid);
}

// ---------------------------------------------------------------------------------------------
// The widget's events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::UpdateThinCheckVid(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  prism->SetThin(prism->IsThin() ? 0 : 1);
  UpdateThinCheck();
}

void QARPrtModifyPrismCom::UpdateMergeVid(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  prism->SetMergeEnd(prism->IsMergeEnd() ? 0 : 1);
  UpdateThinMerge();
}

void QARPrtModifyPrismCom::UpdateNeutralFiberVid(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  // The new value is worked out once, before the prism changes, because both the flag and the
  // access mode of the second thickness depend on it.
  const int neutral = prism->IsNeutralFiber() ? 0 : 1;
  prism->SetNeutralFiber(neutral);
  // On the neutral fibre the second thickness follows the first.
  if (QARIQvoParm_var second = prism->GetThinThickness(2))
    second->SetUserAccessMode(neutral ? kSecondThicknessDriven : QARParmAccessEditable);
  UpdateNeutralFiber();
}

void QARPrtModifyPrismCom::UpdateSymetricalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIPrism_var& prism = prism_;
  if (!prism) return;
  try {
    // The prism's symmetry event journals the change and refreshes the buttons (CommonUpdateSym).
    prism->SetSymmetric(prism->IsSymmetric() ? 0 : 1);
  } catch (QARError* error) {
    // A refused switch is handled here and does not leave the event handler: the check mark is
    // cleared and the error goes to ManageError.
    if (widget_) widget_->SetSymetricalCheckState(0);
    ManageError(error);
  }
  UpdateShape(1, 1);
}

void QARPrtModifyPrismCom::UpdateInnerSideVid(QARBaseUnknown*, QARSYPEventArgs*) {
  changeThenUpdateShape(*this, feature_, [](QARIPrism& prism) { prism.ReverseSide(); });
}

void QARPrtModifyPrismCom::UpdateOuterSideVid(QARBaseUnknown*, QARSYPEventArgs*) {
  // Subtracting from 1 flips the flag, 0 to 1 and 1 to 0, and relies on IsOuterSide returning only
  // those two values.
  changeThenUpdateShape(*this, feature_, [](QARIPrism& prism) { prism.SetOuterSide(1 - prism.IsOuterSide()); });
}

void QARPrtModifyPrismCom::UpdateReverseDirectionVid(QARBaseUnknown*, QARSYPEventArgs*) {
  changeThenUpdateShape(*this, feature_, [](QARIPrism& prism) { prism.ReverseDirection(); });
}

void QARPrtModifyPrismCom::UpdateCheckNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtPrism_var prtPrism(feature_);
  if (!prism_ || !prtPrism) return;
  prtPrism->SetNormalToProfile();
  UpdateShape(1, 1);
}

void QARPrtModifyPrismCom::UpdateCheckNotNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  // The prism is not changed here; the command only sends itself the notification.
  if (prism_) SendNotification(this, this, new QARPrtAxisSelNotification());
}

void QARPrtModifyPrismCom::UpdateLimitEndTypeVid(int limit) {
  const QARIPrism_var& prism = prism_;
  if (!prism || !widget_) return;
  int line = -1;
  if (limit == 1)
    widget_->GetFirstLimitComboIndex(line);
  else
    widget_->GetSecondLimitComboIndex(line);
  // The notification is made before the prism is touched, so a line that has none, such as a line
  // still at -1, leaves the limit type as it was.
  QARNotification* notification = NewLimitKindNotification(limit, line);
  if (!notification) return;
  // The combo line doubles as the limit type, except that up-to-next on a pocket has a type of its
  // own. The type is set before the notification is sent, so whatever handles it finds the new
  // type on the prism.
  const int kind = line == PrtLimitUpToNext && QARIPocket_var(feature_) ? PrtLimitUpToNextPocket : line;
  prism->SetLimitType(limit, kind);
  SendNotification(this, this, notification);
  // An up-to-element limit waits for its element before the shape can follow.
  if (line != kUpToPlaneLine && line != kUpToSurfaceLine) UpdateShape(1, 1);
}

void QARPrtModifyPrismCom::UpdateFirstLimitEndTypeVid(QARBaseUnknown*, QARSYPEventArgs*) { UpdateLimitEndTypeVid(1); }

void QARPrtModifyPrismCom::UpdateSecondLimitEndTypeVid(QARBaseUnknown*, QARSYPEventArgs*) { UpdateLimitEndTypeVid(2); }

void QARPrtModifyPrismCom::ClickInSelectorProfileVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (prism_) SendNotification(this, this, new QARPrtProfileNotification());
}

// A click in a limit's element selector asks again for the element of an up-to-element limit.
void QARPrtModifyPrismCom::ClickInLimitSelectorVid(int limit) {
  if (!prism_ || !widget_) return;
  int line = -1;
  if (limit == 1)
    widget_->GetFirstLimitComboIndex(line);
  else
    widget_->GetSecondLimitComboIndex(line);
  // For other kinds of limit the click does nothing. The limit type is not set again, unlike in
  // UpdateLimitEndTypeVid, since only the element is being asked for.
  if (line == kUpToPlaneLine || line == kUpToSurfaceLine)
    SendNotification(this, this, NewLimitKindNotification(limit, line));
}

void QARPrtModifyPrismCom::ClickInEndLimitSelectorVid(QARBaseUnknown*, QARSYPEventArgs*) { ClickInLimitSelectorVid(1); }

void QARPrtModifyPrismCom::ClickInStartLimitSelectorVid(QARBaseUnknown*, QARSYPEventArgs*) {
  ClickInLimitSelectorVid(2);
}

void QARPrtModifyPrismCom::ClickInPreviewButtonVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  // The event is consumed first, so that mark stands even if the preview throws.
  if (args) args->Consume();
  PreviewAction(nullptr);
}

// ---------------------------------------------------------------------------------------------
// What the command shows in the widget
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismCom::UpdateProfileVid() {
  if (!prism_ || !widget_) return;
  const QARISpecObject_var profileObject = prism_->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  const int count = profile ? profile->GetElementCount() : 0;
  // Elements are numbered from 1, and an empty or absent profile gives a null first element.
  const QARISpecObject_var first = count > 0 ? profile->GetElement(1) : QARISpecObject_var();
  // A single element that is not a BRep is shown as itself. With two sketches, or one BRep
  // element, the selector gets the profile object together with its first element. An empty
  // profile passes two nulls.
  if (count < 2 && !QARIMfBRep_var(first))
    widget_->SetProfileSelector(first, QARISpecObject_var());
  else
    widget_->SetProfileSelector(profileObject, first);
  // The count stops this from firing again when the profile is later edited or replaced, so the
  // focus is requested for the first element only.
  if (first && profileShownCount_ < 1) {
    ++profileShownCount_;
    focusPending_ = 1;
  }
  QARIPrtPrism_var prtPrism(feature_);
  // A surface profile cannot be thin, in line with TakeSurfaceProfile, which clears the thin flag.
  // The check is also disabled when the feature gives no QARIPrtPrism.
  widget_->SetThinCheckEnable(prtPrism && !prtPrism->IsNonPlanarProfile() ? 1 : 0);
  widget_->ManageOuterOrReverseSideVisibility();
}

void QARPrtModifyPrismCom::UpdateDirectionVid() {
  const QARIPrism_var& prism = prism_;
  QARIPrtPrism_var prtPrism(feature_);
  if (!prism || !prtPrism || !widget_) return;
  // A prism normal to its profile shows no direction element, so the selector is given null.
  widget_->SetDirectionSelector(prtPrism->IsNormalToProfile() ? QARISpecObject_var() : prism->GetDirectionElement());
}

void QARPrtModifyPrismCom::UpdateVidLimitAfterCtxMenu(int limit, int kind) {
  if (!widget_) return;
  // The reverse of UpdateLimitEndTypeVid: a limit type is turned back into a combo line, as the
  // two numberings are not the same for every kind.
  const int line = QARPrtVidControlRules::LimitComboLine(kind);
  if (limit == 1) {
    widget_->SetFirstLimitComboIndex(line);
  } else if (limit == 2) {
    // The second limit's part is expanded before its line is set, so the new kind is not left in a
    // folded section.
    widget_->SetSecondLimitExpandFlag(1);
    widget_->SetSecondLimitComboIndex(line);
  }
}

void QARPrtModifyPrismCom::UpdateVidChkSymAfterCtxMenu(int state) {
  if (widget_) widget_->SetSymetricalCheckState(state);
}

void QARPrtModifyPrismCom::UpdateSelectorLimit(int limit, const QARISpecObject_var& element) {
  // Only the widget is written here, not the prism; a limit number other than 1 or 2 is ignored.
  if (!widget_) return;
  if (limit == 1)
    widget_->SetFirstLimitSelector(element);
  else if (limit == 2)
    widget_->SetSecondLimitSelector(element);
}

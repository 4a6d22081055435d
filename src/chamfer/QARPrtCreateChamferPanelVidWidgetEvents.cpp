// The chamfer widget's user side: the named events and their handlers, the one focus the three
// lists share, the length editor's place by mode, the enabling of the main frames and options,
// and the corner list.
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "fillet/vid/WidgetEvents.h"
#include "framework/vid/MultiSelectorListEvents.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/guimenus.h"

using QARPrtChamferWidget = QARPrtCreateChamferPanelVidWidget;

// Turns what the user does on the panel's controls into events without data, and lets the command
// push focus, enabling and corner changes back into the same controls. A handler first settles the
// widget's own state, such as list focus, length layout or the reverse check, and then dispatches,
// so a subscriber that reads the widget finds it up to date. The list focus is shared state:
// FocusList sets it, and OnClearSelection later reads it to tell which list a clear request is
// for. AddEventHandlers connects selectors and host notifications, while DescribeIntrospection
// exposes other handlers by name.
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARObjToChamfMultiSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARObjToChamfMultiSelRemoveEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARObjToChamfMultiSelReplaceEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARObjToChamfClearSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARHoldCurveMultiSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARHoldCurveRemoveClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARHoldCurveReplaceClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARHoldCurveClearSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARChamfCornersMultiSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARChamfCornersMultiSelRemoveEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARChamfCornersClearSelClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARChamfCornersCreateEdgeEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, ChamfCornerListOpenClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, ChamfCornerListCloseClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARModeComboClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARPropagationComboClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARExtremitiesComboClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARTrimSupportButtonClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARCornerCapButtonClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, QARReverseButtonClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, ChamfSymmetrExtCheckClickEvent)
QAR_PRT_VID_DEFINE_EVENT(QARPrtChamferWidget, ChamfDisplayOnlyParentsClickEvent)

namespace {

// The modes whose main value is the first length; the angle is the others'.
bool MainValueIsLength(int mode) { return mode == 0 || mode == 1 || mode == 5; }
constexpr int kReadOnly = 1;
constexpr int kEditable = 3;
// Compared directly with the mode combo's selected index, so reordering the combo's lines means
// changing this value and the next.
constexpr int kHoldCurveLengthLine = 5;
constexpr int kTwoLengthsLine = 1;

// Without corners the menu has one entry, creation by edges. With corners that entry sits between
// the edit and clear-all entries, which have nothing to act on while there are no corners.
QARGuiContextualMenuData CornerMenu(bool withCorners) {
  QARGuiContextualMenuData byEdges("", "QARPrtFilletCreateByEdgesCtxMenu");
  if (!withCorners) return byEdges;
  return QARGuiContextualMenuData("", "QARPrtFilletEditBlendCtxMenu") | byEdges |
         QARGuiContextualMenuData("", "QARPrtFilletClearAllBlendCtxMenu");
}

// Sets the access mode on the parameter shown in the frame, not on the frame itself. A null frame,
// or one that yields no parameter, is left alone.
void SetUserAccess(QARVidCtl* frame, unsigned char enable) {
  if (QARIQvoParm* parameter = frame ? GetQvoParameterInVidFrameParameter(frame) : nullptr)
    parameter->SetUserAccessMode(enable ? kEditable : kReadOnly);
}

// Accepts a null control, so callers can pass a member without testing it first.
void Enable(QARVidWidget* control, unsigned char enable) {
  if (control) control->SetEnableFlag(enable);
}

}  // namespace

// The strings are the names the style binds to, so renaming one here without the style breaks the
// binding. Selector handlers are absent because AddEventHandlers subscribes them directly.
void QARPrtCreateChamferPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtChamferWidget>& builder) {
  builder.EventHandler<&QARPrtChamferWidget::OnClickTrimSupportButton>("OnClickTrimSupportButton");
  builder.EventHandler<&QARPrtChamferWidget::OnClickCornerCapButton>("OnClickCornerCapButton");
  builder.EventHandler<&QARPrtChamferWidget::OnModifyModeCombo>("OnModifyModeCombo");
  builder.EventHandler<&QARPrtChamferWidget::OnClickReverseButton>("OnClickReverseButton");
  builder.EventHandler<&QARPrtChamferWidget::OnModifyExtremities>("OnModifyExtremities");
  builder.EventHandler<&QARPrtChamferWidget::OnModifyPropagationCombo>("OnModifyPropagationCombo");
  builder.EventHandler<&QARPrtChamferWidget::OnDisplayParentBtnClick>("OnDisplayParentBtnClick");
  builder.EventHandler<&QARPrtChamferWidget::OnClickSymmetricExtBtn>("OnClickSymmetricExtBtn");
}

void QARPrtCreateChamferPanelVidWidget::AddEventHandlers() {
  using Self = QARPrtChamferWidget;
  using Multi = QARKstVidMultiSelector;
  AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByEdgeNotification::ClassName(), &Self::PushCreateByEdgesButton,
                           nullptr);
  AddAnalyseNotificationCB(nullptr, QARZVNUISelectorRemoveNotification::ClassName(), &Self::OnClearSelection, nullptr);
  SubscribeFieldEvent(support_, QARKstVidSelector::QARKstClickOnSelectorEditor(), this, &Self::OnClickSupportEditor);
  SubscribeMultiSelectorList<Self>(objects_, this, &Self::OnObjectToChamferSelectorClick,
                                   &Self::OnObjectToChamferRemoveClick, &Self::OnObjectToChamferReplaceClick);
  SubscribeMultiSelectorList<Self>(holdCurves_, this, &Self::OnHoldCurveSelectorClick, &Self::OnHoldCurveRemoveClick,
                                   &Self::OnHoldCurveReplaceClick);
  // Opening the pop-up list counts as a click in the field: both events reach the same handler,
  // which focuses the corner list. Corners have no replace handler, so their events are subscribed
  // one by one instead of through SubscribeMultiSelectorList.
  SubscribeFieldEvent(corners_, Multi::QARVidClickOnMultiSelectorEditor(), this, &Self::OnChamfCornerSelectorClick);
  SubscribeFieldEvent(corners_, Multi::QARKstVidMultiSelectorOpenList(), this, &Self::OnChamfCornerSelectorClick);
  SubscribeFieldEvent(corners_, Multi::QARKstClickOnMultiSelectorRemoveButton(), this, &Self::OnChamfCornerRemoveClick);
}

// ---------------------------------------------------------------------------------------------
// Focus
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::FocusList(QARKstVidMultiSelector* focused) {
  // All three lists lose the focus before one gains it, so this method does not pass through a
  // state with two focused lists.
  for (QARKstVidMultiSelector* list : {objects_, holdCurves_, corners_})
    if (list) list->SetHasFocus(0);
  // With no list to focus, the pop-up lists stay as they are. A requested list whose pointer is
  // null ends here too.
  if (!focused) return;
  focused->SetHasFocus(1);
  for (QARKstVidMultiSelector* list : {holdCurves_, objects_, corners_})
    if (list && list != focused) list->SetPopUpListVisibility(0);
}

// Dispatches no event itself, unlike the click handlers, so the command can move the focus without
// receiving a click event in return.
void QARPrtCreateChamferPanelVidWidget::SetSelectionFocus(int focus) {
  switch (focus) {
    case FocusObjects:
      return FocusList(objects_);
    case FocusHoldCurves:
      return FocusList(holdCurves_);
    case FocusCorners:
      return FocusList(corners_);
    default:
      return FocusList(nullptr);
  }
}

void QARPrtCreateChamferPanelVidWidget::OnObjectToChamferSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // A disabled field neither takes the focus nor starts a selection in the command.
  if (!objects_ || !objects_->GetEnableFlag()) return;
  FocusList(objects_);
  DispatchNew(QARObjToChamfMultiSelClickEvent());
}

// With its list closed the replace button only opens the field.
void QARPrtCreateChamferPanelVidWidget::OnObjectToChamferReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args) {
  if (objects_ && objects_->GetPopUpListVisibility()) return DispatchNew(QARObjToChamfMultiSelReplaceEvent());
  OnObjectToChamferSelectorClick(sender, args);
}

void QARPrtCreateChamferPanelVidWidget::OnObjectToChamferRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARObjToChamfMultiSelRemoveEvent());
}

// The focus moves before the event goes out, so a subscriber already finds this list focused and
// the other pop-ups closed.
void QARPrtCreateChamferPanelVidWidget::OnHoldCurveSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusList(holdCurves_);
  DispatchNew(QARHoldCurveMultiSelClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnHoldCurveRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARHoldCurveRemoveClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnHoldCurveReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARHoldCurveReplaceClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnChamfCornerSelectorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusList(corners_);
  DispatchNew(QARChamfCornersMultiSelClickEvent());
}

// Removing also focuses the corner list, unlike removal in the other two lists, so a clear request
// that follows is taken for the corners.
void QARPrtCreateChamferPanelVidWidget::OnChamfCornerRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  FocusList(corners_);
  DispatchNew(QARChamfCornersMultiSelRemoveEvent());
}

// The support field gives the focus straight back, and no event is sent on to the command.
void QARPrtCreateChamferPanelVidWidget::OnClickSupportEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  if (support_) support_->SetHasFocus(0);
}

void QARPrtCreateChamferPanelVidWidget::OnClearSelection(QARCommand*, QARNotification*, void*) {
  // The handler takes nothing from the notification about which list is meant, so the focused list
  // decides. FocusList leaves at most one focused; if none is, the request is dropped.
  if (objects_ && objects_->GetHasFocus()) return DispatchNew(QARObjToChamfClearSelClickEvent());
  if (holdCurves_ && holdCurves_->GetHasFocus()) return DispatchNew(QARHoldCurveClearSelClickEvent());
  if (corners_ && corners_->GetHasFocus()) DispatchNew(QARChamfCornersClearSelClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::PushCreateByEdgesButton(QARCommand*, QARNotification*, void*) {
  DispatchNew(QARChamfCornersCreateEdgeEvent());
}

// ---------------------------------------------------------------------------------------------
// Style-bound handlers
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::OnClickTrimSupportButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARTrimSupportButtonClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnClickCornerCapButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARCornerCapButtonClickEvent());
}

// The hold-curve length mode puts the single length on its own row; the two lengths take one
// column less.
void QARPrtCreateChamferPanelVidWidget::OnModifyModeCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!modeCombo_) return;
  const int line = modeCombo_->GetSelectedIndex();
  const int row = line == kHoldCurveLengthLine ? 16 : 14;
  const int span = line == kTwoLengthsLine ? 1 : 3;
  if (grid_) {
    grid_->SetIndexedConstraints(lengthLabel_, QARVidLayGridConstraints(0, row, 1, 1, 1, 0, 0, 0));
    grid_->SetIndexedConstraints(length1_, QARVidLayGridConstraints(2, row, span, 1, 1, 1, 0, 0));
  }
  DispatchNew(QARModeComboClickEvent());
}

// The command reads the side from the reverse check; the reverse-all button, shown in its place
// when each ribbon has its arrow, turns that check over so that the click does reverse the chamfer.
void QARPrtCreateChamferPanelVidWidget::OnClickReverseButton(QARBaseUnknown* sender, QARSYPEventArgs*) {
  // A click on the check box has already switched it, and switching it again here would undo the
  // user's choice, so only the button's click does so. With the box unchecked, one click on the
  // button checks it and a second unchecks it.
  if (reverse_ && reverseAll_ && sender == static_cast<QARBaseUnknown*>(reverseAll_))
    reverse_->SetCheckState(reverse_->GetCheckState() == QARVidChecked ? QARVidUnchecked : QARVidChecked);
  DispatchNew(QARReverseButtonClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnModifyExtremities(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARExtremitiesComboClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnModifyPropagationCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPropagationComboClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnDisplayParentBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(ChamfDisplayOnlyParentsClickEvent());
}

void QARPrtCreateChamferPanelVidWidget::OnClickSymmetricExtBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(ChamfSymmetrExtCheckClickEvent());
}

// ---------------------------------------------------------------------------------------------
// Enabling and focus of the values
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::SetSensitivity(int option, unsigned char enable) {
  switch (option) {
    case CornerCapOption:
      return Enable(cornerCap_, enable);
    case ExtremitiesOption:
      return Enable(extremities_, enable);
    case TrimSupportOption:
      return Enable(trimSupport_, enable);
    case ReverseOption:
      Enable(reverse_, enable);
      return Enable(reverseAll_, enable);
    default:
      return;
  }
}

void QARPrtCreateChamferPanelVidWidget::EnableValueEditor(QARVidGPLabel* label, QARVidCtl* frame,
                                                          unsigned char enable) {
  // The three steps belong together: a frame that is enabled while its parameter stays read-only
  // would look usable yet refuse input.
  SetEnableDisableLabel(label, enable);
  Enable(frame, enable);
  SetUserAccess(frame, enable);
}

void QARPrtCreateChamferPanelVidWidget::ManageVidPanelSensitivity(unsigned char enable) {
  Enable(objects_, enable);
  SetEnableDisableLabel(objectsLabel_, enable);
  Enable(cornerCap_, enable);
  Enable(modeCombo_, enable);
  // The first length has two labels, so it does not go through EnableValueEditor, which takes one;
  // its steps are written out instead.
  for (QARVidGPLabel* label : {modeLabel_, lengthLabel_, length1Label_}) SetEnableDisableLabel(label, enable);
  Enable(length1_, enable);
  SetUserAccess(length1_, enable);
  Enable(symmetric_, enable);
  EnableValueEditor(chordalLabel_, chordal_, enable);
  EnableValueEditor(heightLabel_, height_, enable);
  SetEnableDisableLabel(holdCurveLabel_, enable);
  Enable(holdCurves_, enable);
  EnableValueEditor(angleLabel_, angle_, enable);
  EnableValueEditor(length2Label_, length2_, enable);
  SetEnableDisableLabel(propagationLabel_, enable);
  Enable(propagationCombo_, enable);
  SetEnableDisableLabel(supportLabel_, enable);
  Enable(support_, enable);
  SetEnableDisableLabel(extremitiesLabel_, enable);
  // A symmetric chamfer has no side to reverse.
  if (enable && !chamfer_) return;
  // When disabling, the left side is zero and the chamfer is not read, so this works without one;
  // when enabling, the return above ensures there is one. Enabling with a symmetric extent of 1
  // gives 0, and with an extent of 0 it gives 1.
  const unsigned char reversible = enable && chamfer_->GetSymmetricExtent() != 1 ? 1 : 0;
  Enable(reverse_, reversible);
  Enable(reverseAll_, reversible);
}

void QARPrtCreateChamferPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  if (!chamfer_) return;
  const int mode = chamfer_->GetMode();
  // Mode 5 picks the first length and mode 3 the angle. A mode such as 6 picks neither, and the
  // focus then stays where it is.
  QARVidCtl* frame = MainValueIsLength(mode) ? length1_ : mode >= 2 && mode <= 4 ? angle_ : nullptr;
  if (frame) SetFocusInVidFrameParameter(frame, focus ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Corners
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::SetVidCorner(const QARISpecObject_var& corner) {
  if (!corners_) return;
  corners_->AddObjectToMultiSelector(corner.get());
  if (corners_->GetObjectList().Size() >= 1) corners_->SetContextualMenu(CornerMenu(true));
}

void QARPrtCreateChamferPanelVidWidget::UnsetVidCorner(const QARISpecObject_var& corner) {
  if (!corners_) return;
  corners_->RemoveObjectFromMultiSelector(corner.get());
  // The edit and clear entries go only when the last corner leaves; going from two corners to one
  // keeps the menu.
  if (corners_->GetObjectList().Size() == 0) corners_->SetContextualMenu(CornerMenu(false));
}

void QARPrtCreateChamferPanelVidWidget::RemoveAllVidCorner() {
  if (corners_) corners_->EmptyListObjectWithoutAutomaticClose();
}

void QARPrtCreateChamferPanelVidWidget::ModifySetbackParm(const QARIQvoParm_var& parameter) {
  // The editor and the kept handle change together, so that setbackParameter_ designates the
  // parameter the editor was given.
  ReplaceParameterInVidFrameParameter(parameter.get(), setback_, 0);
  setbackParameter_ = parameter;
}

void QARPrtCreateChamferPanelVidWidget::UpdateVidCornerCtxMenu() {
  const QARIPrtChamfer_var prt(chamfer_);
  // Counts the chamfer's own corners rather than the widget's list, so the menu does not depend on
  // the list being filled first. If the chamfer is null or lacks this interface, the menu stays as
  // it is.
  if (prt && corners_) corners_->SetContextualMenu(CornerMenu(prt->GetBlendCount() > 0));
}

void QARPrtCreateChamferPanelVidWidget::UpdateVidVisuActiveCornerParm() {
  const QARIPrtChamfer_var prt(chamfer_);
  if (!prt || !setback_) return;
  const int shown = prt->GetBlendCount() > 0 ? 1 : 0;
  // Both sides are brought to 0 or 1 before comparing, and the flag is set only when it differs,
  // which avoids a needless visibility change.
  if ((setback_->GetVisibleFlag() ? 1 : 0) != shown) setback_->SetVisibleFlag(shown);
}

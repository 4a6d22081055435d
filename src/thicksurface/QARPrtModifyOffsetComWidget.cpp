// The thick-surface definition command's panels' events: the widget's named events turned into the
// classic panel's notifications, the widget's Apply that previews, and the classic panel's
// opening and closing of its sub-element panel.
#include "framework/commands/OneElementList.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/widgets.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtThickSurfacePanelVid.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"
#include "thicksurface/SubElementLevel.h"

// Does nothing without a widget, so the widget has to exist before this call. The tables hold only
// pointers to members and are built once for all commands; the instance comes in as this at each
// subscription.
void QARPrtModifyOffsetCom::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtThickSurfacePanelVidWidget;
  using C = QARPrtModifyOffsetCom;
  using S = QARPrtVidEventSubscription;
  static const WidgetEventRow<C> kRows[] = {{&W::QARObjectToOffsetEditorClickEvent, &C::OnObjectToOffsetEditorClick},
                                            {&W::QARReverseDirectionButtonClickEvent, &C::OnReverseDirectionClick},
                                            {&W::QARPreviewBtnEnableEvent, &C::OnPreviewButtonEnable}};
  static const WidgetEventRow<C> kSubElementRows[] = {
      {&W::QAROtherThicknessFacesEditorClickEvent, &C::OnOtherFacesEditorClick},
      {&W::QAROtherThicknessFacesEditorRemoveClickEvent, &C::OnOtherFaceRemoveClick},
      {&W::QARPrtVidOffsetRemoveRowInMultiTable, &C::OnOffsetRowRemoved},
      {&W::QARKstVidOtherFacesRemoveAllRowOfMultiTable, &C::OnRemoveAllOtherFaces}};
  SubscribeEventTable(widget_, this, kRows);
  // Below kSubElementLevel the four events about faces with their own thickness stay unsubscribed,
  // so their handlers don't run from the widget.
  if (Level() >= kSubElementLevel) SubscribeEventTable(widget_, this, kSubElementRows);
  // Apply is a button of the dialog and not of the widget, hence its own subscription on vidPanel_
  // outside the tables.
  if (vidPanel_) S::Subscribe(vidPanel_, QARVidFraDialog::ApplyButton(), this, &C::OnApplyButton);
}

void QARPrtModifyOffsetCom::OnObjectToOffsetEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The same notification the classic panel sends from OnObjectList, so both panels reach the
  // command by one path.
  SendNotification(this, new QARPrtReference1Notification);
}

void QARPrtModifyOffsetCom::OnReverseDirectionClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtAxisRevNotification);
}

void QARPrtModifyOffsetCom::OnPreviewButtonEnable(QARBaseUnknown*, QARSYPEventArgs*) {
  // Only ever switches the button on, and only once there is an object to thicken; an event that
  // comes earlier is dropped.
  if (vidPanel_ && ObjectToOffset()) vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, true);
}

void QARPrtModifyOffsetCom::OnOtherFacesEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtReference2Notification);
}

void QARPrtModifyOffsetCom::WithdrawFaceTheWidgetGaveUp() {
  QARISpecObject_var face;
  // The widget fills in the face; it stays null without a widget or when none was given up, and
  // then no sub-element is removed.
  if (widget_) widget_->GetOtherFeatureToRemove(face);
  if (!face) return;
  // RemoveSubElements works on a list, so the single face is wrapped in one.
  QARListValQARISpecObject_var faces = OneElementList(face);
  RemoveSubElements(faces, 0);
}

void QARPrtModifyOffsetCom::OnOtherFaceRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) { WithdrawFaceTheWidgetGaveUp(); }

void QARPrtModifyOffsetCom::OnOffsetRowRemoved(QARBaseUnknown*, QARSYPEventArgs*) {
  if (PrtOffset()) WithdrawFaceTheWidgetGaveUp();
}

void QARPrtModifyOffsetCom::OnRemoveAllOtherFaces(QARBaseUnknown*, QARSYPEventArgs*) {
  // Clearing goes through the agent, so the removal happens in the command's own transition and
  // not inside this handler.
  clearSubElementsAgent_->Accept();
}

// The widget's Apply previews the thick surface.
void QARPrtModifyOffsetCom::OnApplyButton(QARBaseUnknown*, QARSYPEventArgs* args) {
  // The event may come without arguments; the preview runs either way.
  if (args) args->Consume();
  PreviewAction(nullptr);
}

void QARPrtModifyOffsetCom::OnSubElemPanelOpenClose(QARCommand*, QARNotification* notification, void*) {
  auto* openClose = dynamic_cast<QARPrtThickSurfaceSubElemPanelOpenCloseNotification*>(notification);
  // Any other kind of notification gives a null cast and changes nothing.
  if (!openClose) return;
  // Opening accepts the agent for several faces, closing the one for the plain panel; a type that
  // is neither moves neither agent.
  if (openClose->GetType() == QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eOpened)
    multiThickPanelAgent_->Accept();
  else if (openClose->GetType() == QARPrtThickSurfaceSubElemPanelOpenCloseNotification::eClosed)
    thickPanelAgent_->Accept();
}

void QARPrtModifyOffsetCom::OnPreviewBtnEnableDisable(QARCommand*, QARNotification* notification, void*) {
  auto* preview = dynamic_cast<QARPrtThickSurfacePreviewBtnEnableDisableNotification*>(notification);
  if (!preview) return;
  // eEnable gives 1 and every other type 0, so an unknown type greys the preview.
  ManagePREVIEWSensitivity(preview->GetType() == QARPrtThickSurfacePreviewBtnEnableDisableNotification::eEnable ? 1
                                                                                                                : 0);
}

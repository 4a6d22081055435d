// QARPrtModifyBaseFilletCommand: the widget events every fillet panel has (limiting elements, ends,
// trim, parents only, edges to keep), turned into the command's calls and notifications.
#include <utility>

#include "fillet/base/ElementListIfAny.h"
#include "fillet/base/FilletPanelChoices.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/vid/QARPrtFilletPanelVid.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"

// May be called again when the panel or the widget changes. The pointers are replaced each time, a
// null widget included, but a widget is not subscribed again while it remains the current one, so
// that one click does not run its handler twice.
void QARPrtModifyBaseFilletCommand::AddMasterEventHandlers(QARPrtFilletPanelVid* panel,
                                                           QARPrtFilletPanelVidWidget* widget) {
  // This must be worked out before masterVidWidget_ is overwritten. After the assignment the
  // comparison would hold for every widget, and none would be subscribed.
  const bool subscribed = widget && widget == masterVidWidget_;
  masterVidPanel_ = panel;
  masterVidWidget_ = widget;
  // The flag belongs to the command and not to the widget: this callback names no sender, so it
  // outlives a change of widget, and adding it again would run the removal more than once.
  if (!clearAllLimitingHeard_) {
    clearAllLimitingHeard_ = true;
    AddAnalyseNotificationCB(nullptr, QARKstClearAllLimitingEltNotificationCtx::ClassName(),
                             &QARPrtModifyBaseFilletCommand::RemoveAllLimitingElementPanelVID, nullptr);
  }
  if (!widget || subscribed) return;
  using W = QARPrtFilletPanelVidWidget;
  using C = QARPrtModifyBaseFilletCommand;
  // The table is static and shared by all commands of the class; the instance that handles the
  // event is the one given to SubscribeEventTable.
  static const WidgetEventRow<C> kRows[] = {
      {&W::QARPrtVidLimitingElementEditorClick, &C::SelectLimitingElementObjectVID},
      {&W::QARPrtVidLimitingElementRemoveButtonClick, &C::RemoveLimitingElementFromMSVID},
      {&W::QARPrtVidLimitingElementReplaceButtonClick, &C::ReplaceLimitingElementFromMSVID},
      {&W::QARPrtVidFilletEndsLimitComboClick, &C::OnClickComboEndsLimitVID},
      {&W::QARPrtVidFilletTrimCheckClick, &C::OnClickTrimCheckVID},
      {&W::QARPrtVidDisplayOnlyParentsBtnClick, &C::OnClickDisplayOnlyParentsBtnVID},
      {&W::QARPrtVidKeepEdgeEditorClick, &C::SelectKeepEdgeObjectVID}};
  SubscribeEventTable(widget, this, kRows);
}

// Dropping the element marked by ReplaceLimitingElementFromMSVID ends a pending replacement, so
// the selection that starts now is not taken for it.
void QARPrtModifyBaseFilletCommand::SelectLimitingElementObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  limitingToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtLimitingElementNotification());
}

// With no line chosen it returns before either call, so neither the fillet nor the panels are
// touched.
void QARPrtModifyBaseFilletCommand::RemoveLimitingElementFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARListValQARISpecObject_var chosen =
      masterVidWidget_ ? masterVidWidget_->GetListOfLimitingElementToRemove() : QARListValQARISpecObject_var();
  if (chosen.Size() == 0) return;
  RemovePartingElements(chosen);
  LimitingElementsRemovedFromWidget();
}

// The highlight is managed whether or not a line is chosen, but the pending replacement changes
// only when there is one: an empty choice keeps the element marked earlier.
void QARPrtModifyBaseFilletCommand::ReplaceLimitingElementFromMSVID(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARISpecObject_var chosen = masterVidWidget_ ? masterVidWidget_->GetLimitingElementToReplace() : nullptr;
  ManagePartingHighlight(ElementListIfAny(chosen));
  if (chosen) limitingToReplace_ = chosen;
}

// The fillet is not written here. The mode is turned into a notification, and a mode that has none
// sends nothing.
void QARPrtModifyBaseFilletCommand::OnClickComboEndsLimitVID(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARPrtBoundariesRelimitationMode mode =
      QARPrtFilletPanelChoices::BoundaryMode(masterVidWidget_, GetCurrentBoundaryRelimitationVidDialog());
  if (QARNotification* choice = QARPrtFilletPanelChoices::RelimitationNotification(mode))
    SendNotification(this, this, choice);
}

// The notification carries no trim value; ActTrim reads the current mode from the panels when it
// runs.
void QARPrtModifyBaseFilletCommand::OnClickTrimCheckVID(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtTrimNotification());
}

// Here the panel is the sender and the command the receiver, whereas the other handlers send from
// the command to itself.
void QARPrtModifyBaseFilletCommand::OnClickDisplayOnlyParentsBtnVID(QARBaseUnknown*, QARSYPEventArgs*) {
  if (masterVidPanel_) masterVidPanel_->SendNotification(this, new QARPrtContextNotification());
}

// As for the limiting elements, a replacement left pending is dropped before the new selection is
// announced.
void QARPrtModifyBaseFilletCommand::SelectKeepEdgeObjectVID(QARBaseUnknown*, QARSYPEventArgs*) {
  keepEdgeToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtPosNotification());
}

// Works on the whole list the widget shows, not on the chosen lines. The fillet's highlight call
// comes last and is made even when the list was empty.
void QARPrtModifyBaseFilletCommand::RemoveAllLimitingElementPanelVID(QARCommand*, QARNotification*, void*) {
  const QARListValQARISpecObject_var listed =
      masterVidWidget_ ? masterVidWidget_->GetVidListOfLimitingElement() : QARListValQARISpecObject_var();
  if (listed.Size() > 0) RemovePartingElements(listed);
  EmptyFilletHSO();
}

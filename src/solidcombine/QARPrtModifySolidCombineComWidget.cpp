// The solid combine definition command with its widget panel: the handlers of the widget's events
// (each sends the command the notification the classic panel sends for the same action, so that
// one graph serves both panels) and what the command shows in the widget after a profile changed.
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidProfileContent.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/widgets.h"
#include "solidcombine/QARPrtCombinePanelVid.h"
#include "solidcombine/QARPrtCombinePanelVidWidget.h"
#include "solidcombine/QARPrtModifySolidCombineCom.h"

namespace {

using Command = QARPrtModifySolidCombineCom;
using Widget = QARPrtCombinePanelVidWidget;

}  // namespace

// Connects the widget's events to this command; with the classic panel there is no widget and
// nothing is done. The preview click is subscribed apart from the table because it comes from the
// dialog, not from the widget.
void QARPrtModifySolidCombineCom::AddEventHandlers() {
  if (!widget_) return;
  // The table is static and shared by the commands of this class. It holds member pointers and no
  // instance; the instance is given when the table is subscribed. A new widget event needs a row
  // here and a handler with the same two arguments.
  static const WidgetEventRow<Command> kRows[] = {
      {&Widget::QARPrtCombineFirstProfileEditorClick, &Command::ClickInSelectorProfileVid},
      {&Widget::QARPrtCombineFirstDirectionEditorClick, &Command::SelectDirectionObjectVid},
      {&Widget::QARPrtCombineFirstDirectionNormalClick, &Command::ClickFirstDirectionNormalVid},
      {&Widget::QARPrtCombineFirstDirectionNotNormalClick, &Command::ClickFirstDirectionNotNormalVid},
      {&Widget::QARPrtCombineSecondProfileEditorClick, &Command::ClickInSecondProfileSelectorVid},
      {&Widget::QARPrtCombineSecondDirectionEditorClick, &Command::SelectSecondDirectionObjectVid},
      {&Widget::QARPrtCombineSecondDirectionNormalClick, &Command::ClickSecondDirectionNormalVid},
      {&Widget::QARPrtCombineSecondDirectionNotNormalClick, &Command::ClickSecondDirectionNotNormalVid},
  };
  SubscribeEventTable(widget_, this, kRows);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                        &Command::ClickInPreviewButtonVid);
}

// Shows component k's profile in its selector, and is called by OnProfileModified when the feature
// reports a change. If the profile content cannot be read, the selector keeps what it showed.
void QARPrtModifySolidCombineCom::UpdateProfileSelector(int k) {
  if (!widget_ || !QARISolidCombine_var(feature_) || !QARIPrtSolidCombine_var(feature_)) return;
  QARISpecObject_var element;
  QARISpecObject_var flag;
  if (!QARPrtVidProfileContent::Of(ProfileObject(k), element, flag)) return;
  if (k == 1)
    widget_->SetFirstProfileSelector(element, flag);
  else
    widget_->SetSecondProfileSelector(element, flag);
}

// The command is both sender and receiver, so the click acts through the state graph and changes
// nothing directly. The other selector clicks work the same way.
void QARPrtModifySolidCombineCom::ClickInSelectorProfileVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtProfileNotification);
}

void QARPrtModifySolidCombineCom::SelectDirectionObjectVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisNoNormalNotification);
}

// The notification goes first, so that the buttons are computed from the state the command has
// after handling it. The second component's handler keeps the same order.
void QARPrtModifySolidCombineCom::ClickFirstDirectionNotNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisSelNotification);
  UpdateButtonsSensitivity();
}

void QARPrtModifySolidCombineCom::ClickInSecondProfileSelectorVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtProfile2Notification);
}

void QARPrtModifySolidCombineCom::SelectSecondDirectionObjectVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisNoNormal2Notification);
}

void QARPrtModifySolidCombineCom::ClickSecondDirectionNotNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAxisSel2Notification);
  UpdateButtonsSensitivity();
}

// The event is marked as consumed before the preview runs; the arguments may be null, and the
// preview is made in either case.
void QARPrtModifySolidCombineCom::ClickInPreviewButtonVid(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args) args->Consume();
  PreviewAction(nullptr);
}

// The direction becomes the normal at once, as the classic panel's check makes it.
void QARPrtModifySolidCombineCom::ClickDirectionNormalVid(int k) {
  QARIPrtSolidCombine_var computed(feature_);
  if (!computed || !widget_) return;
  // The feature is changed first. If it refuses, the selector, the shape and the journal remain
  // untouched and the widget still shows the direction in use.
  if (FAILED(computed->SetDirectionNormal(k))) return;
  if (k == 1)
    widget_->SetFirstDirectionSelector(QARISpecObject_var());
  else
    widget_->SetSecondDirectionSelector(QARISpecObject_var());
  UpdateShape(1, 1);
  if (k == 1)
    SendNotification(this, this, new QARPrtAxisNormalNotification);
  else
    SendNotification(this, this, new QARPrtAxisNormal2Notification);
  // Comes last because its journal entry reads the direction from the feature, which must hold the
  // normal by then. It also clears the invalid flag and the highlight, and refreshes the buttons.
  DirectionMadeNormal(k);
}

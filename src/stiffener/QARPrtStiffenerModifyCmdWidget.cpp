// The stiffener definition command with its widget panel: the handlers of the widget's events
// (the same option operations the classic panel reaches, so that both panels change and journal
// the stiffener alike; the profile click becomes the classic panel's notification) and what the
// command shows in the widget after the profile changed.
#include "framework/sketchbased/ProfileSelectorContent.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"
#include "stiffener/QARPrtStiffenerPanelVid.h"
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"

namespace {

using Command = QARPrtStiffenerModifyCmd;
using Widget = QARPrtStiffenerPanelVidWidget;

}  // namespace

void QARPrtStiffenerModifyCmd::SubscribeWidgetEvents() {
  if (!widget_) return;
  static const WidgetEventRow<Command> kRows[] = {
      {&Widget::QARPrtStiffenerFromSideFromTopCheckClick, &Command::WidgetModeClicked},
      {&Widget::QARPrtStiffenerOnProfileEditorClick, &Command::WidgetProfileClicked},
      {&Widget::QARPrtStiffenerOnNeutralCheckClick, &Command::WidgetNeutralClicked},
      {&Widget::QARPrtStiffenerOnInvertThicknessButtonClick, &Command::WidgetInvertThicknessClicked},
      {&Widget::QARPrtStiffenerOnInvertDirectionButtonClick, &Command::WidgetInvertDirectionClicked},
  };
  SubscribeEventTable(widget_, this, kRows);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                        &Command::WidgetPreviewClicked);
}

void QARPrtStiffenerModifyCmd::ShowWidgetProfile() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !widget_) return;
  ShowProfileContent(*widget_, stiffener->GetProfile());
}

void QARPrtStiffenerModifyCmd::WidgetModeClicked(QARBaseUnknown*, QARSYPEventArgs*) { ToggleStiffenerMode(); }

void QARPrtStiffenerModifyCmd::WidgetProfileClicked(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtProfileNotification);
}

void QARPrtStiffenerModifyCmd::WidgetNeutralClicked(QARBaseUnknown*, QARSYPEventArgs*) { ToggleStiffenerSymmetric(); }

void QARPrtStiffenerModifyCmd::WidgetInvertThicknessClicked(QARBaseUnknown*, QARSYPEventArgs*) {
  ReverseStiffenerThickness();
}

void QARPrtStiffenerModifyCmd::WidgetInvertDirectionClicked(QARBaseUnknown*, QARSYPEventArgs*) {
  ReverseStiffenerDepth();
}

void QARPrtStiffenerModifyCmd::WidgetPreviewClicked(QARBaseUnknown*, QARSYPEventArgs* args) {
  if (args) args->Consume();
  PreviewAction(nullptr);
}

// The multi-pad and multi-pocket definition command with its widget panel: the start of the panel
// and the widget's three direction events, each changing the feature or sending the command the
// notification its graph waits for.

#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/WidgetEventTable.h"
#include "multiprism/MultiPrismJournalEntries.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismPanelVid.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "multiprism/RunShowingHostError.h"
#include "notifications/QARPrtNotifications.h"

// Shows the widget for the feature and turns its direction clicks into notifications for the
// command's state graph. Without a widget dialog nothing is subscribed and widget_ stays as it
// was. The normal and reverse clicks change the feature before they notify, so the graph reacts to
// a feature already up to date.
void QARPrtModifyMultiPrismCom::InitializeWidgetPanel() {
  if (!vidPanel_) return;
  widget_ = ShowForFeature<QARPrtMultiPrismPanelVidWidget>(vidPanel_, feature_);
  AddEventHandlers();
}

void QARPrtModifyMultiPrismCom::AddEventHandlers() {
  using W = QARPrtMultiPrismPanelVidWidget;
  // The table holds only member pointers, so one static copy serves every command; the instance is
  // passed at the subscription.
  static const WidgetEventRow<QARPrtModifyMultiPrismCom> widgetEvents[] = {
      {&W::QARPrtVidMultiPrismNormalDirectionClick, &QARPrtModifyMultiPrismCom::UpdateCheckNormalVid},
      {&W::QARPrtVidMultiPrismNotNormalDirectionClick, &QARPrtModifyMultiPrismCom::UpdateCheckNotNormalVid},
      {&W::QARPrtVidMultiPrismReverseDirectionClick, &QARPrtModifyMultiPrismCom::UpdateReverseDirectionVid}};
  SubscribeEventTable(widget_, this, widgetEvents);
}

void QARPrtModifyMultiPrismCom::UpdateCheckNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIPrtMultiPrism_var modeler(feature_);
  if (!modeler || !widget_) return;
  // An error raised while the direction is made normal skips the rest: the selector keeps its
  // element and no notification leaves.
  RunShowingHostError([&] {
    MakeMultiPrismDirectionNormal(feature_);
    widget_->SetDirectionSelector(QARISpecObject_var());
    SendNotification(this, this, new QARPrtAxisNormalNotification());
  });
}

void QARPrtModifyMultiPrismCom::UpdateCheckNotNormalVid(QARBaseUnknown*, QARSYPEventArgs*) {
  // The feature is unchanged here; ActSelDir writes the direction once an element is picked.
  SendNotification(this, this, new QARPrtAxisSelNotification());
}

void QARPrtModifyMultiPrismCom::UpdateReverseDirectionVid(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!QARIMultiPrism_var(feature_)) return;
  ReverseMultiPrismDirection(feature_);
  SendNotification(this, this, new QARPrtAxisRevNotification());
}

// The defeaturing command and its widget panel: each event becomes the notification the classic
// panel would have sent, so that one graph serves both panels.
#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVid.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"

namespace {
// 2 | 128 is the mask 130: one call sets both button flags, so OK and preview are switched
// together.
constexpr int kOkAndPreview = 2 | 128;
}  // namespace

// Does nothing without a widget panel, so it has to run once widget_ is set. From then on each
// panel event reaches this command through the handler it is paired with.
void QARPrtModifyDefeaturingCmd::SubscribeWidgetEvents() {
  if (!widget_) return;
  using W = QARPrtDefeaturingPanelVidWidget;
  using C = QARPrtModifyDefeaturingCmd;
  // One row for each event. The Method<C> type holds all handlers to one signature, so a new event
  // needs a row here and a handler of that form.
  const std::pair<QARSYPEvent*, QARPrtVidEventSubscription::Method<C>> events[] = {
      {W::QARPrtIndustryContextComboEvent(), &C::OnIndustryContextCombo},
      {W::QARPrtAutoDetectComboEvent(), &C::OnAutoDetect},
      {W::QARPrtVolSupportSelEvent(), &C::OnVolSupportSel},
      {W::QARPrtClearSelectionEvent(), &C::OnClearSelection},
      {W::QARPrtOKPreviewEnableEvent(), &C::OnOKPreviewEnable},
      {W::QARPrtOKPreviewDisableEvent(), &C::OnOKPreviewDisable},
      {W::QARPrtRemoveFilterEvent(), &C::OnRemoveFilter},
      {W::QARPrtAddFilterEvent(), &C::OnAddFilter},
      {W::QARPrtRemoveAllFiltersEvent(), &C::OnRemoveAllFilters},
      {W::QARPrtEditFilterEvent(), &C::OnEditFilter}};
  for (const auto& [event, handler] : events) QARPrtVidEventSubscription::Subscribe(widget_, event, this, handler);
}

// The command is both sender and receiver, so the notification goes through its own dialogue
// graph. The notification is not released here.
void QARPrtModifyDefeaturingCmd::OnIndustryContextCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtIndustryContextChangeNotification());
}

void QARPrtModifyDefeaturingCmd::OnAutoDetect(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtAutoDetectNotification());
}

void QARPrtModifyDefeaturingCmd::OnVolSupportSel(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtVolumeDefeaturingNotification());
}

void QARPrtModifyDefeaturingCmd::OnClearSelection(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtRemoveClearNotification());
}

void QARPrtModifyDefeaturingCmd::OnOKPreviewEnable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (vidDialog_) vidDialog_->SetButtonEnableFlag(kOkAndPreview, true);
}

void QARPrtModifyDefeaturingCmd::OnOKPreviewDisable(QARBaseUnknown*, QARSYPEventArgs*) {
  if (vidDialog_) vidDialog_->SetButtonEnableFlag(kOkAndPreview, false);
}

// The event arguments go unused. The row is asked of the widget when the event arrives, which is
// why the widget is tested first.
void QARPrtModifyDefeaturingCmd::OnRemoveFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) SendNotification(this, this, new QARDefeaturingNotification_RemoveFilter(widget_->GetLastRemovedRow()));
}

void QARPrtModifyDefeaturingCmd::OnAddFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  const int index = widget_->GetActivatedFilterIndex();
  const QARListValQARUnicodeString available = GetAvailableKinds();
  // Positions in the list start at 1. With five available kinds, 1 to 5 are taken, while 0 and 6
  // send nothing. The list is fetched afresh for each event, so the bound follows what is
  // available now.
  if (index >= 1 && index <= available.Size())
    SendNotification(this, this, new QARDefeaturingNotification_AddFilter(available[index]));
}

// Works on the feature directly instead of sending a notification. The journal entry is written
// only when the removal succeeded, but the list is refreshed in every case, also without a
// feature.
void QARPrtModifyDefeaturingCmd::OnRemoveAllFilters(QARBaseUnknown*, QARSYPEventArgs*) {
  if (feature_ && SUCCEEDED(feature_->RemoveAllFilters())) JournalDefeaturingEntry(feature_, "RemoveAllFilters");
  RefreshFilterList();
}

void QARPrtModifyDefeaturingCmd::OnEditFilter(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) SendNotification(this, this, new QARDefeaturingNotification_EditFilter(widget_->GetActivatedRowIndex()));
}

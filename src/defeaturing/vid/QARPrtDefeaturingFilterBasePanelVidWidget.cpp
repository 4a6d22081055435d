// The filter widgets' base: single values, the "More" expander and the notifications.
#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVidWidget.h"

#include <string>

#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "framework/vid/CheckButtonState.h"
#include "qar/catalogs.h"

// Keeps the single values of a filter in step with their controls and reports the user's switches
// to the father command. Values are found by name in the shared records; setters and handlers
// return quietly when the record or control they need is absent. SetSingleValActivity changes the
// box and its frame without itself sending anything, while the two Changed methods also send a
// notification. The "More" expander's state is read and written under a key built from the
// resource name, which must be set first.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtDefeaturingFilterBasePanelVidWidget)

namespace {

constexpr const char* kDefeaturingFilterBasePanelVidWidgetCatalog = "QARPrtDefeaturingFilterBasePanelVidWidget";
constexpr const char* kRepository = "VelmorVid";
// The limit itself is not old: a recording of level 6 gets the collapsed expander, one of level 7
// reads the preference.
constexpr int kOldestRecordLevel = 7;

}  // namespace

QARPrtDefeaturingFilterBasePanelVidWidget::QARPrtDefeaturingFilterBasePanelVidWidget(QARCommand* dialog,
                                                                                     const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
}

QARPrtDefeaturingFilterBasePanelVidWidget::QARPrtDefeaturingFilterBasePanelVidWidget() { SetTemplateName("Default"); }

QARPrtDefeaturingFilterBasePanelVidWidget::~QARPrtDefeaturingFilterBasePanelVidWidget() {
  more_ = nullptr;
  father_ = nullptr;
}

// Reads the filter's own catalog, named by the resource name, unlike the expander title, which
// comes from this base's catalog.
QARUnicodeString QARPrtDefeaturingFilterBasePanelVidWidget::FilterText(const QARString& key) const {
  return QARMsgCatalog::BuildMessage(resourceName_, key);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SetSingleValueParam(const QARUnicodeString& name,
                                                                    const QARIQvoParm_var& parameter) {
  records_.BindSingle(name, parameter);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SetSingleValActivity(const QARUnicodeString& name, bool on) {
  Records::Single* single = records_.FindSingle(name);
  if (!single || !single->activity) return;
  single->activity->SetCheckState(on ? QARVidChecked : QARVidUnchecked);
  // The frame and sub-activity box follow the activity box, so they are refreshed after its state
  // is set.
  UpdateFrameForSingleParm(name);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SetSingleValueCtlVisibility(const QARUnicodeString& name,
                                                                            bool visible) {
  Records::Single* single = records_.FindSingle(name);
  if (single && single->valueFrame) single->valueFrame->SetVisibleFlag(visible ? 1 : 0);
}

QARVidCtlCheckBox* QARPrtDefeaturingFilterBasePanelVidWidget::GetSingleValSubActivity(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::subActivity);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::CheckSingleValSubActivity(const QARUnicodeString& name) {
  if (QARVidCtlCheckBox* box = GetSingleValSubActivity(name)) box->SetCheckState(QARVidChecked);
}

QARVidCtlCheckBox* QARPrtDefeaturingFilterBasePanelVidWidget::GetSingleValActivity(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::activity);
}

QARVidCtl* QARPrtDefeaturingFilterBasePanelVidWidget::GetSingleValueFrame(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::valueFrame);
}

// Shows or hides the value frame and sub-activity box together, and only when all three controls
// are recorded. Switching off also unchecks the sub-activity; switching on leaves it as it is.
void QARPrtDefeaturingFilterBasePanelVidWidget::UpdateFrameForSingleParm(const QARUnicodeString& name) {
  Records::Single* single = records_.FindSingle(name);
  if (!single || !single->activity || !single->valueFrame || !single->subActivity) return;
  const bool on = IsButtonChecked(single->activity);
  single->valueFrame->SetVisibleFlag(on ? 1 : 0);
  single->subActivity->SetVisibleFlag(on ? 1 : 0);
  if (!on) single->subActivity->SetCheckState(QARVidUnchecked);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SingleActivityChanged(const QARUnicodeString& name) {
  Records::Single* single = records_.FindSingle(name);
  if (!single || !single->activity) return;
  // Read before the update below, which may uncheck the box; afterwards the earlier state could no
  // longer be told.
  const bool subWasOn = IsButtonChecked(single->subActivity);
  UpdateFrameForSingleParm(name);
  // A sub-activity the switch took off is taken off the filter too, as the user unchecking it
  // would: the value does not come back automatic when it is switched on again.
  if (subWasOn && !IsButtonChecked(single->subActivity))
    SendNotif(
        new QARDefeaturingFilterNotification_EditValueSubActivity(name, QARDefeaturingFilterWithRangeSingleValue, 0));
  // Goes out last: with both boxes checked, unchecking the activity sends sub-activity 0 first and
  // then activity 0.
  SendNotif(new QARDefeaturingFilterWithRangeNotification_EditValueActivity(
      name, QARDefeaturingFilterWithRangeSingleValue, IsButtonChecked(single->activity) ? 1 : 0));
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SingleSubActivityChanged(const QARUnicodeString& name) {
  Records::Single* single = records_.FindSingle(name);
  if (!single || !single->subActivity) return;
  SendNotif(new QARDefeaturingFilterNotification_EditValueSubActivity(name, QARDefeaturingFilterWithRangeSingleValue,
                                                                      IsButtonChecked(single->subActivity) ? 1 : 0));
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SendNotif(QARNotification* notification) {
  if (!notification) return;
  // The notification is handed over to the father command; it is released here only when there is
  // no command to send it to.
  if (father_) {
    SendNotification(father_, notification);
    return;
  }
  notification->Release();
}

void QARPrtDefeaturingFilterBasePanelVidWidget::InitializeWidget() {
  if (more_)
    more_->SetLabel(QARMsgCatalog::BuildMessage(kDefeaturingFilterBasePanelVidWidgetCatalog, "MoreExpanderTitle"));
}

void QARPrtDefeaturingFilterBasePanelVidWidget::InitializeMoreExpander() {
  int level = -1;
  unsigned char recording = 0;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  // While recording at a level below the limit the user's preference is not read, so the expander
  // starts collapsed whatever was saved.
  if (recording && level < kOldestRecordLevel) {
    if (more_) more_->SetExpandedFlag(0);
    return;
  }
  int value = 0;
  unsigned char found = 1;
  // The key must match the one in SaveVidPreferences. The value starts at 0, and only a value of
  // exactly 1 expands.
  ReadPanelPreference(kRepository, QARUnicodeString((resourceName_.str() + "_MoreExp").c_str()), value, found);
  if (more_) more_->SetExpandedFlag(value == 1 ? 1 : 0);
}

void QARPrtDefeaturingFilterBasePanelVidWidget::SaveVidPreferences() {
  // A missing expander is saved as 0, the same as a collapsed one.
  int value = more_ && more_->GetExpandedFlag() ? 1 : 0;
  WritePanelPreference(kRepository, QARUnicodeString((resourceName_.str() + "_MoreExp").c_str()), value);
}

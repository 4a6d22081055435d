// The intersect-edge mode: read from the two settings, written into them, and its changes told to
// the owner command.
#include "notifications/QARPrtUserFilterToolbarListener.h"

#include "notifications/QARPrtFilterToolbarNotification.h"

QARPrtUserFilterToolbarListener::QARPrtUserFilterToolbarListener(QARCommand* owner)
    : QARCommand(owner, "UserFilterListener"),
      owner_(owner),
      intersection_{&QARIMmiPartInfrastructurePreferencesAtt::GetIntersectEdgeSelection,
                    &QARIMmiPartInfrastructurePreferencesAtt::SwitchOnIntersectEdgeSelection,
                    &QARIMmiPartInfrastructurePreferencesAtt::SwitchOffIntersectEdgeSelection,
                    &QARIMmiPartInfrastructurePreferencesAtt::GetIntersectEdgeSelectionEventName},
      c1Intersection_{&QARIMmiPartInfrastructurePreferencesAtt::GetC1IntersectEdgeSelection,
                      &QARIMmiPartInfrastructurePreferencesAtt::SwitchOnC1IntersectEdgeSelection,
                      &QARIMmiPartInfrastructurePreferencesAtt::SwitchOffC1IntersectEdgeSelection,
                      &QARIMmiPartInfrastructurePreferencesAtt::GetC1IntersectEdgeSelectionEventName} {
  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  if (SUCCEEDED(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                        QARIMmiPartInfrastructurePreferencesAtt::ClassId(),
                                        reinterpret_cast<void**>(&raw)))) {
    preferences_ = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
    Subscribe(intersection_);
    Subscribe(c1Intersection_);
  }
  recorded_ = GetIntersectionMode();
}

QARPrtUserFilterToolbarListener::~QARPrtUserFilterToolbarListener() {
  if (preferences_) {
    Unsubscribe(intersection_);
    Unsubscribe(c1Intersection_);
  }
  preferences_ = nullptr;
  owner_ = nullptr;
}

void QARPrtUserFilterToolbarListener::Subscribe(Setting& setting) {
  if (setting.subscription != 0) return;
  const char* event = nullptr;
  if (FAILED((preferences_.get()->*setting.eventName)(event)) || !event) return;
  setting.event = event;
  setting.subscription = preferences_->AddCallback(event, [this] { OnIntersectEdgeSettingsChange(); });
}

void QARPrtUserFilterToolbarListener::Unsubscribe(Setting& setting) {
  if (setting.subscription == 0) return;
  preferences_->RemoveCallbacksOn(setting.event);
  setting.subscription = 0;
}

bool QARPrtUserFilterToolbarListener::IsOn(const Setting& setting) {
  int on = 0;
  return SUCCEEDED((preferences_.get()->*setting.read)(on)) && on != 0;
}

QARPrtUserFilterToolbarListener::BrepMode QARPrtUserFilterToolbarListener::GetIntersectionMode() {
  if (!preferences_) return NoIntersectionEdges;
  if (IsOn(intersection_)) return IntersectionEdges;
  return IsOn(c1Intersection_) ? C1IntersectionEdges : NoIntersectionEdges;
}

QARPrtUserFilterToolbarListener::Setting* QARPrtUserFilterToolbarListener::SettingOf(BrepMode mode) {
  if (mode == IntersectionEdges) return &intersection_;
  return mode == C1IntersectionEdges ? &c1Intersection_ : nullptr;
}

void QARPrtUserFilterToolbarListener::SetIntersectionMode(const BrepMode& mode, const unsigned char& notify) {
  if (!preferences_) return;
  // The settings are compared as they stand, not with the recorded mode: that one waits for the
  // change event, which a write without notification never sends, so a second write compared with
  // it could be skipped and leave the settings other than asked.
  const BrepMode current = GetIntersectionMode();
  if (notify == 0) {
    Unsubscribe(intersection_);
    Unsubscribe(c1Intersection_);
  }
  if (Setting* old = SettingOf(current); old && mode != current) (preferences_.get()->*old->switchOff)(true);
  if (Setting* wanted = SettingOf(mode); wanted && current != mode) (preferences_.get()->*wanted->switchOn)(2, true);
  // Intersection edges win over C1 intersection edges: leaving them may uncover a C1 setting
  // that the mode asked for is not.
  if (mode != C1IntersectionEdges && IsOn(c1Intersection_) && GetIntersectionMode() != mode)
    (preferences_.get()->*c1Intersection_.switchOff)(true);
  Subscribe(intersection_);
  Subscribe(c1Intersection_);
}

void QARPrtUserFilterToolbarListener::OnIntersectEdgeSettingsChange() {
  if (!owner_) return;
  const BrepMode now = GetIntersectionMode();
  auto* notification = new QARPrtFilterToolbarNotification;
  notification->SetNewMode(now);
  notification->SetOldMode(recorded_);
  SendNotification(this, owner_, notification);
  recorded_ = now;
}

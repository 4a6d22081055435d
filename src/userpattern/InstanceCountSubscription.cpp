// The subscription of a panel to a user pattern's instance count.
#include "userpattern/InstanceCountSubscription.h"

#include "qar/features/events.h"
#include "qar/features/pattern.h"

// Follow stores the parameter together with the callback's id, and End clears both, so a callback
// is taken off through the parameter it was added on.
InstanceCountSubscription::~InstanceCountSubscription() { End(); }

void InstanceCountSubscription::Follow(const QARISpecObject_var& pattern, std::function<void()> onChange) {
  End();
  const QARIUserPatt_var user(pattern);
  const QARIQvoParm_var parameter(user ? user->GetInstanceCountParameter() : QARIQvoParm_var());
  const QARIParmEvents_var events(parameter);
  if (!events || !events->GetDispatcher()) return;
  id_ = events->GetDispatcher()->AddCallback([onChange = std::move(onChange)](QARNotification*) { onChange(); });
  // Set only once the callback is in place, so IsFollowing stays false when Follow returned early
  // above.
  parameter_ = parameter;
}

void InstanceCountSubscription::End() {
  if (const QARIParmEvents_var events{parameter_}; events && events->GetDispatcher())
    events->GetDispatcher()->RemoveCallback(id_);
  // With no parameter held, a second End removes nothing.
  parameter_ = nullptr;
  id_ = 0;
}

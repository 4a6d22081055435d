/*
 * Keeps each subscribed parameter together with the id its dispatcher gave, because RemoveAll
 * needs both to take the callback off; the destructor calls RemoveAll, and clearing the list makes
 * a repeated call harmless.
 */
#include "thickening/ParameterCallbacks.h"

#include <utility>

void ParameterCallbacks::Add(const QARIQvoParm_var& parameter, std::function<void()> changed) {
  QARIParmEvents_var events(parameter);
  if (!events) return;
  const unsigned id =
      events->GetDispatcher()->AddCallback([changed = std::move(changed)](QARNotification*) { changed(); });
  subscriptions_.push_back({parameter, id});
}

void ParameterCallbacks::RemoveAll() {
  for (const Subscription& subscription : subscriptions_)
    if (QARIParmEvents_var events{subscription.parameter}) events->GetDispatcher()->RemoveCallback(subscription.id);
  subscriptions_.clear();
}

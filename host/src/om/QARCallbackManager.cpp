// Callback managers: one per publishing object, kept while the session lasts.
#include <map>
#include <memory>

#include "qar/callbackmanager.h"

namespace {
// Keyed by the address of the publisher's implementation; the map owns the managers.
std::map<const QARBaseUnknown*, std::unique_ptr<QARCallbackManager>>& managers() {
  static std::map<const QARBaseUnknown*, std::unique_ptr<QARCallbackManager>> byPublisher;
  return byPublisher;
}
// One counter serves all managers, and since it is raised before use the first id given is 1.
QARCallbackId nextId = 0;
// Destroys the managers themselves, so a pointer got from GetDefaultCallbackManager is not to be
// kept across a session reset.
void ResetManagers() { managers().clear(); }
}  // namespace

QARCallbackId QARCallbackManager::AddCallback(const char* eventName, Callback callback) {
  callbacks_.push_back({++nextId, eventName ? eventName : "", std::move(callback)});
  return nextId;
}

void QARCallbackManager::RemoveCallback(QARCallbackId id) {
  std::erase_if(callbacks_, [id](const Entry& entry) { return entry.id == id; });
}

void QARCallbackManager::DispatchCallbacks(QARNotification* notification, QARBaseUnknown*) {
  if (!notification) return;
  // A copy: a callback may remove callbacks, its own included.
  const std::vector<Entry> callbacks = callbacks_;
  // Walking the copy, a callback removed during this dispatch is still called in it, and one added
  // waits for the next.
  for (const Entry& entry : callbacks)
    if (notification->IsAKindOf(entry.eventName.c_str())) entry.callback(notification);
}

QARCallbackManager* GetDefaultCallbackManager(QARBaseUnknown* publisher) {
  if (!publisher) return nullptr;
  QARAddSessionResetHook(&ResetManagers);
  QARBaseUnknown* implementation = publisher->GetImpl();
  // An extension and the object it extends give the same GetImpl, hence share one manager.
  auto& manager = managers()[implementation ? implementation : publisher];
  if (!manager) manager = std::make_unique<QARCallbackManager>();
  return manager.get();
}

// The callback managers of the object modeler: an object publishes events (named by the class of
// the notification it dispatches) through its default callback manager, and subscribers hear
// them. A manager lives while it holds callbacks.
#pragma once

#include <functional>

#include "qar/engine.h"

class QARCallbackManager {
 public:
  using Callback = std::function<void(QARNotification* notification)>;

  // Calls callback for each notification dispatched whose class is eventName (or derives from it).
  QARCallbackId AddCallback(const char* eventName, Callback callback);
  void RemoveCallback(QARCallbackId id);
  int GetCallbackCount() const { return static_cast<int>(callbacks_.size()); }
  // Calls the matching callbacks, in the order they were added; the caller keeps notification.
  void DispatchCallbacks(QARNotification* notification, QARBaseUnknown* sender);

 private:
  struct Entry {
    QARCallbackId id;
    std::string eventName;
    Callback callback;
  };
  std::vector<Entry> callbacks_;
};

// The default callback manager of publisher (its implementation's), made on first request; null
// without a publisher.
QARCallbackManager* GetDefaultCallbackManager(QARBaseUnknown* publisher);

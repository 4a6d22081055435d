// InstanceCountSubscription: a panel's callback on changes of a user pattern's instance count.
// Following another pattern (or the same one again) first ends the subscription held, and the
// subscription ends with its holder, so that a panel is told once per change and never after it
// is gone.
#pragma once

#include <functional>

#include "qar/features/spec.h"
#include "qar/knowledge.h"

class InstanceCountSubscription {
 public:
  InstanceCountSubscription() = default;
  ~InstanceCountSubscription();
  InstanceCountSubscription(const InstanceCountSubscription&) = delete;
  InstanceCountSubscription& operator=(const InstanceCountSubscription&) = delete;

  // Calls onChange at each change of pattern's instance count from now on (nothing without a
  // user pattern).
  void Follow(const QARISpecObject_var& pattern, std::function<void()> onChange);
  void End();
  bool IsFollowing() const { return parameter_ != nullptr; }

 private:
  QARIQvoParm_var parameter_;
  unsigned id_ = 0;
};

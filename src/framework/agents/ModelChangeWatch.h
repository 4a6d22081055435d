// ModelChangeWatch: tells a follower that one of the spec objects it computed something from has
// changed, so that what it kept of them can be dropped: any change event about a watched object or
// one of its descendants (a sketch edited), or only an undo of it for the objects whose other
// changes the follower hears of by their own notifications.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/agents/ModelCallbackSet.h"

class ModelChangeWatch {
 public:
  explicit ModelChangeWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

  // Watches edited for any change and undone for an undo (nulls left out), in place of those
  // watched before.
  void Watch(const std::vector<QARBaseUnknown*>& edited, const std::vector<QARBaseUnknown*>& undone);
  void Clear() { callbacks_.reset(); }

 private:
  std::function<void()> onChange_;
  std::unique_ptr<ModelCallbackSet> callbacks_;
};

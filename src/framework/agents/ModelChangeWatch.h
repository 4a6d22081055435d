// ModelChangeWatch: tells a follower that one of the spec objects it computed something from has
// changed (a change event about it or one of its descendants, an undo included), so that what it
// kept of them can be dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/agents/ModelCallbackSet.h"

class ModelChangeWatch {
 public:
  explicit ModelChangeWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

  // Watches objects (nulls left out) in place of those watched before.
  void Watch(const std::vector<QARBaseUnknown*>& objects);
  void Clear() { callbacks_.reset(); }

 private:
  std::function<void()> onChange_;
  std::unique_ptr<ModelCallbackSet> callbacks_;
};

// The value-change subscriptions a panel or command of a thickened or hollowed feature holds on
// its thickness and deviation parameters.
#pragma once

#include <functional>
#include <vector>

#include "qar/knowledge.h"

class ParameterCallbacks {
 public:
  ParameterCallbacks() = default;
  ParameterCallbacks(const ParameterCallbacks&) = delete;
  ParameterCallbacks& operator=(const ParameterCallbacks&) = delete;
  ~ParameterCallbacks() { RemoveAll(); }

  // Calls changed after each change of parameter's value; nothing for a null parameter.
  void Add(const QARIQvoParm_var& parameter, std::function<void()> changed);
  void RemoveAll();
  bool IsEmpty() const { return subscriptions_.empty(); }

 private:
  struct Subscription {
    QARIQvoParm_var parameter;
    unsigned id;
  };
  std::vector<Subscription> subscriptions_;
};

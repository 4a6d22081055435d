// PatternParameterSet: the knowledge parameters a pattern panel shows, indexed by the kind's own
// Parameter enumeration, with their change subscriptions. Each change of a subscribed parameter is
// told to onChange; the stagger step is subscribed only while the kind's stagger switch is on.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "qar/features/events.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"

template <typename Parameter, int kCount>
class PatternParameterSet {
 public:
  PatternParameterSet(std::function<void(Parameter)> onChange, Parameter staggerStep, const int& staggerSwitch)
      : onChange_(std::move(onChange)), staggerStep_(staggerStep), staggerSwitch_(&staggerSwitch) {}
  ~PatternParameterSet() { UnsubscribeAll(); }
  PatternParameterSet(const PatternParameterSet&) = delete;
  PatternParameterSet& operator=(const PatternParameterSet&) = delete;

  QARIQvoParm_var& operator[](Parameter p) { return parameters_[p]; }
  const QARIQvoParm_var& operator[](Parameter p) const { return parameters_[p]; }
  // The integer value of a count or row, the stored value of a spacing, length or angle (0
  // without the parameter).
  int IntegerOf(Parameter p) const { return parameters_[p] ? parameters_[p]->GetIntegerValue() : 0; }
  double StoredOf(Parameter p) const { return parameters_[p] ? parameters_[p]->GetRealValue() : 0.0; }
  QARISpecObject_var SpecOf(Parameter p) const { return QARISpecObject_var(parameters_[p].get()); }

  // Subscribes the change of p when it exists and is not subscribed yet.
  void Subscribe(Parameter p) {
    if (callbacks_[p] != 0 || !parameters_[p]) return;
    if (p == staggerStep_ && *staggerSwitch_ == 0) return;
    const QARIParmEvents_var events(parameters_[p]);
    if (!events || !events->GetDispatcher()) return;
    callbacks_[p] = events->GetDispatcher()->AddCallback([this, p](QARNotification*) { onChange_(p); });
  }
  void Unsubscribe(Parameter p) {
    if (callbacks_[p] != 0 && parameters_[p])
      if (const QARIParmEvents_var events{parameters_[p]}; events && events->GetDispatcher())
        events->GetDispatcher()->RemoveCallback(callbacks_[p]);
    callbacks_[p] = 0;
  }
  void SubscribeAll() {
    for (int p = 0; p < kCount; ++p) Subscribe(static_cast<Parameter>(p));
  }
  void UnsubscribeAll() {
    for (int p = 0; p < kCount; ++p) Unsubscribe(static_cast<Parameter>(p));
  }
  bool Subscribed(Parameter p) const { return callbacks_[p] != 0; }
  // p now stands for parameter, its subscription withdrawn.
  void Replace(Parameter p, const QARIQvoParm_var& parameter) {
    Unsubscribe(p);
    parameters_[p] = parameter;
  }

 private:
  std::array<QARIQvoParm_var, kCount> parameters_;
  std::array<unsigned, kCount> callbacks_ = {};
  std::function<void(Parameter)> onChange_;
  Parameter staggerStep_;
  const int* staggerSwitch_;  // not owned: a library switch
};

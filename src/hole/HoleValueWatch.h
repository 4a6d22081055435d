// HoleValueWatch: the hole's values a panel lets the user change, each watched with the value it
// last had accepted. A changed value is judged by the owner's refusal; a refused value is put back
// at once and its error reported, an accepted one becomes the last accepted. The classic panel and
// the definition command with the widget panel both judge the user's values through it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "hole/HoleValueChecks.h"
#include "qar/features/hole.h"

class HoleValueWatch {
 public:
  struct Reactions {
    std::function<QARError*(int slot)> refusal;  // the error that refuses the slot's value, or null
    std::function<void(QARError*)> report;       // shows a refusal and owns it
    std::function<void(int slot)> accepted;      // the slot took its new value
    // Optional: judges the slot's new value itself, putting back and reporting what it refuses; true
    // when the value is taken, false when refused, empty to leave the slot to refusal.
    std::function<std::optional<bool>(int slot)> judge;
    // Optional: the slot's refused value was put back.
    std::function<void(int slot)> refused;
  };
  // The slots from 0 to the last HoleValue are the hole's values; an owner may watch more.
  static constexpr int kHoleValues = static_cast<int>(HoleValue::SunkDiameter) + 1;

  HoleValueWatch(int slots, Reactions reactions);

  void Watch(int slot, const QARIQvoParm_var& parameter);
  // Watches again each of hole's values (the parameters change with the type); a value that hole's
  // geometric standard drives is taken as it comes.
  void WatchHoleValues(QARINewHole* hole);
  void RemoveAll();
  // The values as they now stand become the accepted ones.
  void AcceptAll();
  double Accepted(int slot) const { return watched_[static_cast<size_t>(slot)].accepted; }
  // The slot's current value becomes its accepted one.
  void Accept(int slot);
  // Writes value to the slot's parameter (journaled) without judging that change.
  void PutBack(int slot, double value);
  // While busy, values come together (a standard, a type change) and are taken without a check.
  void SetBusy(bool busy) { busy_ = busy; }
  bool IsBusy() const { return busy_; }
  // Runs change as values that come together, then takes the values as they then stand.
  void Together(const std::function<void()>& change);

 private:
  struct Watched {
    QARIQvoParm_var parameter;
    double accepted = 0.0;
  };
  void OnChange(int slot);
  void Refused(int slot);

  Reactions reactions_;
  QARINewHole_var hole_;
  std::vector<Watched> watched_;
  ModelCallbackSet callbacks_;
  bool busy_ = false;
  bool writingBack_ = false;
};

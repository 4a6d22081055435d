// The watch of the values a user changes in a hole panel.
#include "hole/HoleValueWatch.h"

#include <utility>

#include "hole/QARPrtHoleJournalAgent.h"

// Holds the last accepted value of each slot and compares a parameter's new value with it when its
// callback fires. A change goes to judge first, if there is one, and to refusal when judge gives
// no answer; a value that refusal rejects is written back, an accepted one becomes the new
// baseline. Two flags bypass the judging: busy_ takes the value unchecked, and writingBack_
// ignores the change altogether.
HoleValueWatch::HoleValueWatch(int slots, Reactions reactions)
    : reactions_(std::move(reactions)), watched_(static_cast<size_t>(slots)), callbacks_(slots) {}

void HoleValueWatch::Watch(int slot, const QARIQvoParm_var& parameter) {
  // The old callback goes first, so the slot does not answer to two parameters; a null parameter
  // leaves the slot idle with 0 accepted.
  callbacks_.Remove(slot);
  Watched& watched = watched_[static_cast<size_t>(slot)];
  watched.parameter = parameter;
  watched.accepted = parameter ? parameter->GetRealValue() : 0.0;
  if (parameter) callbacks_.Add(slot, parameter.get(), nullptr, [this, slot] { OnChange(slot); });
}

void HoleValueWatch::WatchHoleValues(QARINewHole* hole) {
  hole_ = hole;
  for (int slot = 0; slot < kHoleValues; ++slot) Watch(slot, HoleValueParameter(hole, static_cast<HoleValue>(slot)));
}

void HoleValueWatch::RemoveAll() {
  callbacks_.RemoveAll();
  hole_ = nullptr;
  for (Watched& watched : watched_) watched.parameter = QARIQvoParm_var();
}

void HoleValueWatch::AcceptAll() {
  for (Watched& watched : watched_)
    if (watched.parameter) watched.accepted = watched.parameter->GetRealValue();
}

void HoleValueWatch::Together(const std::function<void()>& change) {
  // Restoring the former flag instead of clearing it keeps an outer Together or SetBusy in force
  // after a nested call.
  const bool wasBusy = busy_;
  busy_ = true;
  change();
  busy_ = wasBusy;
  AcceptAll();
}

void HoleValueWatch::Accept(int slot) {
  Watched& watched = watched_[static_cast<size_t>(slot)];
  if (watched.parameter) watched.accepted = watched.parameter->GetRealValue();
}

void HoleValueWatch::PutBack(int slot, double value) {
  Watched& watched = watched_[static_cast<size_t>(slot)];
  if (!watched.parameter || watched.parameter->GetRealValue() == value) return;
  const bool was = writingBack_;
  writingBack_ = true;
  watched.parameter->Valuate(value);
  RecordParameter(watched.parameter);
  writingBack_ = was;
}

// A refused value is put back at once; the change the putting back makes is not checked again, so a
// value that no longer passes because another one changed meanwhile cannot loop.
void HoleValueWatch::OnChange(int slot) {
  Watched& watched = watched_[static_cast<size_t>(slot)];
  if (writingBack_ || !watched.parameter) return;
  const double value = watched.parameter->GetRealValue();
  if (value == watched.accepted) return;
  const bool fixed = slot < kHoleValues && IsHoleValueFixedByStandard(hole_.get(), static_cast<HoleValue>(slot));
  if (busy_ || fixed) {
    watched.accepted = value;
    return;
  }
  if (reactions_.judge)
    if (const std::optional<bool> taken = reactions_.judge(slot)) {
      if (!*taken) return Refused(slot);
      // Read again instead of using value, since judge may have changed the parameter.
      watched.accepted = watched.parameter->GetRealValue();
      return reactions_.accepted(slot);
    }
  if (QARError* refusal = reactions_.refusal(slot)) {
    // Put back before the report, so the parameter has been rewritten by the time the error is
    // shown.
    PutBack(slot, watched.accepted);
    reactions_.report(refusal);
    return Refused(slot);
  }
  watched.accepted = value;
  reactions_.accepted(slot);
}

void HoleValueWatch::Refused(int slot) {
  if (reactions_.refused) reactions_.refused(slot);
}

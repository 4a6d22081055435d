// The undo log: a stack of undo steps, rolled back newest first.
#include <iterator>

#include "qar/objectmodeler.h"
#include "qar/undo.h"

namespace {
void resetUndoLog() { QARUndoLog::Get().Clear(); }
}  // namespace

QARUndoLog& QARUndoLog::Get() {
  static QARUndoLog log;
  static const bool hooked = (QARAddSessionResetHook(resetUndoLog), true);
  (void)hooked;
  return log;
}

void QARUndoLog::Record(std::function<void()> undo) {
  if (rollingBack_ || !undo) return;
  undos_.push_back(std::move(undo));
}

void QARUndoLog::RollbackTo(Mark mark) {
  rollingBack_ = true;
  while (undos_.size() > mark) {
    auto undo = std::move(undos_.back());
    undos_.pop_back();
    undo();
  }
  rollingBack_ = false;
  // A follower may change the model again, even roll back: it starts from empty lists.
  auto lasting = std::move(lasting_);
  lasting_.clear();
  auto then = std::move(afterRollback_);
  afterRollback_.clear();
  // A lasting change made again is as lasting: an outer roll-back past it makes it once more.
  for (auto& [key, change] : lasting) {
    change();
    RecordLasting(key, change);
  }
  for (auto& [key, step] : then) step();
}

namespace {
// Adds step under key unless key already has one.
void AddOncePerKey(std::vector<std::pair<const void*, std::function<void()>>>& steps, const void* key,
                   std::function<void()> step) {
  for (const auto& pending : steps)
    if (pending.first == key) return;
  steps.emplace_back(key, std::move(step));
}
}  // namespace

void QARUndoLog::GroupSince(Mark mark) {
  if (undos_.size() <= mark + 1) return;
  std::vector<std::function<void()>> grouped(std::make_move_iterator(undos_.begin() + static_cast<long>(mark)),
                                             std::make_move_iterator(undos_.end()));
  undos_.resize(mark);
  undos_.emplace_back([grouped = std::move(grouped)] {
    for (auto undo = grouped.rbegin(); undo != grouped.rend(); ++undo) (*undo)();
  });
}

void QARUndoLog::AfterRollback(const void* key, std::function<void()> then) {
  if (!rollingBack_ || !then) return;
  AddOncePerKey(afterRollback_, key, std::move(then));
}

void QARUndoLog::RecordLasting(const void* key, std::function<void()> change) {
  if (!change) return;
  Record([this, key, change = std::move(change)] { AddOncePerKey(lasting_, key, change); });
}

void QARUndoLog::Clear() {
  undos_.clear();
  afterRollback_.clear();
  lasting_.clear();
}

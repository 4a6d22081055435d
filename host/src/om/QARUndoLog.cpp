// The undo log: a stack of undo steps, rolled back newest first.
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
}

void QARUndoLog::Clear() { undos_.clear(); }

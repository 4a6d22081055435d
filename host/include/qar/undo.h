// The host's undo log: every model and journal change records how to undo itself, so that a
// command that asked for ExecuteUndoAtEnd can have everything it changed rolled back.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class QARUndoLog {
 public:
  using Mark = size_t;

  static QARUndoLog& Get();

  // A position in the log; RollbackTo(mark) undoes what was recorded after it.
  Mark GetMark() const { return undos_.size(); }
  // Records one change by the way to undo it. Ignored while a roll-back runs.
  void Record(std::function<void()> undo);
  // Undoes every change recorded since mark, newest first, and forgets them.
  void RollbackTo(Mark mark);
  bool IsRollingBack() const { return rollingBack_; }
  // Forgets every recorded change (the session reset does it).
  void Clear();

 private:
  std::vector<std::function<void()>> undos_;
  bool rollingBack_ = false;
};

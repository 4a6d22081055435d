// The host's undo log: every model and journal change records how to undo itself, so that a
// command that asked for ExecuteUndoAtEnd can have everything it changed rolled back.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "qar/strings.h"

class QARCommand;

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
  // While a roll-back runs: calls then once it has ended, once per key however often asked, in the
  // order first asked (so that what was undone is announced on a consistent model). Nothing otherwise.
  void AfterRollback(const void* key, std::function<void()> then);
  // Records a change that a roll-back past this point does not take back: once the roll-back has
  // ended it is made again (once per key), after the older changes were undone and before what
  // was undone is announced. Its key is its own: a follower of the same key does not replace it.
  void RecordLasting(const void* key, std::function<void()> change);
  // Makes the changes recorded since mark one change, undone at once (newest first): what a
  // command does in one step is undone in one step.
  void GroupSince(Mark mark);
  // Forgets every recorded change (the session reset does it).
  void Clear();

 private:
  std::vector<std::function<void()>> undos_;
  using KeyedSteps = std::vector<std::pair<const void*, std::function<void()>>>;
  KeyedSteps afterRollback_;
  KeyedSteps lasting_;
  bool rollingBack_ = false;
};

// The titles commands give the undo of their changes (the edit menu's "Undo <title>"): a command's
// last title while it lives, and every title set in the session, in order, for a test.
class QARUndoTitles {
 public:
  static void Set(const QARCommand* command, const QARUnicodeString& title);
  // Empty for a command that set none.
  static QARUnicodeString Get(const QARCommand* command);
  static const std::vector<QARUnicodeString>& GetAll();
};

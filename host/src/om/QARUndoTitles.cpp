// The undo titles commands give: each command's last one, and all of them in order.
#include <map>

#include "qar/objectmodeler.h"
#include "qar/undo.h"

namespace {

// Keeps each title twice: in a map under the command's pointer, where a later Set replaces the
// earlier title, and in a vector that grows with every accepted Set. Two titles for one command so
// leave one map entry and two vector entries. A session reset empties both.
struct Titles {
  std::map<const QARCommand*, QARUnicodeString> byCommand;
  std::vector<QARUnicodeString> all;
};

Titles& titles() {
  static Titles t;
  static const bool hooked = (QARAddSessionResetHook([] { t = Titles(); }), true);
  (void)hooked;
  return t;
}

}  // namespace

void QARUndoTitles::Set(const QARCommand* command, const QARUnicodeString& title) {
  if (!command) return;
  titles().byCommand[command] = title;
  titles().all.push_back(title);
}

// A command that has no title, null included, gets an empty string and no map entry.
QARUnicodeString QARUndoTitles::Get(const QARCommand* command) {
  const auto it = titles().byCommand.find(command);
  return it == titles().byCommand.end() ? QARUnicodeString() : it->second;
}

const std::vector<QARUnicodeString>& QARUndoTitles::GetAll() { return titles().all; }

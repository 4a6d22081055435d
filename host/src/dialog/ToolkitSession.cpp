// The toolkit's session state and its reset.
#include "ToolkitSession.h"

#include <deque>

namespace {

// Holds the one state shared by the functions below: public calls arm a window failure or queue
// modal answers, the qardialog functions consume them and add records, and a session reset
// replaces the whole by a fresh value.
struct ToolkitSession {
  bool failNextWindow = false;
  std::deque<int> answers;
  std::vector<QARDlgModalRecord> records;
};

ToolkitSession& session() {
  static ToolkitSession s;
  return s;
}

void ResetToolkitSession() { session() = ToolkitSession{}; }
const bool toolkitResetRegistered = (QARAddSessionResetHook(&ResetToolkitSession), true);

}  // namespace

namespace qardialog {

bool TakeWindowCreationFailure() {
  bool fail = session().failNextWindow;
  // Cleared on reading, so one arming fails a single creation.
  session().failNextWindow = false;
  return fail;
}

int TakeModalAnswer(int defaultAnswer) {
  auto& answers = session().answers;
  // Answers leave in queueing order; once they run out, the caller's default applies.
  if (answers.empty()) return defaultAnswer;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordModal(QARDlgModalRecord record) { session().records.push_back(std::move(record)); }

}  // namespace qardialog

const std::vector<QARDlgModalRecord>& QARDlgModalRecords() { return session().records; }
void QARDlgQueueModalAnswer(int buttonCode) { session().answers.push_back(buttonCode); }
void QARDlgFailNextWindowCreation() { session().failNextWindow = true; }

// The registry of web-help identifiers of the session, with every registration and removal kept
// in order.
#include <algorithm>

#include "qar/settings.h"

namespace {
// Logs each registration and removal of a help identifier and finds those registered now by
// replaying the log from its start. Nothing is taken out of the log until a session reset clears
// it.
void resetHelp();
std::vector<QARHelpIdToURL::Record>& records() {
  static std::vector<QARHelpIdToURL::Record> r;
  static const bool hooked = (QARAddSessionResetHook(resetHelp), true);
  (void)hooked;
  return r;
}
void resetHelp() { records().clear(); }
}  // namespace

void QARHelpIdToURL::RegisterHelpId(const QARString& id) { records().push_back({true, id.str()}); }

void QARHelpIdToURL::UnregisterHelpId(const QARString& id) { records().push_back({false, id.str()}); }

std::vector<std::string> QARHelpIdToURL::GetRegisteredHelpIds() {
  std::vector<std::string> registered;
  for (const Record& record : records()) {
    if (record.registered) {
      // Duplicates are kept: A registered twice and removed once leaves one A. Removing an
      // identifier that is not registered stays in the log but changes nothing here.
      registered.push_back(record.id);
    } else if (auto it = std::find(registered.begin(), registered.end(), record.id); it != registered.end()) {
      registered.erase(it);
    }
  }
  return registered;
}

const std::vector<QARHelpIdToURL::Record>& QARHelpIdToURL::GetRecords() { return records(); }

// The session's records, in order, and the origins of the message texts the host built.
#include <map>

#include "qar/objectmodeler.h"
#include "qar/records.h"

namespace {

// Keeps one store for the session: a recording switch, the events recorded and a map from message
// text to where that text came from. QARStartSessionRecords turns the switch on; until then
// QARRecordEvent and QARNoteMessageOrigin drop what they are given. A session reset puts a fresh
// store in place, which also switches recording off, so each session has to start it again.
struct Origin {
  std::string catalog;
  std::string key;
  int errorId = 0;
};

struct Store {
  bool on = false;
  std::vector<QARRecord> records;
  // Keyed by the whole message text: two messages with the same wording share one entry, and the
  // origin noted last wins.
  std::map<std::string, Origin> origins;
};

Store& store() {
  static Store s;
  // The hook calls store() again, which works because it runs at a reset, after both statics are
  // initialised, and not while it is being registered.
  static const bool hooked = (QARAddSessionResetHook([] { store() = Store{}; }), true);
  (void)hooked;
  return s;
}

const char* KindName(QARRecordKind kind) {
  switch (kind) {
    case QARRecordKind::NotificationSent:
      return "sent";
    case QARRecordKind::NotificationReceived:
      return "received";
    case QARRecordKind::NotificationUntaken:
      return "untaken";
    case QARRecordKind::WidgetEvent:
      return "event";
    case QARRecordKind::DialogShown:
      return "shown";
    case QARRecordKind::DialogHidden:
      return "hidden";
    case QARRecordKind::WindowShown:
      return "window";
    case QARRecordKind::JournalItem:
      return "journal";
    case QARRecordKind::MetaClassCall:
      return "meta";
    case QARRecordKind::CommandActivated:
      return "activate";
    case QARRecordKind::CommandDeactivated:
      return "deactivate";
    case QARRecordKind::CommandCancelled:
      return "cancel";
  }
  return "?";
}

}  // namespace

std::string QARRecord::ToLine() const {
  std::string line = std::string(KindName(kind)) + " ";
  switch (kind) {
    case QARRecordKind::NotificationSent:
      return line + name + " " + subject + " -> " + target;
    case QARRecordKind::NotificationReceived:
    case QARRecordKind::NotificationUntaken:
    case QARRecordKind::WidgetEvent:
      return line + name + " " + subject;
    // A text without a catalog key is printed in quotes. The error part appears for a non-zero
    // code, the answer in each case.
    case QARRecordKind::WindowShown:
      return line + subject + " " + (key.empty() ? "\"" + text + "\"" : catalog + "." + key) +
             (code ? " error " + std::to_string(code) : "") + " answer " + std::to_string(answer);
    case QARRecordKind::JournalItem: {
      line += subject + "." + name + "(";
      // There may be fewer flags than arguments; an argument without one is printed bare.
      // Arguments a and b with the single flag 1 give "(a/1, b)".
      for (size_t i = 0; i < arguments.size(); ++i)
        line += (i ? ", " : "") + arguments[i] + (i < flags.size() ? "/" + std::to_string(flags[i]) : "");
      return line + ") result " + std::to_string(code);
    }
    case QARRecordKind::MetaClassCall:
      return line + name + " " + subject + (target.empty() ? "" : " " + target);
    case QARRecordKind::CommandActivated:
    case QARRecordKind::CommandCancelled:
      return line + subject + " " + std::to_string(code);
    // Dialogs shown or hidden and deactivated commands have nothing but their subject to print.
    default:
      return line + subject;
  }
}

// This is the live list: it grows with later events and is emptied by a reset. The overload by
// kind returns copies.
const std::vector<QARRecord>& QARGetRecords() { return store().records; }

std::vector<QARRecord> QARGetRecords(QARRecordKind kind) {
  std::vector<QARRecord> found;
  for (const QARRecord& record : store().records)
    if (record.kind == kind) found.push_back(record);
  return found;
}

void QARStartSessionRecords() { store().on = true; }
bool QARSessionRecordsOn() { return store().on; }

void QARRecordEvent(QARRecord record) {
  if (store().on) store().records.push_back(std::move(record));
}

void QARNoteMessageOrigin(const QARUnicodeString& text, const char* catalog, const char* key, int errorId) {
  if (!store().on) return;
  store().origins.insert_or_assign(text.str(), Origin{catalog ? catalog : "", key ? key : "", errorId});
}

// When the text is unknown the three outputs keep the values the caller gave them.
bool QARFindMessageOrigin(const QARUnicodeString& text, std::string& catalog, std::string& key, int& errorId) {
  const auto found = store().origins.find(text.str());
  if (found == store().origins.end()) return false;
  catalog = found->second.catalog;
  key = found->second.key;
  errorId = found->second.errorId;
  return true;
}

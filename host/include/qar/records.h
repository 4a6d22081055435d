// What the host saw during the session, in the order it happened: notifications sent, received
// and left untaken; widget events raised; dialogs shown and hidden; blocking windows shown, with
// the catalog, key and error id of their message; journal items as inserted; meta-class calls;
// and commands' life-cycle calls. Tests read one kind or all of them together; the headless host
// names shown messages by their key. Off until switched on (a benchmark or a long session keeps
// nothing); the records and the switch are forgotten when the session is reset.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qar/strings.h"

enum class QARRecordKind : int {
  NotificationSent,      // subject: the sender; name: the class; target: the target
  NotificationReceived,  // subject: the command whose callbacks or agents took it; name: the class
  NotificationUntaken,   // subject: the target; name: the class (no command on the way took it)
  WidgetEvent,           // subject: the widget raising it; name: the event
  DialogShown,           // subject: the dialog box (of either toolkit)
  DialogHidden,          // subject: the dialog
  WindowShown,           // subject: the window; name: its title; text, catalog, key, code (error id), answer
  JournalItem,         // subject: the receiver's interface; name: the method; arguments, flags, code (result position)
  MetaClassCall,       // subject: the class; name: "Retrieve", "DictionaryEntry" or "LateType"; target: the late type
  CommandActivated,    // subject: the command; code: the activation type
  CommandDeactivated,  // subject: the command
  CommandCancelled,    // subject: the command; code: the cancel type
};

struct QARRecord {
  QARRecord(QARRecordKind recordKind, std::string recordSubject, std::string recordName = {},
            std::string recordTarget = {})
      : kind(recordKind),
        subject(std::move(recordSubject)),
        name(std::move(recordName)),
        target(std::move(recordTarget)) {}

  QARRecordKind kind;
  std::string subject;  // a command by its name, or its class when it has none
  std::string name;
  std::string target;
  // A window's message: its text and, when the host built it from a catalog, where from.
  std::string text;
  std::string catalog;
  std::string key;
  int code = 0;
  int answer = 0;
  // A journal item's arguments as the macro line shows them, and each one's flag.
  std::vector<std::string> arguments;
  std::vector<int> flags;

  // One line that says it all, e.g. "sent QARPrtOKNotification QARPrtModifyPrismCom -> Panel".
  std::string ToLine() const;
};

void QARStartSessionRecords();
bool QARSessionRecordsOn();

// The records of the session, in order; those of one kind.
const std::vector<QARRecord>& QARGetRecords();
std::vector<QARRecord> QARGetRecords(QARRecordKind kind);
// Appends a record while the records are on.
void QARRecordEvent(QARRecord record);

// Where a message text the host built came from: the catalog and key of its text, and the id of
// the error whose message it is (0 for none). Answers false for a text the host did not build.
bool QARFindMessageOrigin(const QARUnicodeString& text, std::string& catalog, std::string& key, int& errorId);
// Notes the origin of a text the host built (catalogs and errors call it).
void QARNoteMessageOrigin(const QARUnicodeString& text, const char* catalog, const char* key, int errorId);

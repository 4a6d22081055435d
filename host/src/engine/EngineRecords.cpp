// What the engine tells tests: the DPX end protocol's records, the runaway-guard faults, the
// hook by which the selection sets value a state's clients on entry, and its session records.
#include "EngineCore.h"
#include "EngineLifeRecords.h"
#include "qar/records.h"

using qarengine::EngineCore;

void QARDPXProtocolDone(QARCommand* command, QARBaseUnknown* feature) {
  EngineCore::Get().RecordDPX(QARDPXRecord::Done, command, feature);
}

void QARDPXProtocolCancel(QARCommand* command) { EngineCore::Get().RecordDPX(QARDPXRecord::Cancel, command, nullptr); }

const std::vector<QARDPXRecord>& QARGetDPXRecords() { return EngineCore::Get().DPXRecords(); }

const std::vector<QAREngineFault>& QARGetEngineFaults() { return EngineCore::Get().Faults(); }

void QARSetStateEntryHook(QARStateEntryHook hook) { EngineCore::Get().entryHook = hook; }

namespace qarengine {

namespace {
// A command is known by its name, or by its class when it has none.
std::string NameOf(const QARCommand* command) {
  if (!command) return "";
  return *command->GetName() ? command->GetName() : command->IsA();
}
}  // namespace

// Each record is made only while the records are kept: a session without them (a benchmark, a long
// session) would make the names' copies of every delivery for nothing.
void RecordSent(const QARCommand* sender, const QARCommand* target, const QARNotification* notification) {
  if (!QARSessionRecordsOn()) return;
  QARRecordEvent({QARRecordKind::NotificationSent, NameOf(sender), notification->IsA(), NameOf(target)});
}

void RecordReceived(const QARCommand* command, const QARNotification* notification) {
  if (!QARSessionRecordsOn()) return;
  QARRecordEvent({QARRecordKind::NotificationReceived, NameOf(command), notification->IsA()});
}

void RecordUntaken(const QARCommand* target, const QARNotification* notification) {
  if (!QARSessionRecordsOn()) return;
  QARRecordEvent({QARRecordKind::NotificationUntaken, NameOf(target), notification->IsA()});
}

void RecordActivate(const QARCommand* command, int type) {
  QARRecord record{QARRecordKind::CommandActivated, NameOf(command)};
  record.code = type;
  QARRecordEvent(std::move(record));
}

void RecordDeactivate(const QARCommand* command) {
  QARRecordEvent({QARRecordKind::CommandDeactivated, NameOf(command)});
}

void RecordCancel(const QARCommand* command, int type) {
  QARRecord record{QARRecordKind::CommandCancelled, NameOf(command)};
  record.code = type;
  QARRecordEvent(std::move(record));
}

}  // namespace qarengine

// What the engine tells tests: the DPX end protocol's records, the runaway-guard faults, and the
// hook by which the selection sets value a state's clients on entry.
#include "EngineCore.h"

using qarengine::EngineCore;

void QARDPXProtocolDone(QARCommand* command, QARBaseUnknown* feature) {
  EngineCore::Get().RecordDPX(QARDPXRecord::Done, command, feature);
}

void QARDPXProtocolCancel(QARCommand* command) { EngineCore::Get().RecordDPX(QARDPXRecord::Cancel, command, nullptr); }

const std::vector<QARDPXRecord>& QARGetDPXRecords() { return EngineCore::Get().DPXRecords(); }

const std::vector<QAREngineFault>& QARGetEngineFaults() { return EngineCore::Get().Faults(); }

void QARSetStateEntryHook(QARStateEntryHook hook) { EngineCore::Get().entryHook = hook; }

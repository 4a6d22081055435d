/*
 * Recording starts at construction; Undo captures what was journaled since, stops recording and
 * rolls the model back, and Replay then plays the captured script.
 */
#include "testkit/QARReplayOverAnUndo.h"

QARReplayOverAnUndo::QARReplayOverAnUndo() {
  QARMacroJournal::StartRecording();
  before_ = QARMacroJournal::GetItemCount();
  mark_ = QARUndoLog::Get().GetMark();
}

void QARReplayOverAnUndo::Undo(QARBaseUnknown* part) {
  // The capture comes before the rollback, and starts one past the items already present at
  // construction.
  script_ = QARMacroScript::Capture(part, before_ + 1);
  QARMacroJournal::StopRecording();
  QARUndoLog::Get().RollbackTo(mark_);
}

std::string QARReplayOverAnUndo::Replay(QARBaseUnknown* part) const {
  return script_ ? script_->Replay(part) : std::string("nothing was captured");
}

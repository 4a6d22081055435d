// What the user does from a point on, played again on the same part after an undo back to that
// point: the check that a command's journal gives back what the command did to a part that holds
// everything else already. Made where the work starts (it records the journal from there), it
// captures the work and undoes it (Undo), then replays it (Replay).
#pragma once

#include <optional>
#include <string>

#include "qar/journal.h"
#include "qar/undo.h"

class QARReplayOverAnUndo {
 public:
  QARReplayOverAnUndo();

  // Captures part's journal since the start, stops recording and rolls the part back to the start.
  void Undo(QARBaseUnknown* part);
  // Plays what Undo captured on part: "" when it played whole, else what could not be played.
  std::string Replay(QARBaseUnknown* part) const;
  // The journal's first item of the work (1-based), for a check of what the work journaled.
  int FirstItem() const { return before_ + 1; }

 private:
  int before_;
  QARUndoLog::Mark mark_;
  std::optional<QARMacroScript> script_;
};

// The session's macro journal replayed on a fresh scene: the one check that a macro of what the
// user did rebuilds it. The failures are recorded with EXPECTs; a caller that cannot go on after a
// failed replay asserts on what is answered.
#pragma once

#include <functional>
#include <string>

#include "qar/features/spec.h"
#include "qar/journal.h"

// How the replayed part is compared with the part recorded.
struct QARJournalReplayCheck {
  // The picture both parts must give (QARModelFingerprint.h, QARModelFingerprintOfWhatWasMade);
  // none is compared when null.
  std::string (*fingerprint)(QARBaseUnknown* part) = nullptr;
  // Both parts brought up to date, as an update would leave them, before they are pictured.
  bool upToDate = true;
  // The 1-based journal item the macro starts at.
  int first = 1;
};

struct QARJournalReplayed {
  QARSpecObject* part = nullptr;  // the fresh scene's part, replayed
  QARMacroScript::Renaming made;  // the names of the objects the replay made
  bool played = false;            // the replay played whole
};

// Captures part's journal, makes the fresh scene (freshScene answers its part; it may reset the
// session, part is not read after it), replays the journal there and expects it to play whole and,
// with a fingerprint, to picture the fresh part as part was pictured before.
QARJournalReplayed QARReplayJournalOnAFreshScene(QARSpecObject* part, const std::function<QARSpecObject*()>& freshScene,
                                                 const QARJournalReplayCheck& check = {});

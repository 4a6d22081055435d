// What the toolkit keeps for the session: the creation failure a test armed, the answers it
// queued, and the record of blocking windows. Private to the toolkit's sources.
#pragma once

#include "qar/dialog.h"

namespace qardialog {

// True once after QARDlgFailNextWindowCreation.
bool TakeWindowCreationFailure();
// The next queued answer, or defaultAnswer when none is queued.
int TakeModalAnswer(int defaultAnswer);
void RecordModal(QARDlgModalRecord record);

}  // namespace qardialog

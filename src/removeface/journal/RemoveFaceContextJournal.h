// The journal of where a remove-face feature outside the part works, which its automation
// interface names in no entry: its context, its support and its keep-edges flag as the command
// leaves them, written at its OK ("put_Context", "put_Support", "put_KeepEdges"), so that a
// replayed macro removes them from the same body in the same way.
#pragma once

#include "qar/features/spec.h"

void JournalRemoveFaceContext(const QARISpecObject_var& feature);

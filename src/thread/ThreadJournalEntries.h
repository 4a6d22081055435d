// The journal entries a thread's definition writes beyond those of its automation interface, so
// that a recorded macro rebuilds what the user made: the bottom type, the bottom limit, and the
// standard the thread follows with its description. Nothing when no journal records.
#pragma once

#include "qar/features/spec.h"

// "put_BottomType" with the thread's limit mode.
void JournalThreadBottomType(const QARISpecObject_var& thread);
// "put_BottomLimit" with the bottom limit's reference (Nothing without one).
void JournalThreadBottomLimit(const QARISpecObject_var& thread);
// "put_Standard" with the name of the thread's design table (empty for none), then
// "put_Description" with its description.
void JournalThreadStandard(const QARISpecObject_var& thread);

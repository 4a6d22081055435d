// The journal of a defeaturing and of its filters, which the commands otherwise write none of: each
// change written as it is made, so that a replayed macro makes the same defeaturing (the table of
// docs/journal.md). The receiver of every entry is the defeaturing's automation object; a filter
// is named by its position in the defeaturing's list, which the entries before have made the same
// in a replay. A change taken back with its command (an undo) takes its entry back with it.
#pragma once

#include <functional>

#include "qar/features/defeaturing.h"
#include "qar/journal.h"

// "AddNewDefeaturing" (or "AddNewVolumeDefeaturing" in the volume context) on the part's factory,
// returning the new defeaturing.
void JournalNewDefeaturing(const QARISpecObject_var& defeaturing, bool volume);
// "put_CurrentFeature" on the part with its current feature, when the creation's OK left another
// one current than the new defeaturing (which its creation in a macro makes current).
void JournalCurrentFeatureAfterCreation(const QARISpecObject_var& defeaturing);
// method on the defeaturing, with the arguments fill writes (none without fill).
void JournalDefeaturingEntry(const QARIPrtDefeaturing_var& defeaturing, const char* method,
                             const std::function<void(QARICallTrac2*)>& fill = {});
// method on the defeaturing that holds filter: its position first, then what fill writes from
// the second argument on. Nothing for a filter its defeaturing does not list.
void JournalFilterEntry(const QARIPrtDefeaturingFilter_var& filter, const char* method,
                        const std::function<void(QARICallTrac2*)>& fill = {});
// The position of filter in the list of defeaturing, from 1; 0 when it is not listed.
int FilterPosition(const QARIPrtDefeaturing_var& defeaturing, const QARIPrtDefeaturingFilter_var& filter);
// An element argument at position: its reference, or the part's null reference without one.
void SetElementArgument(QARICallTrac2* entry, int position, const QARISpecObject_var& element,
                        const QARISpecObject_var& inPart);

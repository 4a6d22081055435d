// The journal entries that the automation extensions of the sketch-based features write: an entry
// is the active journal's item, filled with the call a macro would make on the feature (or on one
// of its limits) and handed back. An item taken and not filled is handed back unfilled; a null
// item (no journal records) writes nothing.
#pragma once

#include <functional>

#include "qar/features/spec.h"
#include "qar/journal.h"

// The active journal's next item, null when no journal records.
QARICallTrac2_var ActiveJournalItem();

// method (count 0) on receiver, named by its automation class, with the arguments fill writes
// (when given); filled only when receiver is not null. The item is handed back.
void WriteFeatureEntry(QARICallTrac2* item, const char* method, const char* receiverClass, QARBaseUnknown* receiver,
                       const std::function<void(QARICallTrac2*)>& fill);
// "SetProfileElement" with element's reference on receiver; unfilled without element.
void WriteProfileElementEntry(QARICallTrac2* item, const char* receiverClass, QARBaseUnknown* receiver,
                              const QARISpecObject_var& element);
// The same with the first element of profile (a QARIPrtProfile); unfilled when it holds none.
void WriteFirstProfileElementEntry(QARICallTrac2* item, const char* receiverClass, QARBaseUnknown* receiver,
                                   const QARISpecObject_var& profile);
// "put_LimitMode" with kind, on limit as its automation object.
void WriteLimitModeEntry(QARICallTrac2* item, const QARISpecObject_var& limit, int kind);
// "put_LimitingElement" with element's reference, on limit; unfilled without element.
void WriteLimitingElementEntry(QARICallTrac2* item, const QARISpecObject_var& limit, const QARISpecObject_var& element);

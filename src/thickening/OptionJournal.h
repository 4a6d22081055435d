// The journal entry of an option a panel writes straight into a shell or a thickness (smoothing
// mode, regularisation, constant thickness, assemble result, propagation), and of an element a
// command gives the feature (a face of one of its lists with the values the face is given, a
// support): so that a recorded macro gives the feature the options and elements the user chose.
#pragma once

#include "qar/features/spec.h"

// method with value on the feature's automation object of class receiverClass; nothing without an
// active journal.
void JournalOption(const QARISpecObject_var& feature, const char* receiverClass, QARBaseUnknown* receiver,
                   const char* method, int value);

// method with the element's reference, then the count values when given, on the feature's
// automation object of class receiverClass; nothing without an active journal, the feature or the
// element.
void JournalElementEntry(const QARBaseUnknown* feature, const char* receiverClass, QARBaseUnknown* receiver,
                         const char* method, const QARISpecObject_var& element, const double* values, int count);

// The journal entry of an option a panel writes straight into a shell or a thickness (smoothing
// mode, regularisation, constant thickness, assemble result, propagation): so that a recorded macro
// gives the feature the options the user chose.
#pragma once

#include "qar/features/spec.h"

// method with value on the feature's automation object of class receiverClass; nothing without an
// active journal.
void JournalOption(const QARISpecObject_var& feature, const char* receiverClass, QARBaseUnknown* receiver,
                   const char* method, int value);

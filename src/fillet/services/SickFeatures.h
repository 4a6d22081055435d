// What the last update of a fillet or a chamfer found sick: the update error it left, the features
// that error names, and their repair once the edit has dealt with them.
#pragma once

#include "qar/errors.h"
#include "qar/features/spec.h"

struct SickFeatures {
  QARMfErrUpdate* error = nullptr;    // null when the last update left no error
  QARListValQARBaseUnknown_var list;  // empty without an error
};

// The sick features of feature's last update; an edit looks every input up when there are none.
SickFeatures SickFeaturesOf(const QARISpecObject_var& feature);

// Takes each of sick out of the update error feature holds now: that error no longer names them.
void ForgetSickFeatures(const QARISpecObject_var& feature, const QARListValQARBaseUnknown_var& sick);

// Whether list holds element's own handle (not merely another handle on the object it stands for).
bool HoldsHandle(const QARListValQARBaseUnknown_var& list, const QARISpecObject_var& element);

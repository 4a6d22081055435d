// UserPatternKeepSpecification: what both user pattern panels do when the user checks or clears
// their keep-specification control: the pattern's flag, journaled as the user's own change, the
// kept specifications with the pattern's generating tool, and whether the control stays enabled.
#pragma once

#include "qar/features/spec.h"

class UserPatternKeepSpecification {
 public:
  // The state the panel's control shows and its enabling after the user's change.
  struct Outcome {
    bool checked = false;
    bool enabled = true;
  };
  // checked: what the control shows now; singleItemList: the panel's answer for the pattern.
  // Nothing changes for a pattern that is no user pattern.
  static Outcome Apply(const QARISpecObject_var& pattern, bool checked, bool singleItemList);
};

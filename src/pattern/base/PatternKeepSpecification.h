// PatternKeepSpecification: what every pattern panel, classic or widget, does when the user checks
// or clears its keep-specification control: the pattern's flag, journaled as the user's own
// change; with the list parts of the design intent, the item and its own sketches kept as the
// pattern's list specification with the generation tool the part's factory makes, both let go
// when the control is cleared; and whether the control stays enabled.
#pragma once

#include "qar/features/spec.h"

class PatternKeepSpecification {
 public:
  // What the panel's control shows after the user's change, and its enabling.
  enum class Enabling { Unchanged, Enabled, Disabled };
  struct Outcome {
    bool checked = false;
    Enabling enabling = Enabling::Unchanged;
  };
  // checked: what the control shows now; singleItemList: the panel's answer for the pattern.
  // Nothing changes for an object that is no pattern.
  static Outcome Apply(const QARISpecObject_var& pattern, bool checked, bool singleItemList);
  // How many entries of the pattern's list specification are not sketches.
  static int CountKeptBeyondSketches(const QARISpecObject_var& pattern);
  // The list specification attribute of the pattern's kind (rectangular, circular, user).
  static QARSpecAttrKey ListSpecificationKey(const QARISpecObject_var& pattern);

 private:
  static void KeepListSpecification(const QARISpecObject_var& pattern, const QARSpecAttrKey& listKey,
                                    const QARISpecObject_var& item);
  static void ReleaseListSpecification(const QARISpecObject_var& pattern, const QARSpecAttrKey& listKey);
};

// RectPatternParameterRules: how both rectangular pattern panels keep instance count, spacing and
// length of a direction consistent: which value a change derives in each driving mode, its new
// value, which of the three the user types, and where the lengths live.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"

class RectPatternParameterRules {
 public:
  // What the user changed, and what a change derives.
  enum Value : int { kNone = -1, kCount = 0, kSpacing = 1, kLength = 2, kUnequalSpacing = 3 };

  // The direction d and the value a parameter's callback name stands for ("Number1", "Step2",
  // "Length1", "UnequalSpacing2"...); false for any other name.
  static bool ChangeNamed(const QARUnicodeString& name, int& d, Value& value);
  // The value that changing `changed` derives in driving mode `mode` (0 count and length, 1 count
  // and spacing, 2 spacing and length, 3 count and unequal spacings), kNone when none.
  static Value DerivedBy(int mode, Value changed);
  // The derived value of `target` from count n, spacing s, length l and the sum of the unequal
  // spacings; false when it cannot be had from them: a count below 1, a spacing that is not above
  // 0 where it divides, a count that would not be a whole number of instances.
  static bool Derive(Value target, int mode, int n, double s, double l, double unequalSum, double& value);
  // The user access of a direction's count, spacing or length in a mode (3 typed, 1 derived).
  static int AccessOf(int mode, Value value);
  // The sum of direction d's unequal spacings 1 to k, k the pattern's count of them.
  static double UnequalSpacingSum(const QARISpecObject_var& pattern, int d);
  // Where the lengths live: 0 the panel's own, 1 the pattern's attributes, 2 its parameters; from
  // the pattern's level of "NewPolarity1", whether it has both length parameters and both length
  // attributes.
  static int LengthModeFor(int level, bool bothLengthParameters, bool bothAttributes);
  // The pattern's level of "NewPolarity1" (0 without a software configuration).
  static int PolarityLevel(const QARISpecObject_var& pattern);
};

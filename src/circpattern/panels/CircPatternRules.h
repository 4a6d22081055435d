// CircPatternRules: how both circular pattern panels keep the count, spacing and length of a
// direction consistent: which value a change derives in each mode and its new value, which of
// the three the user types, and the spacing a mode change gives. A value that cannot be had (a
// division by zero, a count below one) is not derived: the panels leave the parameter as it was
// and the command says why.
#pragma once

class CircPatternRules {
 public:
  // What changed, and what a change derives.
  enum Value : int { kNone = -1, kCount = 0, kSpacing = 1, kLength = 2, kUnequal = 3 };
  // The angular modes (the radial ones are 0 to 2 with the same meanings).
  enum Mode : int {
    kCountAndLength = 0,
    kCountAndSpacing = 1,
    kSpacingAndLength = 2,
    kCompleteCrown = 3,
    kUnequalSpacing = 4
  };

  // The value that changing `changed` derives in a mode, kNone when none.
  static Value DerivedBy(int mode, Value changed);
  // The derived value of target from count n, spacing s, length l and the sum of the unequal
  // spacings; tolerance is how near a whole number of spacings the length must be to hold one
  // instance more. False when it cannot be had: a count below 1, a count of 1 where n - 1
  // divides, a spacing of 0 where it divides.
  static bool Derive(Value target, int mode, int n, double s, double l, double unequalSum, double tolerance,
                     double& value);
  // The angular spacing of n instances over a full turn, leaving the complete crown for mode 0
  // (360 / (n - 1)); false for fewer than two instances.
  static bool SpacingLeavingCompleteCrown(int n, double& spacing);
  // The user access of a direction's count, spacing or length in a mode (3 typed, 1 derived).
  static int AccessOf(int mode, Value value);
  // The journal's value of an angular mode: 1 the complete crown, 2 the unequal spacing, else 0.
  static int JournalValueOf(int mode) { return mode == kCompleteCrown ? 1 : mode == kUnequalSpacing ? 2 : 0; }
};

// The rules both circular pattern panels keep their directions' values by.
#include "circpattern/panels/CircPatternRules.h"

#include <cmath>

// Stateless arithmetic and lookups that keep one direction's count, spacing and length in step. A
// change is first mapped through the mode to the one value it derives, and that value is then
// computed from the other two. Failure is reported as false and the output argument stays
// untouched.
CircPatternRules::Value CircPatternRules::DerivedBy(int mode, Value changed) {
  switch (mode) {
    case kCountAndSpacing:
      return changed == kCount || changed == kSpacing ? kLength : kNone;
    case kSpacingAndLength:
      return changed == kSpacing || changed == kLength ? kCount : kNone;
    case kCountAndLength:
    case kCompleteCrown:
      return changed == kCount || changed == kLength ? kSpacing : kNone;
    case kUnequalSpacing:
      return changed == kCount || changed == kLength || changed == kUnequal ? kLength : kNone;
    default:
      return kNone;
  }
}

bool CircPatternRules::Derive(Value target, int mode, int n, double s, double l, double unequalSum, double tolerance,
                              double& value) {
  switch (target) {
    case kLength:
      if (mode == kUnequalSpacing) {
        value = unequalSum;
        return true;
      }
      if (n < 1) return false;
      value = (n - 1) * s;
      return true;
    case kCount: {
      if (s == 0.0 || !std::isfinite(l / s)) return false;
      const double whole = std::trunc(l / s) + 1.0;
      // A length just short of a whole spacing still earns its last instance: with s = 30 and l =
      // 89.9999, whole is 3 and rest is 0.0001, so a tolerance of 0.001 gives 4.
      const double rest = std::fabs(std::fmod(l, s) - s);
      const double count = tolerance < rest ? whole : whole + 1.0;
      if (count < 1.0 || count > 1.0e6) return false;
      value = count;
      return true;
    }
    case kSpacing: {
      // A closed crown has as many gaps as instances: 6 over 360 gives 60, where an open row gives
      // 360 / 5 = 72.
      const int divisor = mode == kCompleteCrown ? n : n - 1;
      if (n < 1 || divisor < 1) return false;
      value = l / divisor;
      return true;
    }
    default:
      return false;
  }
}

bool CircPatternRules::SpacingLeavingCompleteCrown(int n, double& spacing) {
  if (n < 2) return false;
  spacing = 360.0 / (n - 1);
  return true;
}

int CircPatternRules::AccessOf(int mode, Value value) {
  switch (mode) {
    case kCountAndLength:
      return value == kSpacing ? 1 : 3;
    case kCountAndSpacing:
    case kCompleteCrown:
    case kUnequalSpacing:
      return value == kLength ? 1 : 3;
    case kSpacingAndLength:
      return value == kCount ? 1 : 3;
    default:
      return 3;
  }
}

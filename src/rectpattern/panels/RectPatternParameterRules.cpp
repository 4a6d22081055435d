// The rules both rectangular pattern panels keep their directions' values by.
#include "rectpattern/panels/RectPatternParameterRules.h"

#include <cmath>
#include <limits>

#include "pattern/base/PatternSoftwareLevel.h"
#include "qar/features/algoconfig.h"
#include "qar/features/pattern.h"

namespace {
constexpr int kLevelOfAttributes = 112;
constexpr int kLevelOfParameters = 130;
}  // namespace

// Names are matched whole against the table; for one not in it, such as "Angle", d and value keep
// what they held.
bool RectPatternParameterRules::ChangeNamed(const QARUnicodeString& name, int& d, Value& value) {
  struct Change {
    const char* name;
    int d;
    Value value;
  };
  static constexpr Change kChanges[] = {{"Number1", 1, kCount},
                                        {"Number2", 2, kCount},
                                        {"Step1", 1, kSpacing},
                                        {"Step2", 2, kSpacing},
                                        {"Length1", 1, kLength},
                                        {"Length2", 2, kLength},
                                        {"UnequalSpacing1", 1, kUnequalSpacing},
                                        {"UnequalSpacing2", 2, kUnequalSpacing}};
  for (const Change& change : kChanges)
    if (name == change.name) {
      d = change.d;
      value = change.value;
      return true;
    }
  return false;
}

// Changing the value a mode itself derives gives kNone. The panel hears a derived value like any
// other change, so this is what stops one derivation from starting the next.
RectPatternParameterRules::Value RectPatternParameterRules::DerivedBy(int mode, Value changed) {
  switch (mode) {
    case 0:
      return changed == kCount || changed == kLength ? kSpacing : kNone;
    case 1:
      return changed == kCount || changed == kSpacing ? kLength : kNone;
    case 2:
      return changed == kSpacing || changed == kLength ? kCount : kNone;
    case 3:
      return changed == kCount || changed == kUnequalSpacing ? kLength : kNone;
    default:
      return kNone;
  }
}

bool RectPatternParameterRules::Derive(Value target, int mode, int n, double s, double l, double unequalSum,
                                       double& value) {
  if (target == kCount) {
    // Written as negated comparisons so that a NaN spacing or length is refused too.
    if (!(s > 0.0) || !(l >= 0.0)) return false;
    // Only whole steps count, plus the instance at the start: length 100 at spacing 30 gives 3 + 1
    // = 4.
    const double count = std::trunc(l / s) + 1.0;
    // A tiny spacing can push the quotient to infinity or beyond what an int count can hold.
    if (!std::isfinite(count) || count > std::numeric_limits<int>::max()) return false;
    value = count;
    return true;
  }
  if (n < 1) return false;
  if (target == kSpacing) {
    // One instance has no gap to divide by, so its spacing is 0; 4 instances over 90 give 90 / 3 =
    // 30.
    value = n == 1 ? 0.0 : l / (n - 1);
    return std::isfinite(value);
  }
  if (target == kLength) {
    // Mode 3 ignores s and takes the summed spacings; otherwise 4 instances at 30 give 3 x 30 =
    // 90.
    value = mode == 3 ? unequalSum : (n - 1) * s;
    return std::isfinite(value);
  }
  return false;
}

// The read-only value must stay the one DerivedBy names for the same mode, or the user could type
// over a derived value. An unknown mode leaves everything editable.
int RectPatternParameterRules::AccessOf(int mode, Value value) {
  const bool derived = (mode == 0 && value == kSpacing) || (mode == 1 && value == kLength) ||
                       (mode == 2 && value == kCount) || (mode == 3 && value == kLength);
  return derived ? QARParmAccessReadOnly : QARParmAccessEditable;
}

double RectPatternParameterRules::UnequalSpacingSum(const QARISpecObject_var& pattern, int d) {
  const QARIPrtPattSpacing_var spacing(pattern);
  int size = 0;
  if (!spacing || FAILED(spacing->GetListSize(size, d))) return 0.0;
  double sum = 0.0;
  // Spacings are numbered from 1, so size itself is included.
  for (int k = 1; k <= size; ++k) sum += spacing->GetValue(k, d);
  return sum;
}

int RectPatternParameterRules::LengthModeFor(int level, bool bothLengthParameters, bool bothAttributes) {
  // The higher level is tested first, and failing it falls through: level 130 with one length
  // parameter but both attributes gives 1.
  if (level >= kLevelOfParameters && bothLengthParameters) return 2;
  if (level >= kLevelOfAttributes && bothAttributes) return 1;
  return 0;
}

int RectPatternParameterRules::PolarityLevel(const QARISpecObject_var& pattern) {
  return PatternPolarityLevel(pattern);
}

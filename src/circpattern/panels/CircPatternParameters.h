// CircPatternParameters: the knowledge parameters a circular pattern panel shows, for both panel
// generations: count, spacing and length of the crown (direction 1) and of the angular direction
// (2), the item's rows and rotation angle, the unequal spacing the angular-spacing editor shows
// and the stagger step, with their change subscriptions, the lengths the panel makes for older
// patterns, the modes of both directions and the values their changes derive.
#pragma once

#include <array>
#include <functional>

#include "circpattern/panels/CircPatternRules.h"
#include "pattern/panels/PatternParameterSet.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/settings.h"

// The kind's parameters, in the order of their subscriptions.
struct CircPatternParameterNames {
  enum Parameter : int {
    kCircles,
    kInstances,
    kCircleSpacing,
    kAngularSpacing,
    kCrownThickness,
    kTotalAngle,
    kRowU,
    kRowV,
    kAngle,
    kUnequalSpacing,
    kStaggerStep,
    kParameters
  };
};

// The set's subscriptions, values and access are the pattern base's.
class CircPatternParameters
    : public CircPatternParameterNames,
      public PatternParameterSet<CircPatternParameterNames::Parameter, CircPatternParameterNames::kParameters> {
 public:
  // onChange is told each change of a subscribed parameter.
  explicit CircPatternParameters(std::function<void(Parameter)> onChange)
      : PatternParameterSet(std::move(onChange), kStaggerStep, prt_stagger_circpattern) {}

  static Parameter Count(int d) { return d == 1 ? kCircles : kInstances; }
  static Parameter Spacing(int d) { return d == 1 ? kCircleSpacing : kAngularSpacing; }
  static Parameter Length(int d) { return d == 1 ? kCrownThickness : kTotalAngle; }
  // The direction of a count, spacing or length (0 for the others) and what it is.
  static int DirectionOf(Parameter p);
  static CircPatternRules::Value ValueOf(Parameter p);

  // The tag a parameter's change is told by ("RadialNumber", "AngularNumber", "Stepr", "Stepa",
  // "Lengthr", "Lengtha", "NumberU", "NumberV", "Angle"; empty for the unequal spacing; the stagger
  // step's is "Angle" too), and the count, spacing or length or row a tag stands for.
  static const QARUnicodeString& TagOf(Parameter p);
  static bool Tagged(const QARUnicodeString& tag, Parameter& p);

  // p now stands for parameter, its subscription withdrawn.
  void Replace(Parameter p, const QARIQvoParm_var& parameter);

  // Reads the pattern's parameters (owner names the panel in the abend log); an unset mode is
  // written as 1. False when the pattern's container, part, parameter factory or children cannot
  // be reached.
  bool ReadPattern(const QARISpecObject_var& pattern, const char* owner);
  // Makes the two lengths when the panel has none; E_FAIL when they cannot be had.
  HRESULT MakeLengths(const QARISpecObject_var& pattern, const char* owner);
  bool LacksLengths() const { return !(*this)[kCrownThickness] || !(*this)[kTotalAngle]; }
  // Whether the lengths are the panel's own (a pattern older than its length parameters).
  bool OwnsLengths() const { return ownLengths_; }
  // The user access of direction d's count, spacing and length in a mode.
  void SetAccessModes(int d, int mode);
  // Both directions' access for the pattern's modes; a complete crown's total angle is a full
  // turn and its relation is on.
  void ApplyPatternModes(const QARISpecObject_var& pattern);
  // Writes the new mode of direction d, with its access, bounds and, for the angular direction,
  // its journal entry and the complete crown's relation. False when the value leaving the
  // complete crown for mode 0 gives cannot be had (fewer than two instances).
  bool ChangeMode(const QARISpecObject_var& pattern, int d, int mode);
  // After p changed in its direction's mode: the value it derives, written; false when that value
  // cannot be had (it is left as it was).
  bool Derive(const QARISpecObject_var& pattern, Parameter p, int mode);
  // What both panels do when p changed: an unequal spacing is first applied to the pattern, a
  // count the running circular command refuses derives nothing, and a value that cannot be
  // derived is left as it was while the command says why.
  void Follow(const QARISpecObject_var& pattern, Parameter p, int mode);
  // The rows' ranges end at their direction's counts.
  void UpdateRowRanges();
  // After a row changed: both rows 0, or both not.
  void KeepRowsTogether(Parameter changed);
  // The pattern staggered or not, as both panels' stagger box asks: a first stagger step of half
  // the angular spacing, the item at the first row of both directions (which it then keeps), or
  // the rows free again.
  void ApplyStagger(const QARISpecObject_var& pattern, bool on);
  // The half step on or off; false when the pattern refuses it (it is then off).
  bool ApplyHalfStep(const QARISpecObject_var& pattern, bool on);
  // The simplified geometry on or off, journaled.
  static void ApplySimplifiedGeometry(const QARISpecObject_var& pattern, bool on);
  // The stagger step follows half the angular spacing.
  void FollowHalfStep(const QARISpecObject_var& pattern);

 private:
  // p valued, the value journaled as the user's own so that a recorded macro writes it too.
  void Write(Parameter p, double value);
  // A length typed in direction d journaled, then the spacing and the count it gave (a complete
  // crown's spacing is its relation's, which the macro makes again): the length's editor leaves
  // it to the panel, which journals it whether or not the command hears of the change.
  static void JournalTypedLength(const QARISpecObject_var& pattern, int d);

  // The values last seen, so that a value written again as it was derives nothing.
  std::array<double, kParameters> seen_ = {};
  bool ownLengths_ = false;
};

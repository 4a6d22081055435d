// RectPatternParameters: the knowledge parameters a rectangular pattern panel shows, for both
// panel generations: count, spacing and length of each direction, the rows of the origin
// instance, the rotation angle, the parameter each spacing editor shows and the stagger step, with
// their change subscriptions, where the lengths live, and the value a change derives.
#pragma once

#include <array>
#include <functional>

#include "pattern/panels/PatternParameterSet.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/settings.h"
#include "rectpattern/panels/RectPatternLengths.h"
#include "rectpattern/panels/RectPatternParameterRules.h"

// The kind's parameters, in the order of their subscriptions.
struct RectPatternParameterNames {
  enum Parameter : int {
    kNumber1,
    kNumber2,
    kStep1,
    kStep2,
    kLength1,
    kLength2,
    kRow1,
    kRow2,
    kAngle,
    kSpacingShown1,
    kSpacingShown2,
    kStaggerStep,
    kParameters
  };
};

// The set's subscriptions, values and access are the pattern base's.
class RectPatternParameters
    : public RectPatternParameterNames,
      public PatternParameterSet<RectPatternParameterNames::Parameter, RectPatternParameterNames::kParameters> {
 public:
  // onChange is told each change of a subscribed parameter.
  explicit RectPatternParameters(std::function<void(Parameter)> onChange)
      : PatternParameterSet(std::move(onChange), kStaggerStep, prt_pattern_stagger) {}

  // The callback name of a parameter ("Number1" ... "UnequalSpacing2"; the stagger step's is
  // "Angle").
  static const QARUnicodeString& NameOf(Parameter p);
  static Parameter Number(int d) { return d == 1 ? kNumber1 : kNumber2; }
  static Parameter Step(int d) { return d == 1 ? kStep1 : kStep2; }
  static Parameter Length(int d) { return d == 1 ? kLength1 : kLength2; }
  static Parameter Row(int d) { return d == 1 ? kRow1 : kRow2; }
  static Parameter SpacingShown(int d) { return d == 1 ? kSpacingShown1 : kSpacingShown2; }

  // Reads the lengths (owner names the panel in the abend log), then the counts, spacings, rows,
  // rotation angle and stagger step of pattern, and gives the lengths their values: the
  // attributes' in mode 1, (count - 1) x spacing in mode 0. False when the lengths cannot be had.
  bool ReadPattern(const QARISpecObject_var& pattern, const char* owner);
  // The user access of direction d's count, spacing and length in a mode.
  void SetAccessModes(int d, int mode);
  // Each direction's access for the pattern's mode; a direction in unequal spacing shows its
  // unequal-spacing parameter (show), which the running rectangular pattern command highlights.
  void ApplyPatternModes(const QARISpecObject_var& pattern,
                         const std::function<void(int, const QARIQvoParm_var&)>& show);
  // The bounds a mode gives direction d's spacing and length: none, the lower one excluded in
  // the spacing-and-length mode.
  void SetModeBounds(int d, int mode);
  // Whether a change must first make the lengths: the panel has none of its own, or the pattern
  // none of those its attributes mirror.
  bool LacksLengths(const QARISpecObject_var& pattern) const;
  // The two lengths made as the length mode says; E_FAIL when they cannot be.
  HRESULT MakeLengths(QARISpecObject_var& pattern);
  // After `changed` of direction d changed in a driving mode: the length kept in its attribute,
  // then the value the change derives, written; true when one was.
  bool Derive(const QARISpecObject_var& pattern, int d, RectPatternParameterRules::Value changed, int mode);
  // The layout options, each written to the pattern and journalled as the user's own change when
  // it changes it. The stagger: on, the pattern's step (the panel's own when the pattern has none)
  // is half the second spacing when the pattern was not staggered yet, and the item stands in the
  // first row of both directions, shown and not typed; off, the rows are typed again.
  void ApplyStagger(const QARISpecObject_var& pattern, bool on);
  // False when the pattern refused the half step (it is then off).
  static bool ApplyHalfStep(const QARISpecObject_var& pattern, bool on);
  static void ApplyStaggerKind(const QARISpecObject_var& pattern, int kind);
  // False when the pattern refused identical instances (they are then off).
  static bool ApplyIdenticalInstances(const QARISpecObject_var& pattern, bool on);
  static void ApplySimplifiedGeometry(const QARISpecObject_var& pattern, bool on);
  // The mode direction d of pattern opens in, an unset one as count and spacing, written back to
  // the pattern and journaled.
  static int WriteBackMode(const QARISpecObject_var& pattern, int d);
  // The pattern's unequal-spacing parameter of direction d, or null.
  static QARIQvoParm_var UnequalSpacingOf(const QARISpecObject_var& pattern, int d);
  // The lengths' mode and the ones the panel made.
  const RectPatternLengths& Lengths() const { return lengths_; }

 private:
  // The upper bound of each row's range becomes its direction's count.
  void UpdateRowRanges();

  RectPatternLengths lengths_;
};

// The parameters a circular pattern panel shows, and what their changes derive.
#include "circpattern/panels/CircPatternParameters.h"

#include <string>

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/InstanceReading.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/base/PatternSoftwareLevel.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/trace.h"

namespace {

using Rules = CircPatternRules;
// From this level of "NewPolarity1" on a circular pattern has its own length parameters.
constexpr int kLevelOfLengths = 130;
// The step of the lengths the panel makes: 1mm for the crown thickness, 5 degrees for the angle.
constexpr double kCrownThicknessStep = 1.0;
constexpr double kTotalAngleStep = 5.0;
// A new stagger step: 10 degrees, in steps of 1 degree up to a full turn.
constexpr double kStaggerStepValue = 10.0;
// In degrees, the unit in which angles are stored. It is the total angle of a complete crown and
// the upper value given to the ranges of the angular spacing and the stagger step.
constexpr double kFullTurn = 360.0;

// A length of the panel's own, kept out of the model, in steps of step.
QARIQvoParm_var MakeOwnLength(const QARISpecObject_var& pattern, QARParmMagnitude magnitude, const char* name,
                              double step) {
  // Starts at zero because ReadPattern computes the real value later, once the count and spacing
  // are known. A failed creation returns null, which makes MakeLengths fail.
  QARIQvoParm_var made = QARExtremeScaleServices::CreateVolatileLiteral(pattern.get(), magnitude, name);
  if (!made) return made;
  made->Valuate(0.0);
  const QARIParmManipulator_var manipulator = QARIParmManipulator_var::Adopt(new QARParmManipulator);
  manipulator->SetRange(0.0, QARParmNoLimit, 0.0, QARParmNoLimit);
  manipulator->SetStep(step);
  made->SetManipulator(manipulator.get());
  return made;
}

// Sets parameter's range from lower (of its kind) up to upper, when it has a manipulator.
void SetBounds(const QARIQvoParm_var& parameter, int lowerKind, double upper, int upperKind) {
  // A null parameter, or one without a manipulator, is passed over. The lower value is 0 in each
  // case, and its kind decides whether zero itself is allowed.
  if (const QARIParmManipulator_var range = parameter ? parameter->GetManipulator() : nullptr)
    range->SetRange(0.0, lowerKind, upper, upperKind);
}

// An option of the pattern written as the user's own change, which a recorded macro replays.
void JournalOption(const QARISpecObject_var& pattern, const char* method, bool on) {
  JournalPatternOption(OrvekCircPattern::ClassName(), OrvekCircPattern_var(pattern).get(), method, on);
}

// Null when no command is running or when the current one is of another type, so each caller tests
// it.
QARPrtModifyCircularPatternCommand* CurrentCircularCommand() {
  return dynamic_cast<QARPrtModifyCircularPatternCommand*>(QARPrtModifyCmd::GetCurrent());
}

}  // namespace

// The table is indexed by the parameter's number, so its order must follow the enumeration. It is
// built once, which keeps the returned reference valid.
const QARUnicodeString& CircPatternParameters::TagOf(Parameter p) {
  static const std::array<QARUnicodeString, kParameters> kTags = {
      "RadialNumber", "AngularNumber", "Stepr", "Stepa", "Lengthr", "Lengtha",
      "NumberU",      "NumberV",       "Angle", "",      "Angle"};
  return kTags[p];
}

// The scan stops before kStaggerStep, so that parameter and those after it are not found by tag.
// "Angle" stands twice in the table and the first match wins. On failure p is left as it was.
bool CircPatternParameters::Tagged(const QARUnicodeString& tag, Parameter& p) {
  for (int k = 0; k < kStaggerStep; ++k)
    if (TagOf(static_cast<Parameter>(k)) == tag) {
      p = static_cast<Parameter>(k);
      return true;
    }
  return false;
}

// 1 is radial and 2 angular. 0 marks parameters outside both directions, such as the rows and the
// rotation angle, for which Derive and Follow stop early.
int CircPatternParameters::DirectionOf(Parameter p) {
  switch (p) {
    case kCircles:
    case kCircleSpacing:
    case kCrownThickness:
      return 1;
    case kInstances:
    case kAngularSpacing:
    case kTotalAngle:
    case kUnequalSpacing:
      return 2;
    default:
      return 0;
  }
}

// Gives the role of a parameter within its direction, so one set of rules serves both: the circle
// count and the instance count are both kCount.
CircPatternRules::Value CircPatternParameters::ValueOf(Parameter p) {
  switch (p) {
    case kCircles:
    case kInstances:
      return Rules::kCount;
    case kCircleSpacing:
    case kAngularSpacing:
      return Rules::kSpacing;
    case kCrownThickness:
    case kTotalAngle:
      return Rules::kLength;
    case kUnequalSpacing:
      return Rules::kUnequal;
    default:
      return Rules::kNone;
  }
}

// Recording the new parameter's value at once keeps Follow from taking the replacement for an edit
// by the user.
void CircPatternParameters::Replace(Parameter p, const QARIQvoParm_var& parameter) {
  PatternParameterSet::Replace(p, parameter);
  seen_[p] = StoredOf(p);
}

// Chooses between the pattern's own length parameters and volatile ones made for the panel.
// ownLengths_ remembers the choice, and ReadPattern uses it to know whether it must compute the
// values.
HRESULT CircPatternParameters::MakeLengths(const QARISpecObject_var& pattern, const char* owner) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return E_FAIL;
  if (!CanMakeLengthParameters(pattern, owner)) return E_FAIL;
  QARIQvoParm_var own[2] = {circ->GetCrownThicknessParameter(), circ->GetTotalAngleParameter()};
  // Volatile lengths are made below level 130 or when the pattern has neither length. A pattern at
  // level 130 with just one of the two keeps it, and the missing one makes the method return
  // E_FAIL.
  ownLengths_ = PatternPolarityLevel(pattern) < kLevelOfLengths || (!own[0] && !own[1]);
  if (ownLengths_) {
    own[0] = MakeOwnLength(pattern, QARParmLength, "TmpLengthr", kCrownThicknessStep);
    own[1] = MakeOwnLength(pattern, QARParmAngle, "TmpLengtha", kTotalAngleStep);
  }
  (*this)[kCrownThickness] = own[0];
  (*this)[kTotalAngle] = own[1];
  return (*this)[kCrownThickness] && (*this)[kTotalAngle] ? S_OK : E_FAIL;
}

// Fills the set from the pattern, stopping with false if it is not circular or its lengths cannot
// be had. The modes are settled first, then the lengths, then the counts and spacings from which
// volatile lengths are valued.
bool CircPatternParameters::ReadPattern(const QARISpecObject_var& pattern, const char* owner) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return false;
  // A mode never written is the instances and spacing one, and says so.
  if (circ->GetAngularMode() < 0) circ->SetAngularMode(Rules::kCountAndSpacing);
  // Unlike the angular mode above, a first radial mode is journaled as well as written.
  if (circ->GetRadialMode() < 0) {
    circ->SetRadialMode(Rules::kCountAndSpacing);
    QARISpecObject_var journaled = pattern;
    JournalRadialPatternParameters(journaled, Rules::kCountAndSpacing);
  }
  if (FAILED(MakeLengths(pattern, (std::string(owner) + "::SetCircPattern").c_str()))) return false;
  (*this)[kCircles] = circ->GetCircleCountParameter();
  (*this)[kInstances] = circ->GetAngularCountParameter();
  (*this)[kCircleSpacing] = circ->GetCircleSpacingParameter();
  (*this)[kAngularSpacing] = circ->GetAngularSpacingParameter();
  // The length spans the gaps, one fewer than the count: 4 circles 10 mm apart give 30 mm, and 6
  // instances 60 degrees apart give 300 degrees. The counts and spacings must already be in the
  // set.
  if (ownLengths_) {
    (*this)[kCrownThickness]->Valuate((IntegerOf(kCircles) - 1) * StoredOf(kCircleSpacing));
    (*this)[kTotalAngle]->Valuate((IntegerOf(kInstances) - 1) * StoredOf(kAngularSpacing));
  }
  (*this)[kRowU] = circ->GetRowUParameter();
  (*this)[kRowV] = circ->GetRowVParameter();
  (*this)[kAngle] = circ->GetRotationAngleParameter();
  if (prt_stagger_circpattern != 0) {
    (*this)[kStaggerStep] = circ->GetStaggerStepParameter();
    // A new angle is made just when the pattern has none and its part offers a parameter factory.
    // Otherwise the entry stays null, which the later users test.
    if (!(*this)[kStaggerStep])
      if (const QARIPrtContainer_var container{pattern->GetFeatContainer().get()})
        if (const QARIQvoParmFactory_var factory{container->GetPart()}) {
          QARIQvoParm_var step = factory->CreateAngle("StaggerAngle", 1.0);
          step->Valuate(kStaggerStepValue);
          const QARIParmManipulator_var range = factory->CreateParmManipulator();
          if (range) {
            range->SetRange(0.0, QARParmNoLimit, kFullTurn, QARParmNoLimit);
            range->SetStep(1.0);
            step->SetManipulator(range.get());
          }
          // The new angle is attached under the pattern here, but it becomes its stagger step
          // parameter when ApplyStagger hands it over.
          if (const QARIDescendants_var children{pattern}) children->AddChild(step.get());
          (*this)[kStaggerStep] = step;
        }
  }
  // Entry 2 is the first spacing that does not depend on the row, and it is the one the command
  // puts in the panel after resizing the list.
  if (circ->GetAngularMode() == Rules::kUnequalSpacing)
    if (const QARIPrtCircPattern_var unequal{pattern}) (*this)[kUnequalSpacing] = unequal->GetSpacingParameter(2);
  // Taken last, after the values set above, so that Follow compares later changes with the
  // finished state.
  for (int k = 0; k < kParameters; ++k) seen_[k] = StoredOf(static_cast<Parameter>(k));
  return true;
}

// The mode decides which of the count, spacing and length can be edited and which is derived. A
// parameter that is absent is skipped.
void CircPatternParameters::SetAccessModes(int d, int mode) {
  for (auto [p, value] :
       {std::pair{Count(d), Rules::kCount}, {Spacing(d), Rules::kSpacing}, {Length(d), Rules::kLength}})
    if ((*this)[p]) (*this)[p]->SetUserAccessMode(Rules::AccessOf(mode, value));
}

// Brings the parameters in line with modes the pattern already has. Unlike ChangeMode, it writes
// no mode and journals nothing.
void CircPatternParameters::ApplyPatternModes(const QARISpecObject_var& pattern) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return;
  const int angular = circ->GetAngularMode();
  SetAccessModes(2, angular);
  if (angular == Rules::kCompleteCrown) {
    // The total angle of a complete crown is fixed at 360 degrees, and activating the relation
    // lets it drive the spacing from the count.
    if ((*this)[kTotalAngle]) (*this)[kTotalAngle]->Valuate(kFullTurn);
    if (const QARIQvoRelation_var relation = circ->GetCompleteCrownRelation()) relation->Activate(true);
  }
  SetAccessModes(1, circ->GetRadialMode());
}

// Writes and journals the new mode, then adjusts ranges, access and the complete crown relation.
// It returns false in one case: leaving the complete crown when no spacing can be derived. The
// mode has already been changed by then.
bool CircPatternParameters::ChangeMode(const QARISpecObject_var& pattern, int d, int mode) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return true;
  QARISpecObject_var journaled = pattern;
  if (d == 1) {
    circ->SetRadialMode(mode);
    JournalRadialPatternParameters(journaled, mode);
  } else {
    circ->SetAngularMode(mode);
    JournalCircularPatternParameters(journaled, mode);
    // The driving mode is journaled just for the modes from kCountAndLength to kSpacingAndLength.
    if (mode >= Rules::kCountAndLength && mode <= Rules::kSpacingAndLength) JournalAngularDrivingMode(journaled, mode);
  }
  // Angles are bounded in degrees, the unit they are stored in: a spacing up to a full turn.
  const int lowerKind = mode == Rules::kSpacingAndLength ? QARParmLimitExcluded : QARParmNoLimit;
  // When spacing and length drive, the count comes from dividing by the spacing, so a spacing of
  // zero is excluded. The other modes put no lower limit on it.
  SetBounds((*this)[Spacing(d)], lowerKind, d == 2 ? kFullTurn : 0.0, QARParmNoLimit);
  SetAccessModes(d, mode);
  if (d == 1) return true;
  const QARIQvoRelation_var relation = circ->GetCompleteCrownRelation();
  if (mode == Rules::kCompleteCrown) {
    circ->MakeCompleteCrown();
    return true;
  }
  // The relation is switched off before the spacing is written below, as an active one would go on
  // driving it.
  if (relation) relation->Activate(false);
  // Just the mode with count and length needs a new spacing here, since the spacing is its derived
  // value. The others keep what the crown left.
  if (mode != Rules::kCountAndLength || !relation) return true;
  double spacing = 0.0;
  if (!Rules::SpacingLeavingCompleteCrown(circ->GetAngularCount(), spacing)) {
    // One instance has no spacing over a full turn: the spacing stays as the crown left it.
    if (QARPrtModifyCircularPatternCommand* command = CurrentCircularCommand())
      command->RefuseDerivation("PrtPattInp35");
    return false;
  }
  Write(kAngularSpacing, spacing);
  return true;
}

// Computes the one value the mode leaves dependent after p changed, and writes it. False means no
// value could be derived: nothing is written then, but the row ranges and the half step are still
// refreshed.
bool CircPatternParameters::Derive(const QARISpecObject_var& pattern, Parameter p, int mode) {
  const int d = DirectionOf(p);
  if (d == 0) return true;
  Rules::Value target = Rules::DerivedBy(mode, ValueOf(p));
  bool derived = true;
  if (target != Rules::kNone) {
    double unequalSum = 0.0;
    if (const QARIPrtCircPattern_var unequal{pattern}; unequal && mode == Rules::kUnequalSpacing) {
      const int n = QARICircPatt_var(pattern)->GetAngularCount();
      // Adds up the entries for the pattern's instance count, so entries of 30, 60 and 90 degrees
      // give 180. In the other modes the sum stays 0.
      for (int k = 1; k <= n; ++k) unequalSum += unequal->GetValue(k);
    }
    // Angles and lengths need different tolerances: direction 2 takes the general angle tolerance,
    // direction 1 the one of the pattern's model.
    const double t = d == 2 ? QARToleranceServices::GetAngleTolerance() : LengthTolerance(pattern.get());
    double value = 0.0;
    const Parameter written = target == Rules::kCount ? Count(d) : target == Rules::kSpacing ? Spacing(d) : Length(d);
    derived = Rules::Derive(target, mode, IntegerOf(Count(d)), StoredOf(Spacing(d)), StoredOf(Length(d)), unequalSum, t,
                            value);
    // The complete crown's spacing is its relation's to write.
    if (const QARIQvoRelation_var crown = QARICircPatt_var(pattern)->GetCompleteCrownRelation();
        derived && d == 2 && mode == Rules::kCompleteCrown && crown && crown->IsActivated()) {
      // Clearing the target keeps the write below from overwriting what the relation has just
      // computed, while derived stays true.
      crown->Evaluate();
      target = Rules::kNone;
    }
    // The derived value is journaled as the user's own, so that a recorded macro builds it too.
    if (derived && target != Rules::kNone) Write(written, value);
  }
  // Comes after the write because the derived value may be a count, which is the upper limit of
  // its row.
  UpdateRowRanges();
  if (prt_pattern_stagger_half != 0 && d == 2) FollowHalfStep(pattern);
  return derived;
}

// Entry point for a changed parameter: it drops repeats, lets the command check a count, derives
// the dependent value, journals a typed length and reports a failed derivation.
void CircPatternParameters::Follow(const QARISpecObject_var& pattern, Parameter p, int mode) {
  QARPrtModifyCircularPatternCommand* command = CurrentCircularCommand();
  // A value written again as it was (an editor giving back the one it refused a change of)
  // changes nothing.
  const double now = StoredOf(p);
  if (now == seen_[p]) return;
  // Recorded before anything else happens, so a second notice of the same value during the work
  // below returns at once.
  seen_[p] = now;
  if (p == kUnequalSpacing) {
    if (mode != Rules::kUnequalSpacing) return;
    if (command) command->ActUnequalAngularSpacing();
  }
  const int d = DirectionOf(p);
  if (d == 0) return;
  // The count is checked first: a refused one must not reach the derivation. Without a running
  // command there is no check and the derivation goes ahead.
  if (ValueOf(p) == Rules::kCount && command && !command->TakeCount(d, IntegerOf(p))) return;
  const bool derived = Derive(pattern, p, mode);
  // Journaling waits for the derivation, so the spacing or count saved along with the length is
  // already the new one.
  if (ValueOf(p) == Rules::kLength) JournalTypedLength(pattern, d);
  if (derived || !command) return;
  // Mode 2 with no spacing holds no whole number of instances; the other modes divide by the
  // count (less one in mode 0).
  command->RefuseDerivation(Rules::DerivedBy(mode, ValueOf(p)) == Rules::kCount ? "PrtPattInp36" : "PrtPattInp35");
}

// Caps each row at its direction's count: with 6 instances the angular row runs from 0 to 6. A
// count of 0 leaves the range alone.
void CircPatternParameters::UpdateRowRanges() {
  for (auto [row, count] : {std::pair{kRowU, kCircles}, std::pair{kRowV, kInstances}}) {
    if (!(*this)[row] || !(*this)[count] || IntegerOf(count) == 0) continue;
    QARIParmManipulator_var range = (*this)[row]->GetManipulator();
    double lower = 0.0, upper = 0.0;
    int lowerKind = QARParmLimitIncluded, upperKind = QARParmLimitIncluded;
    if (range) {
      range->GetRange(lower, lowerKind, upper, upperKind);
    } else {
      // A row runs from 0 (no row: the item stays where it is) to its direction's count.
      range = QARIParmManipulator_var::Adopt(new QARParmManipulator);
      (*this)[row]->SetManipulator(range.get());
    }
    // Just the upper value changes. The lower limit and both kinds are those read from the
    // existing range, or the inclusive defaults for a new one.
    range->SetRange(lower, lowerKind, IntegerOf(count), upperKind);
  }
}

// Saves the length, the spacing and the count in that order. Missing parameters are skipped, and
// so are read-only ones. Volatile lengths are not saved, because the parameters come from the
// pattern and not from this set.
void CircPatternParameters::JournalTypedLength(const QARISpecObject_var& pattern, int d) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return;
  for (const QARIQvoParm_var& parameter :
       {d == 1 ? circ->GetCrownThicknessParameter() : circ->GetTotalAngleParameter(),
        d == 1 ? circ->GetCircleSpacingParameter() : circ->GetAngularSpacingParameter(),
        d == 1 ? circ->GetCircleCountParameter() : circ->GetAngularCountParameter()})
    if (parameter && !parameter->IsReadOnly()) QARQvoParamFrame::SaveInMacro(parameter.get());
}

// An unchanged value is neither set nor journaled, and a failed one is not journaled. What is
// stored afterwards goes into seen_ in each case, so Follow does not treat the panel's own write
// as a user's edit.
void CircPatternParameters::Write(Parameter p, double value) {
  if ((*this)[p] && (*this)[p]->GetRealValue() != value && SUCCEEDED((*this)[p]->Valuate(value)))
    QARQvoParamFrame::SaveInMacro((*this)[p].get());
  seen_[p] = StoredOf(p);
}

// The two rows are either both zero or both set. Typing 3 in the first while the second is 0 makes
// the second 1, and clearing one clears the other. A row that already has a value is not replaced
// by 1.
void CircPatternParameters::KeepRowsTogether(Parameter changed) {
  const int u = IntegerOf(kRowU), v = IntegerOf(kRowV);
  if (changed == kRowU) {
    if (u != 0 && v == 0) Write(kRowV, 1);
    if (u == 0 && v != 0) Write(kRowV, 0);
  }
  if (changed == kRowV) {
    if (v != 0 && u == 0) Write(kRowU, 1);
    if (v == 0 && u != 0) Write(kRowU, 0);
  }
}

void CircPatternParameters::ApplyStagger(const QARISpecObject_var& pattern, bool on) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return;
  (*this)[kRowU] = circ->GetRowUParameter();
  (*this)[kRowV] = circ->GetRowVParameter();
  const QARIQvoParm_var& step = (*this)[kStaggerStep];
  // A step made by the panel is given to the pattern before staggering is switched on, so the
  // pattern has a parameter to stagger by.
  if (!circ->GetStaggerStepParameter() && step) circ->SetStaggerStepParameter(step);
  const bool both = (*this)[kRowU] && (*this)[kRowV];
  bool staggered = false;
  circ->IsStaggered(staggered);
  if (on) {
    // The half spacing is proposed just when staggering is being switched on: a spacing of 60
    // degrees gives a step of 30. Applying it again to a staggered pattern keeps the step the user
    // typed.
    if (!staggered) Write(kStaggerStep, 0.5 * StoredOf(kAngularSpacing));
    if (step) step->SetUserAccessMode(QARParmAccessEditable);
    circ->SetStaggered(true);
    if (!staggered) JournalOption(pattern, "put_Staggered", true);
    if (both)
      for (Parameter row : {kRowU, kRowV}) {
        // A staggered pattern holds the item at row 1 in both directions, so the rows are written
        // first and then locked.
        Write(row, 1);
        (*this)[row]->SetUserAccessMode(QARParmAccessReadOnly);
      }
    return;
  }
  // The option is journaled just when it really changes, judged by the state read before
  // SetStaggered.
  if (staggered) JournalOption(pattern, "put_Staggered", false);
  circ->SetStaggered(false);
  // The rows become editable again but keep the value 1 that staggering gave them.
  if (both)
    for (Parameter row : {kRowU, kRowV}) (*this)[row]->SetUserAccessMode(QARParmAccessEditable);
}

// Returns whether the requested state was reached. If the pattern refuses to switch on, the code
// falls through, clears the option and returns false, which lets the caller reset its control.
bool CircPatternParameters::ApplyHalfStep(const QARISpecObject_var& pattern, bool on) {
  const QARICircPatt_var circ(pattern);
  if (!circ) return false;
  if (on && SUCCEEDED(circ->SetHalfStep(1))) {
    JournalOption(pattern, "put_HalfStep", true);
    FollowHalfStep(pattern);
    return true;
  }
  // The old state must be read before it is cleared, so that switching off an option that was
  // already off journals nothing.
  if (circ->GetHalfStep() != 0) JournalOption(pattern, "put_HalfStep", false);
  circ->SetHalfStep(0);
  return !on;
}

void CircPatternParameters::ApplySimplifiedGeometry(const QARISpecObject_var& pattern, bool on) {
  const QARICircPatt_var circ(pattern);
  // Asking for the state the pattern already has does nothing, which keeps the journal free of
  // empty changes.
  if (!circ || circ->GetSimplifiedGeometry() == on) return;
  circ->SetSimplifiedGeometry(on);
  JournalOption(pattern, "put_SimplifiedRepresentation", on);
}

// Holds the stagger step at half the angular spacing while the option is on: a spacing of 40
// degrees gives 20. Derive calls it after writing the spacing, so the step follows the new value.
void CircPatternParameters::FollowHalfStep(const QARISpecObject_var& pattern) {
  const QARICircPatt_var circ(pattern);
  if (!circ || circ->GetHalfStep() == 0 || !(*this)[kStaggerStep]) return;
  Write(kStaggerStep, 0.5 * StoredOf(kAngularSpacing));
}

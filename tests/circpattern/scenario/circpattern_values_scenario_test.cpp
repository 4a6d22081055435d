// The values of the two directions of a circular pattern, typed in either panel: each mode derives
// its third value from the two the user drives and gives the derived one its read-only access; a
// count of 0 is refused with its message and changes nothing; one element in both directions is
// reported; a count, a spacing or a mode that would divide by zero leaves every value a number;
// a length typed journals the spacing and the count it leaves; angles are degrees everywhere.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/widgets.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using CircPatternValuesScenarioTest = CircPatternScenarioTest;
using Value = CircPatternScene::Value;

struct DerivationCase {
  const char* name;
  int axialMode;
  int crownMode;
  int circles;
  std::vector<std::pair<Value, const char*>> typed;
  std::vector<std::pair<Value, double>> shown;  // what the panel then shows
};

class CircPatternDerivationScenarioTest : public CircPatternScene,
                                          public testing::WithParamInterface<std::tuple<Generation, DerivationCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    CircPatternScene::SetUp();
  }
};

// 6 instances spaced 30 deg (a total angle of 150) and circles spaced 10 mm at first.
const DerivationCase kDerivations[] = {
    {"InstancesAndSpacing_InstancesTyped",
     kInstancesAndAngularSpacing,
     kCirclesAndCircleSpacing,
     1,
     {{Value::Instances, "4"}},
     {{Value::Instances, 4}, {Value::AngularSpacing, 30}, {Value::TotalAngle, 90}}},
    {"InstancesAndSpacing_SpacingTyped",
     kInstancesAndAngularSpacing,
     kCirclesAndCircleSpacing,
     1,
     {{Value::AngularSpacing, "20"}},
     {{Value::Instances, 6}, {Value::AngularSpacing, 20}, {Value::TotalAngle, 100}}},
    {"InstancesAndTotalAngle_TotalAngleTyped",
     kInstancesAndTotalAngle,
     kCirclesAndCircleSpacing,
     1,
     {{Value::TotalAngle, "100"}},
     {{Value::Instances, 6}, {Value::AngularSpacing, 20}, {Value::TotalAngle, 100}}},
    {"InstancesAndTotalAngle_InstancesTyped",
     kInstancesAndTotalAngle,
     kCirclesAndCircleSpacing,
     1,
     {{Value::Instances, "5"}},
     {{Value::Instances, 5}, {Value::AngularSpacing, 37.5}, {Value::TotalAngle, 150}}},
    {"SpacingAndTotalAngle_TotalAngleTyped",
     kAngularSpacingAndTotalAngle,
     kCirclesAndCircleSpacing,
     1,
     {{Value::TotalAngle, "90"}},
     {{Value::Instances, 4}, {Value::AngularSpacing, 30}, {Value::TotalAngle, 90}}},
    {"SpacingAndTotalAngle_SpacingTyped",
     kAngularSpacingAndTotalAngle,
     kCirclesAndCircleSpacing,
     1,
     {{Value::AngularSpacing, "45"}},
     {{Value::Instances, 4}, {Value::AngularSpacing, 45}, {Value::TotalAngle, 150}}},
    // A total angle a hair under a whole number of spacings counts as that number.
    {"SpacingAndTotalAngle_WithinTheTolerance",
     kAngularSpacingAndTotalAngle,
     kCirclesAndCircleSpacing,
     1,
     {{Value::TotalAngle, "89.9999999"}},
     {{Value::Instances, 4}, {Value::AngularSpacing, 30}}},
    {"CompleteCrown_InstancesTyped",
     kCompleteCrown,
     kCirclesAndCircleSpacing,
     1,
     {{Value::Instances, "8"}},
     {{Value::Instances, 8}, {Value::AngularSpacing, 45}, {Value::TotalAngle, 360}}},
    {"CirclesAndSpacing_CirclesTyped",
     kInstancesAndAngularSpacing,
     kCirclesAndCircleSpacing,
     1,
     {{Value::Circles, "3"}},
     {{Value::Circles, 3}, {Value::CircleSpacing, 10}, {Value::CrownThickness, 20}}},
    {"CirclesAndThickness_ThicknessTyped",
     kInstancesAndAngularSpacing,
     kCirclesAndCrownThickness,
     3,
     {{Value::CrownThickness, "30"}},
     {{Value::Circles, 3}, {Value::CircleSpacing, 15}, {Value::CrownThickness, 30}}},
    {"SpacingAndThickness_ThicknessTyped",
     kInstancesAndAngularSpacing,
     kCircleSpacingAndCrownThickness,
     3,
     {{Value::CrownThickness, "40"}},
     {{Value::Circles, 5}, {Value::CircleSpacing, 10}, {Value::CrownThickness, 40}}},
};

TEST_P(CircPatternDerivationScenarioTest, TheModeDerivesTheThirdValueAndThePatternTakesIt) {
  const DerivationCase& c = std::get<1>(GetParam());
  CircSpec spec;
  spec.axialMode = c.axialMode;
  spec.crownMode = c.crownMode;
  spec.circles = c.circles;
  MakeScene(spec);
  OpenEdit();
  for (const auto& [value, text] : c.typed) {
    if (value >= Value::Circles) ShowCrownPage();
    Type(value, text);
  }
  for (const auto& [value, expected] : c.shown) {
    SCOPED_TRACE(EditorName(value));
    EXPECT_NEAR(Shown(value), expected, 1e-6);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(EditRunning());
  for (const auto& [value, expected] : c.shown) {
    SCOPED_TRACE(EditorName(value));
    const double held = value == Value::Instances        ? Instances()
                        : value == Value::AngularSpacing ? AngularSpacing()
                        : value == Value::Circles        ? Circles()
                        : value == Value::CircleSpacing  ? CircleSpacing()
                                                         : expected;
    EXPECT_NEAR(held, expected, 1e-6);
  }
  EXPECT_EQ(AxialModeOfPattern(), c.axialMode);
  EXPECT_EQ(CrownModeOfPattern(), c.crownMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, CircPatternDerivationScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kDerivations)),
                         [](const testing::TestParamInfo<std::tuple<Generation, DerivationCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

// A crown thickness typed is journaled by the panel itself: with the widget toolkit's events lost
// on the way to the command, the macro of the OK, played again on the pattern as it was, still
// gives the pattern the thickness and the spacing it derived.
TEST_P(CircPatternValuesScenarioTest, ACrownThicknessTypedWhileThePanelsEventsAreLostIsJournaledAndReplays) {
  CircSpec spec;
  spec.crownMode = kCirclesAndCrownThickness;
  spec.circles = 3;
  MakeScene(spec);
  QARReplayOverAnUndo replay;
  OpenEdit();
  ShowCrownPage();
  QARVidSetEventFactoryAbsent(true);
  Type(Value::CrownThickness, "30");
  QARVidSetEventFactoryAbsent(false);
  user->OK();
  ASSERT_TRUE(Circ()->GetCrownThicknessParameter());
  EXPECT_NEAR(Circ()->GetCrownThicknessParameter()->GetRealValue(), 30.0, 1e-9);
  EXPECT_NEAR(CircleSpacing(), 15.0, 1e-9);
  replay.Undo(box.part);
  ASSERT_NE(Circ()->GetCrownThicknessParameter()->GetRealValue(), 30.0);
  EXPECT_EQ(replay.Replay(box.part), "");
  EXPECT_NEAR(Circ()->GetCrownThicknessParameter()->GetRealValue(), 30.0, 1e-9);
  EXPECT_NEAR(CircleSpacing(), 15.0, 1e-9);
  EXPECT_EQ(Circles(), 3);
}

// Choosing an axial mode stores it in the pattern and journals it (1 for complete crown, 2 for
// unequal spacing, 0 otherwise); the values it drives may be typed, the one it derives is shown only.
TEST_P(CircPatternValuesScenarioTest, EachAxialModeIsStoredJournaledAndGivesTheDerivedValueItsReadOnlyAccess) {
  struct Case {
    int mode;
    int instancesAccess, spacingAccess, totalAngleAccess;  // -1: not looked at
    const char* journal;
  };
  const Case cases[] = {{kInstancesAndTotalAngle, 3, 1, 3, "put_CircularPatternParameters 0"},
                        {kAngularSpacingAndTotalAngle, 1, 3, 3, "put_CircularPatternParameters 0"},
                        {kInstancesAndAngularSpacing, 3, 3, 1, "put_CircularPatternParameters 0"},
                        {kCompleteCrown, 3, -1, 1, "put_CircularPatternParameters 1"},
                        {kUnequalAngularSpacing, 3, -1, 1, "put_CircularPatternParameters 2"},
                        {kInstancesAndAngularSpacing, 3, 3, 1, "put_CircularPatternParameters 0"}};
  PrtUnequalAngSpacing = 1;
  OpenEdit();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    const size_t mark = Journal().size();
    SelectAxialMode(c.mode);
    EXPECT_EQ(AxialModeOfPattern(), c.mode);
    EXPECT_EQ(ShownAxialMode(), c.mode);
    EXPECT_EQ(CallsOf(mark, "put_CircularPatternParameters"), std::vector<std::string>{c.journal});
    EXPECT_EQ(AccessOf(Value::Instances), c.instancesAccess);
    if (c.spacingAccess >= 0) {
      EXPECT_EQ(AccessOf(Value::AngularSpacing), c.spacingAccess);
    }
    EXPECT_EQ(AccessOf(Value::TotalAngle), c.totalAngleAccess);
  }
  user->Cancel();
}

TEST_P(CircPatternValuesScenarioTest, EachCrownModeIsStoredAndGivesTheDerivedValueItsReadOnlyAccess) {
  struct Case {
    int mode;
    int circlesAccess, spacingAccess, thicknessAccess;
  };
  const Case cases[] = {{kCirclesAndCrownThickness, 3, 1, 3},
                        {kCircleSpacingAndCrownThickness, 1, 3, 3},
                        {kCirclesAndCircleSpacing, 3, 3, 1}};
  OpenEdit();
  ShowCrownPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crown mode " << c.mode);
    SelectCrownMode(c.mode);
    EXPECT_EQ(CrownModeOfPattern(), c.mode);
    EXPECT_EQ(ShownCrownMode(), c.mode);
    EXPECT_EQ(AccessOf(Value::Circles), c.circlesAccess);
    EXPECT_EQ(AccessOf(Value::CircleSpacing), c.spacingAccess);
    EXPECT_EQ(AccessOf(Value::CrownThickness), c.thicknessAccess);
  }
  // The axial direction kept its own mode.
  EXPECT_EQ(AxialModeOfPattern(), kInstancesAndAngularSpacing);
  user->Cancel();
}

// Complete crown fixes the total angle at a full turn and shares it out among the instances;
// leaving it for "Instance(s) & Total Angle" gives the spacing that spreads the instances over the
// turn, end to end.
TEST_P(CircPatternValuesScenarioTest, CompleteCrownSharesAFullTurnAndLeavingItSpreadsTheInstancesOverIt) {
  CircSpec spec;
  spec.instances = 5;
  MakeScene(spec);
  OpenEdit();
  SelectAxialMode(kCompleteCrown);
  EXPECT_NEAR(Shown(Value::TotalAngle), 360.0, 1e-9);
  EXPECT_NEAR(Shown(Value::AngularSpacing), 72.0, 1e-9);
  Type(Value::Instances, "6");
  EXPECT_NEAR(Shown(Value::AngularSpacing), 60.0, 1e-9);
  SelectAxialMode(kInstancesAndTotalAngle);
  EXPECT_NEAR(Shown(Value::AngularSpacing), 72.0, 1e-9);
  // Out of complete crown the spacing is the user's again.
  EXPECT_EQ(AccessOf(Value::TotalAngle), 3);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_NEAR(AngularSpacing(), 72.0, 1e-9);
  EXPECT_EQ(Instances(), 6);
}

// Counts the pattern cannot make are refused with their message; the pattern and the panel keep
// what they had.
TEST_P(CircPatternValuesScenarioTest, ACountOfZeroIsRefusedWithItsMessageAndChangesNothing) {
  struct Case {
    const char* name;
    int axialMode;
    Value value;
  };
  const Case cases[] = {{"instances", kInstancesAndAngularSpacing, Value::Instances},
                        {"instances in instances and total angle", kInstancesAndTotalAngle, Value::Instances},
                        {"instances in complete crown", kCompleteCrown, Value::Instances},
                        {"circles", kInstancesAndAngularSpacing, Value::Circles}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec;
    spec.axialMode = c.axialMode;
    MakeScene(spec);
    OpenEdit();
    const double spacing = Shown(Value::AngularSpacing);
    const size_t shownBefore = ShownKeys().size();
    if (c.value == Value::Circles) ShowCrownPage();
    try {
      Type(c.value, "0");
    } catch (const ScriptFailure&) {
      // An editor may refuse the value itself; what matters is what the user is told and kept.
    }
    const std::vector<std::string> keys = ShownKeys();
    ASSERT_EQ(keys.size(), shownBefore + 1);
    EXPECT_EQ(keys.back(), "PrtPattInp12");
    EXPECT_EQ(Instances(), 6);
    EXPECT_EQ(Circles(), 1);
    EXPECT_EQ(Shown(Value::Instances), 6.0);
    EXPECT_DOUBLE_EQ(Shown(Value::AngularSpacing), spacing);
    EXPECT_TRUE(std::isfinite(AngularSpacing()));
    user->Cancel();
  }
}

// A count the pattern refuses is not journaled, even when the widget toolkit loses the panel's
// events on the way to the command: the macro of the OK holds no value of that count, and played
// again on the pattern as it was it gives the pattern the model kept.
TEST_P(CircPatternValuesScenarioTest, ARefusedCountIsNotJournaledAndTheMacroReplaysToTheCountKept) {
  for (const bool eventsLost : {false, true}) {
    for (const char* typed : {"0", "-3", "-2147483648", "2000000", "2147483647"}) {
      SCOPED_TRACE(std::string(typed) + (eventsLost ? ", the panel's events lost" : ""));
      MakeScene({});
      QARReplayOverAnUndo replay;
      OpenEdit();
      QARVidSetEventFactoryAbsent(eventsLost);
      try {
        Type(Value::Instances, typed);
      } catch (const ScriptFailure&) {
        // An editor may refuse the value itself; what matters is what the pattern and the macro keep.
      }
      QARVidSetEventFactoryAbsent(false);
      EXPECT_EQ(Instances(), 6);
      user->OK();
      EXPECT_EQ(Instances(), 6);
      const QARIQvoParm_var count = Circ()->GetAngularCountParameter();
      for (int i = replay.FirstItem(); i <= QARMacroJournal::GetItemCount(); ++i) {
        const QARCallTrac2* item = QARMacroJournal::GetItem(i);
        const QARIQvoParm_var receiver(item->GetReceiver());
        EXPECT_FALSE(item->GetMethod() == "put_Value" && receiver && receiver->GetImpl() == count->GetImpl())
            << QARMacroJournal::Print();
      }
      replay.Undo(box.part);
      EXPECT_EQ(replay.Replay(box.part), "");
      EXPECT_EQ(Instances(), 6);
      QARMacroJournal::StartRecording();
    }
  }
}

// One instance on one circle is no pattern: it is reported. One instance is taken while the crown
// has more circles, and one circle while there are more instances.
TEST_P(CircPatternValuesScenarioTest, OneElementInBothDirectionsIsReportedAndOneInOneDirectionIsTaken) {
  OpenEdit();
  ShowCrownPage();
  Type(Value::Circles, "2");
  ShowAxisPage();
  Type(Value::Instances, "1");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Instances(), 1);
  ShowCrownPage();
  Type(Value::Circles, "1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp6"});
  user->Cancel();
}

// Whatever count or mode the user chooses, no value of the pattern becomes infinite or not a
// number: one instance spread over a total angle, one circle over a crown thickness, one instance
// leaving complete crown, a spacing of 0 driving the count.
TEST_P(CircPatternValuesScenarioTest, NoCountOrModeTheUserChoosesDividesByZero) {
  struct Case {
    const char* name;
    int axialMode, crownMode, instances, circles;
    std::vector<std::pair<Value, const char*>> typed;
    std::vector<int> modesChosen;  // the axial modes then chosen, in order
  };
  const Case cases[] = {
      {"one instance over a total angle",
       kInstancesAndTotalAngle,
       kCirclesAndCircleSpacing,
       6,
       2,
       {{Value::Instances, "1"}},
       {}},
      {"one instance on one circle over a total angle",
       kInstancesAndTotalAngle,
       kCirclesAndCircleSpacing,
       6,
       1,
       {{Value::Instances, "1"}},
       {}},
      {"one circle over a crown thickness",
       kInstancesAndAngularSpacing,
       kCirclesAndCrownThickness,
       6,
       3,
       {{Value::Circles, "1"}},
       {}},
      {"one instance leaving complete crown",
       kInstancesAndAngularSpacing,
       kCirclesAndCircleSpacing,
       1,
       2,
       {},
       {kCompleteCrown, kInstancesAndTotalAngle}},
      {"complete crown left for instances and total angle, then one instance typed",
       kInstancesAndAngularSpacing,
       kCirclesAndCircleSpacing,
       6,
       2,
       {{Value::Instances, "1"}},
       {kCompleteCrown, kInstancesAndTotalAngle}},
      {"a spacing of zero driving the count",
       kAngularSpacingAndTotalAngle,
       kCirclesAndCircleSpacing,
       6,
       1,
       {{Value::AngularSpacing, "0"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec;
    spec.axialMode = c.axialMode;
    spec.crownMode = c.crownMode;
    spec.instances = c.instances;
    spec.circles = c.circles;
    MakeScene(spec);
    OpenEdit();
    for (int mode : c.modesChosen) SelectAxialMode(mode);
    for (const auto& [value, text] : c.typed) {
      if (value >= Value::Circles) ShowCrownPage();
      try {
        Type(value, text);
      } catch (const ScriptFailure&) {
        // An editor may refuse the value itself.
      }
    }
    EXPECT_TRUE(EditRunning());
    for (Value value : {Value::Instances, Value::AngularSpacing, Value::TotalAngle, Value::Circles,
                        Value::CircleSpacing, Value::CrownThickness}) {
      SCOPED_TRACE(EditorName(value));
      EXPECT_TRUE(std::isfinite(Shown(value)));
    }
    EXPECT_TRUE(std::isfinite(AngularSpacing()));
    EXPECT_TRUE(std::isfinite(CircleSpacing()));
    // A pattern keeps at least one instance and one circle.
    EXPECT_GE(Instances(), 1);
    EXPECT_GE(Circles(), 1);
    EXPECT_GE(Shown(Value::Instances), 1.0);
    for (QARAuiActivator* site : ShownSites()) {
      const QARMathPoint& at = site->GetPosition();
      EXPECT_TRUE(std::isfinite(at.GetX()) && std::isfinite(at.GetY()) && std::isfinite(at.GetZ()));
    }
    // A refusal is told by a message of the catalog, never by a raw text.
    for (const std::string& key : ShownKeys()) EXPECT_FALSE(key.empty());
    user->Cancel();
    EXPECT_FALSE(EditRunning());
  }
}

// A length typed journals the spacing of its direction, then its count, as they then stand.
TEST_P(CircPatternValuesScenarioTest, ALengthTypedJournalsTheSpacingThenTheCountItLeaves) {
  struct Case {
    const char* name;
    int axialMode, crownMode, circles;
    Value value;
    const char* typed;
    std::vector<std::string> last;
  };
  const Case cases[] = {{"total angle",
                         kInstancesAndTotalAngle,
                         kCirclesAndCircleSpacing,
                         1,
                         Value::TotalAngle,
                         "100",
                         {"put_Value 20", "put_Value 6"}},
                        {"crown thickness",
                         kInstancesAndAngularSpacing,
                         kCirclesAndCrownThickness,
                         3,
                         Value::CrownThickness,
                         "30",
                         {"put_Value 15", "put_Value 3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec;
    spec.axialMode = c.axialMode;
    spec.crownMode = c.crownMode;
    spec.circles = c.circles;
    MakeScene(spec);
    OpenEdit();
    if (c.value == Value::CrownThickness) ShowCrownPage();
    const size_t mark = Journal().size();
    Type(c.value, c.typed);
    const std::vector<std::string> calls = CallsSince(mark);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), c.last);
    user->Cancel();
  }
}

// The rows of the item follow each other: both are 0 or neither is; each is bounded by the count
// of its direction.
TEST_P(CircPatternValuesScenarioTest, TheRowsOfTheItemAreBothZeroOrBothNotAndBoundedByTheirCounts) {
  CircSpec spec;
  spec.circles = 3;
  MakeScene(spec);
  OpenEdit();
  Type(Value::AngularRow, "3");
  EXPECT_EQ(Shown(Value::RadialRow), 1.0);
  Type(Value::RadialRow, "0");
  EXPECT_EQ(Shown(Value::AngularRow), 0.0);
  Type(Value::RadialRow, "2");
  EXPECT_EQ(Shown(Value::AngularRow), 1.0);
  Type(Value::AngularRow, "0");
  EXPECT_EQ(Shown(Value::RadialRow), 0.0);
  // The bounds follow the counts.
  Type(Value::Instances, "4");
  EXPECT_DOUBLE_EQ(UpperBoundOf(Value::AngularRow), 4.0);
  ShowCrownPage();
  Type(Value::Circles, "2");
  EXPECT_DOUBLE_EQ(UpperBoundOf(Value::RadialRow), 2.0);
  EXPECT_DOUBLE_EQ(UpperBoundOf(Value::AngularRow), 4.0);
  user->Cancel();
}

// Angles are degrees wherever the pattern keeps them: a full turn is 360, the spacings typed
// after a mode change are taken as typed, a complete crown of 8 has spacings of 45.
TEST_P(CircPatternValuesScenarioTest, AnglesAreDegreesInThePanelsTheRangesAndThePattern) {
  OpenEdit();
  SelectAxialMode(kAngularSpacingAndTotalAngle);
  Type(Value::AngularSpacing, "45");
  EXPECT_DOUBLE_EQ(Shown(Value::AngularSpacing), 45.0);
  EXPECT_DOUBLE_EQ(AngularSpacing(), 45.0);
  EXPECT_EQ(Shown(Value::Instances), 4.0);
  SelectAxialMode(kInstancesAndAngularSpacing);
  Type(Value::AngularSpacing, "120");
  EXPECT_DOUBLE_EQ(AngularSpacing(), 120.0);
  // A spacing up to a full turn may be typed.
  EXPECT_GE(UpperBoundOf(Value::AngularSpacing), 360.0);
  SelectAxialMode(kCompleteCrown);
  Type(Value::Instances, "8");
  EXPECT_NEAR(Shown(Value::TotalAngle), 360.0, 1e-9);
  EXPECT_NEAR(AngularSpacing(), 45.0, 1e-9);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternValuesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

// The options of a circular pattern, with either panel: staggering, offered only to a pattern with
// an axis, two circles or more, two instances or more and equal spacings, starts at half the
// angular spacing, holds the item at the first row of both directions and leaves out the simplified
// geometry; the stagger step stays below the angular spacing and above 0; the half step keeps the
// step at half the spacing and goes when staggering does; the simplified geometry and the design
// intent are kept by the pattern from one edit to the next.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"

namespace {

using Value = CircPatternScene::Value;

// Two circles of six instances spaced 30 deg, the stagger switches on, the session free of the
// older release, which knows no stagger.
class CircPatternOptionsScenarioTest : public CircPatternScenarioTest {
 protected:
  void SetUp() override {
    CircPatternScenarioTest::SetUp();
    prt_stagger_circpattern = 1;
    prt_pattern_stagger = 1;
    MakeScene(TwoCircles());
  }
  static CircSpec TwoCircles() {
    CircSpec spec;
    spec.circles = 2;
    spec.keepsOlderRelease = false;
    return spec;
  }
  bool StepEditorSensitive() const { return Sensitive(EditorName(Value::StaggerStep)); }
};

TEST_P(CircPatternOptionsScenarioTest,
       StaggeringStartsAtHalfTheSpacingHoldsTheItemAtTheFirstRowsAndLeavesOutSimplifying) {
  OpenEdit();
  ASSERT_TRUE(Sensitive(StaggerName()));
  EXPECT_FALSE(Checked(StaggerName()));
  Toggle(StaggerName());
  EXPECT_TRUE(Checked(StaggerName()));
  EXPECT_TRUE(Staggered());
  EXPECT_NEAR(Shown(Value::StaggerStep), 15.0, 1e-9);
  EXPECT_TRUE(StepEditorSensitive());
  EXPECT_EQ(Shown(Value::RadialRow), 1.0);
  EXPECT_EQ(Shown(Value::AngularRow), 1.0);
  EXPECT_EQ(AccessOf(Value::RadialRow), 1);
  EXPECT_EQ(AccessOf(Value::AngularRow), 1);
  EXPECT_FALSE(Checked(SimplifiedName()));
  EXPECT_FALSE(Sensitive(SimplifiedName()));

  Toggle(StaggerName());
  EXPECT_FALSE(Staggered());
  EXPECT_FALSE(StepEditorSensitive());
  EXPECT_EQ(AccessOf(Value::RadialRow), 3);
  EXPECT_EQ(AccessOf(Value::AngularRow), 3);
  EXPECT_TRUE(Sensitive(SimplifiedName()));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Staggered());
}

// Staggering needs an axis, two circles or more, two instances or more and equal spacings, and a
// session that need not stay readable by the older release.
TEST_P(CircPatternOptionsScenarioTest, StaggeringIsOfferedOnlyToAPatternItCanShift) {
  struct Case {
    const char* name;
    int circles, instances, axialMode;
    const char* axis;
    bool keepsOlderRelease;
    bool offered;
  };
  const Case cases[] = {{"two circles of six", 2, 6, kInstancesAndAngularSpacing, "Axis.Z", false, true},
                        {"one circle", 1, 6, kInstancesAndAngularSpacing, "Axis.Z", false, false},
                        {"one instance", 2, 1, kInstancesAndAngularSpacing, "Axis.Z", false, false},
                        {"no axis", 2, 6, kInstancesAndAngularSpacing, "", false, false},
                        {"unequal spacings", 2, 6, kUnequalAngularSpacing, "Axis.Z", false, false},
                        {"the older release kept readable", 2, 6, kInstancesAndAngularSpacing, "Axis.Z", true, false}};
  PrtUnequalAngSpacing = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec;
    spec.keepsOlderRelease = c.keepsOlderRelease;
    spec.circles = c.circles;
    spec.instances = c.instances;
    spec.axialMode = c.axialMode;
    spec.axis = c.axis;
    MakeScene(spec);
    OpenEdit();
    EXPECT_EQ(Sensitive(StaggerName()), c.offered);
    user->Cancel();
  }
}

// Without the stagger switch the classic panel has no stagger controls.
TEST_P(CircPatternOptionsScenarioTest, WithoutTheStaggerSwitchTheClassicPanelHasNoStaggerControls) {
  if (Widget()) GTEST_SKIP() << "the widget's stagger controls are the style's";
  prt_stagger_circpattern = 0;
  MakeScene(TwoCircles());
  OpenEdit();
  EXPECT_FALSE(Exists("StaggeredPattern"));
  EXPECT_FALSE(Exists("StaggeredPatt"));
  EXPECT_FALSE(Exists("CheckHalfStagStep"));
  user->Cancel();
  // With the stagger switch but not the half step's, the stagger frame has no half-step box.
  prt_stagger_circpattern = 1;
  MakeScene(TwoCircles());
  OpenEdit();
  EXPECT_TRUE(Exists("StaggeredPattern/StaggeredPattern"));
  EXPECT_TRUE(Exists("StaggeredPatt"));
  EXPECT_FALSE(Exists("CheckHalfStagStep"));
  user->Cancel();
}

// The stagger step and the rotation angle of the item are two values: typing one leaves the other
// as it was, and only the stagger step is held below the spacing.
TEST_P(CircPatternOptionsScenarioTest, TheStaggerStepAndTheRotationAngleAreToldApart) {
  OpenEdit();
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  Type(Value::StaggerStep, "12");
  Type(Value::RotationAngle, "40");
  EXPECT_NEAR(Shown(Value::RotationAngle), 40.0, 1e-9);
  EXPECT_NEAR(Shown(Value::StaggerStep), 12.0, 1e-9);
  EXPECT_FALSE(WasShown("PrtPattInp34"));
  Type(Value::StaggerStep, "14");
  EXPECT_NEAR(Shown(Value::RotationAngle), 40.0, 1e-9);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A staggered pattern whose spacing is made 0 keeps running: every instance handle stands at a
// point of space and nothing is divided by zero.
TEST_P(CircPatternOptionsScenarioTest, AZeroSpacingOnAStaggeredPatternBreaksNothing) {
  OpenEdit();
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  try {
    Type(Value::AngularSpacing, "0");
  } catch (const ScriptFailure&) {
    // The editor may refuse the value itself.
  }
  EXPECT_TRUE(EditRunning());
  for (QARAuiActivator* site : ShownSites()) {
    const QARMathPoint& at = site->GetPosition();
    EXPECT_TRUE(std::isfinite(at.GetX()) && std::isfinite(at.GetY()) && std::isfinite(at.GetZ()));
  }
  EXPECT_TRUE(std::isfinite(Shown(Value::StaggerStep)));
  EXPECT_TRUE(std::isfinite(AngularSpacing()));
  user->Cancel();
  EXPECT_FALSE(EditRunning());
}

// The stagger step stays above 0 and below the angular spacing: a step at or past the spacing is
// told and brought under it; a step below it is taken as typed, in degrees.
TEST_P(CircPatternOptionsScenarioTest, TheStaggerStepStaysBetweenZeroAndTheAngularSpacing) {
  struct Case {
    const char* name;
    double spacing;
    const char* typed;
    bool warned;
    double expected;  // NAN: any value strictly between 0 and the spacing
  };
  const Case cases[] = {{"below the spacing", 30.0, "20", false, 20.0},
                        {"at the spacing", 30.0, "30", true, 29.0},
                        {"past the spacing", 30.0, "40", true, 29.0},
                        {"a spacing under a degree", 0.5, "0.6", true, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircSpec spec = TwoCircles();
    spec.angularSpacing = c.spacing;
    MakeScene(spec);
    OpenEdit();
    Toggle(StaggerName());
    ASSERT_TRUE(Staggered());
    try {
      Type(Value::StaggerStep, c.typed);
    } catch (const ScriptFailure&) {
      // The editor may refuse the value itself; what matters is what the step then is.
    }
    EXPECT_EQ(WasShown("PrtPattInp34"), c.warned);
    const double step = Shown(Value::StaggerStep);
    if (std::isnan(c.expected)) {
      EXPECT_GT(step, 0.0);
      EXPECT_LT(step, c.spacing);
    } else {
      EXPECT_NEAR(step, c.expected, 1e-9);
    }
    user->Cancel();
  }
}

// The half step keeps the stagger step at half the angular spacing while values change; it goes
// with staggering.
TEST_P(CircPatternOptionsScenarioTest, TheHalfStepFollowsTheSpacingAndGoesWithStaggering) {
  prt_pattern_stagger_half = 1;
  MakeScene(TwoCircles());
  OpenEdit();
  ASSERT_TRUE(Exists(HalfStepName()));
  EXPECT_FALSE(Sensitive(HalfStepName()));
  Toggle(StaggerName());
  ASSERT_TRUE(Sensitive(HalfStepName()));
  Toggle(HalfStepName());
  EXPECT_TRUE(Checked(HalfStepName()));
  Type(Value::AngularSpacing, "40");
  EXPECT_NEAR(Shown(Value::StaggerStep), 20.0, 1e-9);
  Toggle(StaggerName());
  EXPECT_FALSE(Checked(HalfStepName()));
  EXPECT_FALSE(Sensitive(HalfStepName()));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A staggered pattern, which the older release cannot read, is marked so at OK; one that is not
// staggered, not.
TEST_P(CircPatternOptionsScenarioTest, OKMarksOnlyAStaggeredPatternIncompatibleWithTheOlderRelease) {
  for (const bool staggered : {true, false}) {
    SCOPED_TRACE(staggered ? "staggered" : "not staggered");
    MakeScene(TwoCircles());
    OpenEdit();
    if (staggered) Toggle(StaggerName());
    ASSERT_EQ(Staggered(), staggered);
    user->OK();
    EXPECT_EQ(pattern->HasAttribute("IncompatibleRelease"), staggered);
  }
}

// The simplified geometry and the design intent live in the pattern: an edit ended with OK leaves
// them for the next edit; one ended with Cancel does not.
TEST_P(CircPatternOptionsScenarioTest, TheSimplifiedGeometryAndTheDesignIntentAreKeptFromOneEditToTheNext) {
  for (const std::string& option : {SimplifiedName(), DesignIntentName()}) {
    SCOPED_TRACE(option);
    MakeScene(TwoCircles());
    OpenEdit();
    ASSERT_FALSE(Checked(option));
    ASSERT_TRUE(Sensitive(option));
    Toggle(option);
    EXPECT_TRUE(Checked(option));
    user->Cancel();
    OpenEdit();
    EXPECT_FALSE(Checked(option));
    Toggle(option);
    user->OK();
    OpenEdit();
    EXPECT_TRUE(Checked(option));
    Toggle(option);
    EXPECT_FALSE(Checked(option));
    user->OK();
    OpenEdit();
    EXPECT_FALSE(Checked(option));
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternOptionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The design intent of a pattern of a feature built on a sketch keeps the definitions of the
// feature and of its sketch, the same whichever panel the user checked it in.
class CircPatternDesignIntentScenarioTest : public CircPatternScene {
 protected:
  void TearDown() override {
    prt_pattern_1n = 0;
    CircPatternScene::TearDown();
  }
};

TEST_F(CircPatternDesignIntentScenarioTest, BothPanelsKeepTheSameDefinitionsForTheDesignIntent) {
  prt_pattern_1n = 1;
  std::string models[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    MakeScene(CircSpec{});
    SetItemInModel(box.pad);
    generation = widget ? Generation::Widget : Generation::Classic;
    OpenEdit();
    ASSERT_TRUE(Sensitive(DesignIntentName()));
    Toggle(DesignIntentName());
    EXPECT_TRUE(Checked(DesignIntentName()));
    user->OK();
    EXPECT_TRUE(ShownKeys().empty());
    models[widget] = QARModelFingerprintWithoutDisplay(box.part);
    // The next edit shows the design intent on.
    OpenEdit();
    EXPECT_TRUE(Checked(DesignIntentName()));
    user->Cancel();
  }
  EXPECT_EQ(models[1], models[0]);
}

}  // namespace

// Where the instances of a staggered circular pattern stand, as the host lays them out and the
// instance handles show them, with either panel: every other circle is turned about the axis by
// the stagger step, the item's circle staying where it was, no instance leaving its circle; a step
// typed turns them by that step, the half step by half the angular spacing as it changes;
// unstaggered, every instance is back on its regular place. OK keeps the layout for the next edit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "CircPatternScenario.h"

namespace {

using Value = CircPatternScene::Value;

class CircPatternStaggerLayoutScenarioTest : public CircPatternScenarioTest {
 protected:
  // Three circles of six instances spaced 30 deg, 10 mm apart, about Axis.Z at (50, 25); the item
  // at (80, 25) on the innermost; the stagger switches on, the session free of the older release,
  // which knows no stagger.
  void SetUp() override {
    CircPatternScenarioTest::SetUp();
    prt_stagger_circpattern = 1;
    prt_pattern_stagger = 1;
    prt_pattern_stagger_half = 1;
    MakeScene(ThreeCircles());
  }
  static CircSpec ThreeCircles() {
    CircSpec spec;
    spec.circles = 3;
    spec.keepsOlderRelease = false;
    return spec;
  }

  struct Place {
    double radius;  // from the axis, mm
    double angle;   // about the axis from the item's side, degrees in (-180, 180]
  };
  using Layout = std::map<std::pair<int, int>, Place>;
  // Where the shown instance handles stand, by (circle, instance).
  static Layout ShownLayout() {
    Layout layout;
    for (QARAuiActivator* handle : ShownSites())
      if (auto* site = dynamic_cast<QARPrtSingleSite*>(handle)) {
        const QARMathPoint& at = site->GetPosition();
        const double dx = at.GetX() - 50.0, dy = at.GetY() - 25.0;
        layout[{site->GetFirstGridIndex(), site->GetSecondGridIndex()}] = {std::hypot(dx, dy),
                                                                           std::atan2(dy, dx) * 180.0 / M_PI};
      }
    return layout;
  }
  static double Turn(double from, double to) {
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180.0) turn -= 360.0;
    if (turn <= -180.0) turn += 360.0;
    return turn;
  }
  // Compares the staggered layout with the regular one: every instance on its circle; the item's
  // circle and every other circle from it unturned, the others all turned the same way by step.
  static void ExpectEveryOtherCircleTurnedBy(const Layout& regular, const Layout& staggered, double step) {
    ASSERT_FALSE(staggered.empty());
    double sign = 0.0;
    bool oddCircleSeen = false;
    for (const auto& [index, place] : staggered) {
      SCOPED_TRACE(testing::Message() << "circle " << index.first << ", instance " << index.second);
      const auto before = regular.find(index);
      ASSERT_NE(before, regular.end()) << "an instance the regular layout has no handle for";
      EXPECT_NEAR(place.radius, before->second.radius, 1e-6);
      const double turn = Turn(before->second.angle, place.angle);
      if (index.first % 2 == 0) {
        EXPECT_NEAR(turn, 0.0, 1e-6);
        continue;
      }
      oddCircleSeen = true;
      EXPECT_NEAR(std::abs(turn), step, 1e-6);
      if (std::abs(turn) < 1e-9) continue;
      if (sign == 0.0) sign = turn > 0.0 ? 1.0 : -1.0;
      EXPECT_GT(turn * sign, 0.0) << "the circle's instances turned both ways";
    }
    EXPECT_TRUE(oddCircleSeen);
  }
  static void ExpectSameLayout(const Layout& expected, const Layout& shown) {
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [index, place] : shown) {
      SCOPED_TRACE(testing::Message() << "circle " << index.first << ", instance " << index.second);
      const auto other = expected.find(index);
      ASSERT_NE(other, expected.end());
      EXPECT_NEAR(place.radius, other->second.radius, 1e-6);
      EXPECT_NEAR(Turn(other->second.angle, place.angle), 0.0, 1e-6);
    }
  }
};

// The regular layout first: circles 30, 40 and 50 mm from the axis, one handle per instance but
// the item's.
TEST_P(CircPatternStaggerLayoutScenarioTest, StaggeringTurnsEveryOtherCircleByTheStaggerStep) {
  OpenEdit();
  const Layout regular = ShownLayout();
  ASSERT_EQ(regular.size(), 17u);
  for (const auto& [index, place] : regular)
    EXPECT_NEAR(place.radius, 30.0 + 10.0 * index.first, 1e-6) << index.first << ", " << index.second;
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  ASSERT_NEAR(Circ()->GetStaggerStep(), 15.0, 1e-9);
  ExpectEveryOtherCircleTurnedBy(regular, ShownLayout(), 15.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A crown whose instances close the turn keeps every instance when staggered: the turned circles
// lose none of theirs.
TEST_P(CircPatternStaggerLayoutScenarioTest, AStaggeredCrownThatClosesTheTurnKeepsEveryInstance) {
  CircSpec spec = ThreeCircles();
  spec.instances = 12;
  MakeScene(spec);
  OpenEdit();
  const Layout regular = ShownLayout();
  ASSERT_EQ(regular.size(), 35u);
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  const Layout staggered = ShownLayout();
  EXPECT_EQ(staggered.size(), 35u);
  ExpectEveryOtherCircleTurnedBy(regular, staggered, 15.0);
  user->Cancel();
}

// A step typed turns the circles by that step.
TEST_P(CircPatternStaggerLayoutScenarioTest, ATypedStepTurnsTheCirclesByIt) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  for (const double step : {10.0, 5.0, 25.0}) {
    SCOPED_TRACE(step);
    Type(Value::StaggerStep, std::to_string(static_cast<int>(step)));
    ASSERT_NEAR(Circ()->GetStaggerStep(), step, 1e-9);
    ExpectEveryOtherCircleTurnedBy(regular, ShownLayout(), step);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// With the half step the circles turn by half the angular spacing, whatever the spacing becomes.
TEST_P(CircPatternStaggerLayoutScenarioTest, TheHalfStepTurnsTheCirclesByHalfTheSpacing) {
  OpenEdit();
  // The regular layouts of the two spacings the test goes through.
  const Layout regular30 = ShownLayout();
  Type(Value::AngularSpacing, "40");
  const Layout regular40 = ShownLayout();
  Type(Value::AngularSpacing, "30");
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  Type(Value::StaggerStep, "10");
  ASSERT_TRUE(Sensitive(HalfStepName()));
  Toggle(HalfStepName());
  ASSERT_TRUE(Checked(HalfStepName()));
  ExpectEveryOtherCircleTurnedBy(regular30, ShownLayout(), 15.0);
  Type(Value::AngularSpacing, "40");
  ASSERT_NEAR(AngularSpacing(), 40.0, 1e-9);
  ExpectEveryOtherCircleTurnedBy(regular40, ShownLayout(), 20.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Unstaggered, every instance is back where the regular layout puts it.
TEST_P(CircPatternStaggerLayoutScenarioTest, UnstaggeringPutsEveryInstanceBack) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  Toggle(StaggerName());
  ASSERT_FALSE(Staggered());
  ExpectSameLayout(regular, ShownLayout());
  user->Cancel();
}

// OK keeps the layout: the next edit shows the circles turned as they were.
TEST_P(CircPatternStaggerLayoutScenarioTest, OKKeepsTheStaggeredLayoutForTheNextEdit) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Toggle(StaggerName());
  ASSERT_TRUE(Staggered());
  const Layout staggered = ShownLayout();
  user->OK();
  EXPECT_FALSE(EditRunning());
  OpenEdit();
  EXPECT_TRUE(Staggered());
  ExpectSameLayout(staggered, ShownLayout());
  ExpectEveryOtherCircleTurnedBy(regular, ShownLayout(), 15.0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternStaggerLayoutScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

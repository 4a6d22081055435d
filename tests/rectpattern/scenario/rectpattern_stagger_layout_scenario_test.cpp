// Where the instances of a staggered rectangular pattern stand, as the host lays them out and the
// instance handles show them, with either panel: every other row is shifted along itself by the
// stagger step, the item's row staying where it was; the two kinds of stagger lay the instances
// out differently; a step typed shifts the rows by that step, the half step by half the second
// spacing as it changes; unstaggered, every instance is back on the regular grid. OK keeps the
// layout for the next edit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "RectPatternScenario.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/settings.h"

namespace {

class RectPatternStaggerLayoutScenarioTest : public RectPatternScene, public testing::WithParamInterface<Generation> {
 protected:
  // Four instances 30 mm apart along x (Line.X) by three 20 mm apart along y (Line.Y); the stagger
  // switches on (the session reset of the scene puts them back to their defaults).
  void SetUp() override {
    generation = GetParam();
    RectPatternScene::SetUp();
    PatternSpec spec;
    spec.count1 = 4;
    spec.count2 = 3;
    MakeScene(spec);
    prt_pattern_stagger = 1;
    prt_pattern_stagger_half = 1;
  }
  void TearDown() override {
    prt_pattern_stagger = 0;
    prt_pattern_stagger_half = 0;
    RectPatternScene::TearDown();
  }

  // The user staggers the pattern with the kind of stagger given: the classic panel's box then
  // its picture, the widget's button of that kind.
  void Stagger(int kind) {
    if (Widget()) {
      user->Check("CheckStagger" + std::to_string(kind), true);
    } else {
      user->Check("StaggeredPattern/StaggeredPattern", true);
      user->Click(kind == 1 ? "StagPatt1" : "StagPatt2");
    }
  }
  void Unstagger(int kind) {
    user->Check(Widget() ? "CheckStagger" + std::to_string(kind) : "StaggeredPattern/StaggeredPattern", false);
  }
  std::string StepEditorName() const { return Widget() ? "StaggerStepSpinner" : "StaggeredPatt"; }
  std::string HalfStepName() const { return Widget() ? "CheckHalfSpacing" : "CheckHalfStagStep"; }
  bool IsStaggered() const {
    bool staggered = false;
    Rect()->IsStaggered(staggered);
    return staggered;
  }

  using Layout = std::map<std::pair<int, int>, QARMathPoint>;
  // Where the shown instance handles stand, by grid indices (i along x, j along y).
  static Layout ShownLayout() {
    Layout layout;
    for (QARAuiActivator* handle : ShownSites())
      if (auto* site = dynamic_cast<QARPrtSingleSite*>(handle))
        layout[{site->GetFirstGridIndex(), site->GetSecondGridIndex()}] = site->GetPosition();
    return layout;
  }
  // The one shift of the instances that moved from their regular place (none: a null vector);
  // every instance that moved moved by it.
  static QARMathVector CommonShift(const Layout& regular, const Layout& staggered) {
    QARMathVector shift(0, 0, 0);
    bool shiftSeen = false;
    for (const auto& [index, at] : staggered) {
      const auto before = regular.find(index);
      if (before == regular.end()) {
        ADD_FAILURE() << "no regular place for instance " << index.first << ", " << index.second;
        continue;
      }
      const QARMathVector moved = at - before->second;
      if (moved.Norm() < 1e-6) continue;
      if (!shiftSeen) shift = moved;
      shiftSeen = true;
      EXPECT_LT((moved - shift).Norm(), 1e-6)
          << "instance " << index.first << ", " << index.second << " shifted unlike the others";
    }
    return shift;
  }
  // Compares the staggered layout with the regular one: the rows of one parity are all shifted by
  // the same step along themselves (the odd rows along x when the rows run along x, the odd
  // columns along y when they run along y), every other instance stays.
  static void ExpectEveryOtherRowShiftedBy(const Layout& regular, const Layout& staggered, double step) {
    ASSERT_FALSE(staggered.empty());
    const QARMathVector shift = CommonShift(regular, staggered);
    ASSERT_GT(shift.Norm(), 1e-6) << "no instance moved";
    EXPECT_NEAR(shift.Norm(), step, 1e-6);
    EXPECT_NEAR(shift.GetZ(), 0.0, 1e-6);
    const bool alongX = std::abs(shift.GetY()) < 1e-6;
    const bool alongY = std::abs(shift.GetX()) < 1e-6;
    EXPECT_TRUE(alongX || alongY) << "a shift across the pattern's directions";
    for (const auto& [index, at] : staggered) {
      const auto before = regular.find(index);
      if (before == regular.end()) continue;
      const bool moved = (at - before->second).Norm() > 1e-6;
      const bool odd = alongX ? index.second % 2 == 1 : index.first % 2 == 1;
      EXPECT_EQ(moved, odd) << "instance " << index.first << ", " << index.second;
    }
  }
  static void ExpectSameLayout(const Layout& expected, const Layout& shown) {
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [index, at] : shown) {
      const auto other = expected.find(index);
      ASSERT_NE(other, expected.end());
      EXPECT_LT((at - other->second).Norm(), 1e-6) << "instance " << index.first << ", " << index.second;
    }
  }
};

// Each kind of stagger shifts every other row by the stagger step, half the second spacing at
// first; the two kinds do not lay the instances out alike.
TEST_P(RectPatternStaggerLayoutScenarioTest, EachKindShiftsEveryOtherRowByTheStaggerStep) {
  OpenEdit();
  const Layout regular = ShownLayout();
  ASSERT_EQ(regular.size(), 11u);
  Layout byKind[3];
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    Stagger(kind);
    ASSERT_TRUE(IsStaggered());
    ASSERT_DOUBLE_EQ(Rect()->GetStaggerStep(), 10.0);
    byKind[kind] = ShownLayout();
    ExpectEveryOtherRowShiftedBy(regular, byKind[kind], 10.0);
  }
  bool differ = byKind[1].size() != byKind[2].size();
  for (const auto& [index, at] : byKind[1])
    if (const auto other = byKind[2].find(index); other == byKind[2].end() || (at - other->second).Norm() > 1e-6)
      differ = true;
  EXPECT_TRUE(differ) << "both kinds of stagger give the same layout";
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A step typed shifts the rows by that step.
TEST_P(RectPatternStaggerLayoutScenarioTest, ATypedStepShiftsTheRowsByIt) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Stagger(2);
  ASSERT_TRUE(IsStaggered());
  for (const char* step : {"6", "15", "2"}) {
    SCOPED_TRACE(step);
    user->Type(StepEditorName(), step);
    ASSERT_DOUBLE_EQ(Rect()->GetStaggerStep(), std::stod(step));
    ExpectEveryOtherRowShiftedBy(regular, ShownLayout(), std::stod(step));
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// With the half step the rows are shifted by half the second spacing, whatever it becomes.
TEST_P(RectPatternStaggerLayoutScenarioTest, TheHalfStepShiftsTheRowsByHalfTheSecondSpacing) {
  OpenEdit();
  const Layout regular20 = ShownLayout();
  Type(Value::Spacing, 2, "40");
  const Layout regular40 = ShownLayout();
  Type(Value::Spacing, 2, "20");
  Stagger(2);
  ASSERT_TRUE(IsStaggered());
  user->Type(StepEditorName(), "6");
  user->Check(HalfStepName(), true);
  ASSERT_EQ(Rect()->GetHalfStep(), 1);
  ExpectEveryOtherRowShiftedBy(regular20, ShownLayout(), 10.0);
  Type(Value::Spacing, 2, "40");
  ASSERT_DOUBLE_EQ(Spacing(2), 40.0);
  ExpectEveryOtherRowShiftedBy(regular40, ShownLayout(), 20.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The preview draws the copies where the handles stand: the regular grid of 30 by 20 mm with the
// shifted rows moved by the shift the handles show.
TEST_P(RectPatternStaggerLayoutScenarioTest, ThePreviewDrawsTheStaggeredLayout) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Stagger(2);
  ASSERT_TRUE(IsStaggered());
  const Layout staggered = ShownLayout();
  const QARMathVector shift = CommonShift(regular, staggered);
  ASSERT_GT(shift.Norm(), 1e-6) << "no instance moved";
  const bool alongX = std::abs(shift.GetY()) < 1e-6;
  std::vector<std::array<double, 3>> expected;
  for (const auto& [index, at] : staggered) {
    const bool odd = alongX ? index.second % 2 == 1 : index.first % 2 == 1;
    const QARMathVector moved = odd ? shift : QARMathVector(0, 0, 0);
    expected.push_back({std::round((30.0 * index.first + moved.GetX()) * 1000.0) / 1000.0,
                        std::round((20.0 * index.second + moved.GetY()) * 1000.0) / 1000.0, 0.0});
  }
  EXPECT_EQ(PreviewOffsets(), Grid(expected));
  user->Cancel();
}

// Unstaggered, every instance is back on the regular grid.
TEST_P(RectPatternStaggerLayoutScenarioTest, UnstaggeringPutsEveryInstanceBack) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Stagger(2);
  ASSERT_TRUE(IsStaggered());
  Unstagger(2);
  ASSERT_FALSE(IsStaggered());
  ExpectSameLayout(regular, ShownLayout());
  user->Cancel();
}

// OK keeps the layout: the next edit shows the rows shifted as they were; Cancel of that edit
// leaves them so.
TEST_P(RectPatternStaggerLayoutScenarioTest, OKKeepsTheStaggeredLayoutForTheNextEdit) {
  OpenEdit();
  const Layout regular = ShownLayout();
  Stagger(2);
  ASSERT_TRUE(IsStaggered());
  const Layout staggered = ShownLayout();
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(IsStaggered());
  OpenEdit();
  ExpectSameLayout(staggered, ShownLayout());
  ExpectEveryOtherRowShiftedBy(regular, ShownLayout(), 10.0);
  user->Cancel();
  EXPECT_TRUE(IsStaggered());
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternStaggerLayoutScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

// A stagger step the second spacing no longer leaves room for is lowered below it (to nothing when
// the spacing is nothing): the step the pattern keeps is journaled, so that the recorded macro of
// the edit, replayed on the pattern as it was, staggers the rows by the same step, in either panel
// generation.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "RectPatternPanelScene.h"
#include "qar/settings.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct ShortenedCase {
  const char* name;
  const char* length;  // typed for the second direction, of 2 instances
  double step;         // the stagger step the pattern keeps
};

void PrintTo(const ShortenedCase& c, std::ostream* out) { *out << c.name; }

// Whether the pattern is staggered, by which step, and its second spacing.
struct Stagger {
  bool staggered;
  double step;
  double spacing;
  bool operator==(const Stagger&) const = default;
};

void PrintTo(const Stagger& s, std::ostream* out) {
  *out << (s.staggered ? "staggered by " : "not staggered, step ") << s.step << ", second spacing " << s.spacing;
}

class RectPatternStaggerReplayTest : public RectPatternPanelBase,
                                     public testing::WithParamInterface<std::tuple<bool, ShortenedCase>> {
 protected:
  bool Widget() const override { return std::get<0>(GetParam()); }
  void SetUp() override {
    RectPatternPanelBase::SetUp();
    savedStagger_ = prt_pattern_stagger;
    prt_pattern_stagger = 1;
  }
  void TearDown() override {
    prt_pattern_stagger = savedStagger_;
    RectPatternPanelBase::TearDown();
  }
  // The user staggers the rows along the second direction.
  void StaggerAlongTheSecond() {
    if (Widget()) {
      user->Check("CheckStagger2", true);
    } else {
      user->Check("StaggeredPattern/StaggeredPattern", true);
      user->Click("StagPatt2");
    }
  }
  Stagger Read() const {
    Stagger stagger{false, Rect()->GetStaggerStep(), Rect()->GetSpacing(2)};
    Rect()->IsStaggered(stagger.staggered);
    return stagger;
  }

 private:
  int savedStagger_ = 0;
};

TEST_P(RectPatternStaggerReplayTest, TheStepLoweredUnderTheSecondSpacingReplaysAsTheUserGotIt) {
  const ShortenedCase& c = std::get<1>(GetParam());
  const Stagger before = Read();
  QARReplayOverAnUndo replay;
  Edit();
  StaggerAlongTheSecond();
  // Half the 70mm of the second spacing at first.
  ASSERT_DOUBLE_EQ(Rect()->GetStaggerStep(), 35.0);
  user->Type(LengthControl(2), c.length);
  user->OK();
  const Stagger made = Read();
  ASSERT_TRUE(made.staggered);
  EXPECT_DOUBLE_EQ(made.step, c.step);
  ExpectTheMacroRemakesOverTheUndo(
      replay, [this] { return Read(); }, before, made);
}

const ShortenedCase kShortenedCases[] = {
    {"ASpacingShorterThanTheStep", "10", 9.0},
    {"NoSpacing", "0", 0.0},
};

INSTANTIATE_TEST_SUITE_P(
    Generations, RectPatternStaggerReplayTest, testing::Combine(testing::Bool(), testing::ValuesIn(kShortenedCases)),
    [](const testing::TestParamInfo<std::tuple<bool, ShortenedCase>>& info) {
      return QARTestCaseName({std::get<0>(info.param) ? "Widget" : "Classic", std::get<1>(info.param).name});
    });

}  // namespace

// The two offsets and the side of a thick surface, with either panel generation: offsets that
// cancel each other out are refused with "PrtShellInp2" and OK stays closed until a good value is
// typed; a manual smoothing whose deviation swallows the one non-zero offset is reported with
// "PrtOffsetInp4" and the values it reports are not validated; the side is turned over by the
// arrows and by the panel's reverse button, each click journaled once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"

namespace {

using ThickSurfaceOffsetsTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;

// Offsets that add up to nothing make no thickness: refused with "PrtShellInp2", OK no longer
// offered; a value that gives a thickness again opens OK, and OK keeps the good values.
TEST_P(ThickSurfaceOffsetsTest, OffsetsThatCancelOutAreRefusedUntilAGoodValueIsTyped) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"5 and -5", "5", "-5"}, {"0 and 0", "0", "0"}, {"-2 and 2", "-2", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    Start();
    user->Pick("Strip");
    ASSERT_TRUE(OKOffered());
    Type(kFirstOffset, c.first);
    Type(kSecondOffset, c.second);
    const Strings keys = ShownKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), "PrtShellInp2");
    EXPECT_FALSE(OKOffered()) << "offsets that make no thickness cannot be validated";
    Type(kSecondOffset, "1");
    EXPECT_TRUE(OKOffered());
    user->OK();
    EXPECT_FALSE(Running());
    ASSERT_EQ(ThickSurfaces().size(), 1u);
    EXPECT_DOUBLE_EQ(SecondOffset(), 1.0);
    EXPECT_GT(std::fabs(FirstOffset() + SecondOffset()), 1e-3);
  }
}

// Manual smoothing without constant thickness: with one offset zero and a maximum deviation at
// least as large as the other, "PrtOffsetInp4" tells the user the values do not hold; the thick
// surface is never validated with them.
TEST_P(ThickSurfaceOffsetsTest, ADeviationThatSwallowsTheOffsetIsReportedAndNotValidated) {
  Start();
  user->Pick("Strip");
  SelectLine(kSmoothing, 1);
  CheckBox(kConstantThickness, false);
  Type(kMaxDeviation, "3");
  Type(kSecondOffset, "2");
  Type(kFirstOffset, "0");
  const Strings keys = ShownKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), "PrtOffsetInp4");
  const bool shownAsTyped =
      ValueOf(kFirstOffset) == 0.0 && ValueOf(kSecondOffset) == 2.0 && ValueOf(kMaxDeviation) == 3.0;
  EXPECT_TRUE(!OKOffered() || !shownAsTyped) << "the values refused stand in the panel, ready to be validated";
  if (OKOffered()) {
    user->OK();
    ASSERT_EQ(ThickSurfaces().size(), 1u);
    const bool kept = FirstOffset() == 0.0 && SecondOffset() == 2.0 && MaxDeviation() >= 2.0 && Smoothing() == 1 &&
                      ConstantThickness() == 0;
    EXPECT_FALSE(kept) << "the values refused with PrtOffsetInp4 were validated";
  }
}

// A deviation below the offset, or a constant thickness, raises nothing.
TEST_P(ThickSurfaceOffsetsTest, ADeviationBelowTheOffsetIsAccepted) {
  Start();
  user->Pick("Strip");
  SelectLine(kSmoothing, 1);
  CheckBox(kConstantThickness, false);
  Type(kMaxDeviation, "0.5");
  Type(kSecondOffset, "2");
  Type(kFirstOffset, "0");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_DOUBLE_EQ(FirstOffset(), 0.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 2.0);
  EXPECT_DOUBLE_EQ(MaxDeviation(), 0.5);
  EXPECT_EQ(Smoothing(), 1);
}

// A click on an arrow, or on the panel's reverse button, turns every arrow over, swaps the side
// and journals one "swap_OffsetSide"; a second one turns them back.
TEST_P(ThickSurfaceOffsetsTest, TheArrowsAndTheReverseButtonSwapTheSideAndJournalIt) {
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "reverse button" : "arrow");
    MakeScene();
    Start();
    user->Pick("Strip");
    const std::vector<QARMathDirection> before = ArrowDirections();
    ASSERT_EQ(before.size(), 3u);
    const int mark = NextItem();
    auto turn = [&] {
      if (byButton)
        Click(kReverse);
      else
        ClickArrow();
    };
    turn();
    EXPECT_TRUE(SideSwapped());
    EXPECT_EQ(ThickMethods(mark), Strings{"swap_OffsetSide"}) << "one click, one swap";
    const std::vector<QARMathDirection> turned = ArrowDirections();
    ASSERT_EQ(turned.size(), 3u);
    for (size_t i = 0; i < turned.size(); ++i) {
      SCOPED_TRACE("arrow " + std::to_string(i + 1));
      ExpectDirection(turned[i], -before[i].GetX(), -before[i].GetY(), -before[i].GetZ());
    }
    turn();
    EXPECT_FALSE(SideSwapped());
    EXPECT_EQ(ThickMethods(mark), (Strings{"swap_OffsetSide", "swap_OffsetSide"}));
    const std::vector<QARMathDirection> back = ArrowDirections();
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i)
      ExpectDirection(back[i], before[i].GetX(), before[i].GetY(), before[i].GetZ());
    EXPECT_TRUE(ArrowsShown());
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// The offsets refused at one moment do not block a side change: the side follows the click, and
// the offsets stay refused until a good value comes.
TEST_P(ThickSurfaceOffsetsTest, TheSideCanBeSwappedWhileTheOffsetsAreRefused) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "2");
  Type(kSecondOffset, "-2");
  ASSERT_FALSE(OKOffered());
  ClickArrow();
  EXPECT_TRUE(SideSwapped());
  EXPECT_FALSE(OKOffered());
  Type(kSecondOffset, "0");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_TRUE(SideSwapped());
  EXPECT_DOUBLE_EQ(FirstOffset(), 2.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceOffsetsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

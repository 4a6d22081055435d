// A split made by its dictionary name: cut by a plane, a surface or a face, its side chosen with
// its arrows, its extrapolation; the same journal in both panel generations; Cancel.
#include <gtest/gtest.h>

#include "SplitTestScene.h"
#include "qar/features/prism.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// The bool parameter goes to StartSplit as the choice of panel, true for the widget and false for
// the classic one, so the expectations of each test must hold unchanged in both.
class SplitCommandTest : public SplitTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(SplitCommandTest, APlaneCutsTheBodyAndTheArrowChoosesTheKeptSide) {
  StartSplit("PART", GetParam());
  user->Pick("Plane.Mid");
  // The pointer is kept across the click and read again after it, so the command must turn this
  // same object over rather than put another in its place.
  QARPrtSplitMultiAxis* arrows = command->GetSideArrows();
  ASSERT_EQ(arrows->GetNbPoints(), 1);
  EXPECT_EQ(arrows->GetVisibility(), 1);
  const QARMathDirection up = arrows->GetSubDirection(1);
  EXPECT_DOUBLE_EQ(up.GetZ(), 1.0) << "the arrow stands along the plane's normal";
  ClickArrow();
  EXPECT_EQ(arrows->GetOpposite(), 1);
  EXPECT_DOUBLE_EQ(arrows->GetSubDirection(1).GetZ(), -1.0);
  user->OK();
  const QARISplit_var split = Split();
  ASSERT_TRUE(split);
  EXPECT_EQ(split->GetSplittingElement().get(), QARISpecObject_var(plane).get());
  EXPECT_EQ(split->GetSplitSide(), 1);
  // The whole journal is compared, in order: a call added, dropped or moved fails here. The split
  // is journaled with Nothing before the plane is known, and the side only by the click.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "split1 = part1.AddNewSplit(Nothing, 0)",
                           "split1.put_LimitType 1",
                           "split1.put_Surface ref(plane1)",
                           "split1.put_SplitSide 1",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

// The click brings the side to 1 first; without it the zeros expected below would hold even if the
// second pick reset nothing.
TEST_P(SplitCommandTest, ANewSplittingElementPutsTheSideBackToZero) {
  StartSplit("PART", GetParam());
  user->Pick("Plane.Mid");
  ClickArrow();
  user->Pick("Surface.1");
  EXPECT_EQ(Split()->GetSplitSide(), 0);
  EXPECT_EQ(command->GetSideArrows()->GetOpposite(), 0);
  EXPECT_EQ(Split()->GetSplittingElement().get(), QARISpecObject_var(surface).get());
  user->OK();
  // The surface's call is the last line even after OK, so the return of the side from 1 to 0 adds
  // no put_SplitSide 0 behind it.
  EXPECT_EQ(Journal().back(), "split1.put_Surface ref(hybridShape1)");
}

TEST_P(SplitCommandTest, AFaceOfTheBodyIsMadeTheSplittingElementWithAnArrowOnEachFaceOfItsBody) {
  StartSplit("PART", GetParam());
  user->PickCell("face", "Top", "Pad.1");
  const QARISplit_var split = Split();
  ASSERT_TRUE(split->GetSplittingElement());
  // The element is another feature than the pad that owns the picked face.
  EXPECT_NE(split->GetSplittingElement().get(), QARISpecObject_var(box.pad).get());
  EXPECT_EQ(command->GetSideArrows()->GetNbPoints(), 6);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SplitCommandTest, CancelLeavesThePartAsItWas) {
  // Taken before the command starts, because starting it already adds a split to the part.
  const std::string before = QARModelFingerprint(box.part);
  StartSplit("PART", GetParam());
  user->Pick("Plane.Mid");
  ClickArrow();
  user->Cancel();
  EXPECT_FALSE(Split());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SplitCommandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace

namespace {

class SplitWithoutFeatureTest : public SplitTestScene {};

// A split the factory could not make leaves the command without a feature: a face picked then is
// refused with its key and the arrows stay hidden.
TEST_F(SplitWithoutFeatureTest, AFacePickedWhenTheSplitCouldNotBeMadeIsRefusedWithItsKey) {
  // Set before the start, since the command asks for its split there and not at the first pick.
  QARPrtFactoryControl::RefuseNextCreations(1);
  StartSplit("PART", false);
  EXPECT_FALSE(Split());
  EXPECT_TRUE(ShownKeys().empty()) << "the failed creation itself shows nothing";
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtFilletInp7"});
  EXPECT_EQ(command->GetSideArrows()->GetVisibility(), 0);
  user->Cancel();
  EXPECT_FALSE(Split());
}

}  // namespace

// The side of the replacing surface that the result keeps, chosen by the side arrows, with either
// panel generation: no arrows before a surface; the arrows lie along the surface's normal; a click
// turns them over, flips the kept side and journals it; a new surface starts again from side 0;
// an edited replace face shows its arrows on the side it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"

namespace {

using ReplaceFaceSideTest = ReplaceFaceScenarioTest;

void ExpectDirection(const QARMathDirection& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.GetX(), x, 1e-9);
  EXPECT_NEAR(actual.GetY(), y, 1e-9);
  EXPECT_NEAR(actual.GetZ(), z, 1e-9);
}

TEST_P(ReplaceFaceSideTest, NoArrowsAreShownBeforeASurface) {
  Start();
  EXPECT_FALSE(ArrowsShown());
  ClickFacesField();
  PickFace("Top");
  EXPECT_FALSE(ArrowsShown());
  user->Pick("Surface.1");
  EXPECT_TRUE(ArrowsShown());
  user->Cancel();
}

// The arrows of a surface point along its normal, whether the surface is a plane or not, and a
// click turns them over.
TEST_P(ReplaceFaceSideTest, TheArrowsLieAlongTheSurfacesNormalAndAClickTurnsThemOver) {
  const struct Case {
    const char* surface;
    bool byItsFace;  // its face picked in the view, else the surface in the tree
    double x, y, z;
  } cases[] = {{"Plane.1", false, 0, 0, 1},
               {"Surface.1", false, 0, 0, 1},
               {"Surface.2", false, 0, -1, 0},
               {"Surface.1", true, 0, 0, 1},
               {"Surface.2", true, 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surface) + (c.byItsFace ? " by its face" : " in the tree"));
    MakeScene();
    Start();
    if (c.byItsFace)
      PickFace("Face", c.surface);
    else
      user->Pick(c.surface);
    EXPECT_EQ(Surface(), c.byItsFace ? "Face" : c.surface);
    EXPECT_TRUE(ShownKeys().empty());
    ASSERT_TRUE(ArrowsShown());
    ExpectDirection(Arrows()->GetSubDirection(1), c.x, c.y, c.z);
    ClickArrow();
    ExpectDirection(Arrows()->GetSubDirection(1), -c.x, -c.y, -c.z);
    EXPECT_EQ(Side(), 1);
    EXPECT_TRUE(ArrowsShown());
    user->Cancel();
  }
}

TEST_P(ReplaceFaceSideTest, AClickOnTheArrowsFlipsTheKeptSideAndJournalsIt) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  ASSERT_EQ(Side(), 0);
  Mark();
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(Calls(), Strings{"put_SplittingSide 1"});
  ClickArrow();
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Calls(), (Strings{"put_SplittingSide 1", "put_SplittingSide 0"}));
  ClickArrow();
  // The arrows take no pick away: the faces and the surface stay, and the next pick is a face.
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(Surface(), "Surface.1");
  PickFace("Front");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Side(), 1);
  EXPECT_TRUE(ShownKeys().empty());
}

// A new surface starts again from side 0, and its arrows show that side.
TEST_P(ReplaceFaceSideTest, ANewSurfaceStartsAgainFromSideZero) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  ClickArrow();
  ASSERT_EQ(Side(), 1);
  ClickSurfaceField();
  user->Pick("Plane.1");
  EXPECT_EQ(Side(), 0);
  ASSERT_TRUE(ArrowsShown());
  ExpectDirection(Arrows()->GetSubDirection(1), 0, 0, 1);
  // The side chosen on the new surface is the one kept.
  ClickArrow();
  user->OK();
  EXPECT_EQ(Surface(), "Plane.1");
  EXPECT_EQ(Side(), 1);
}

// An edit shows the arrows on the side the feature keeps; the next click brings it back to 0.
TEST_P(ReplaceFaceSideTest, TheEditShowsTheArrowsOnTheKeptSide) {
  for (const int clicks : {0, 1}) {
    SCOPED_TRACE(std::to_string(clicks) + " clicks");
    MakeScene();
    MakeReplaceFace("Surface.1", {"Top"}, clicks);
    ASSERT_EQ(Side(), clicks);
    Edit();
    ASSERT_TRUE(ArrowsShown());
    ExpectDirection(Arrows()->GetSubDirection(1), 0, 0, clicks ? -1 : 1);
    EXPECT_EQ(Side(), clicks);
    ClickArrow();
    EXPECT_EQ(Side(), 1 - clicks);
    EXPECT_EQ(Calls(), Strings{"put_SplittingSide " + std::to_string(1 - clicks)});
    user->OK();
    EXPECT_EQ(Side(), 1 - clicks);
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceSideTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

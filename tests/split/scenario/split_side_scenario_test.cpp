// The side of a split, chosen by its arrows, with either panel generation: one arrow on each face
// of the splitting element (a sample of them on an element of many faces), along the face's
// normal; a click on an arrow turns every arrow over, flips the kept side and journals it; an
// edited split shows its arrows on the side it keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SplitScenario.h"
#include "qar/orientation.h"

namespace {

using SplitSideScenarioTest = SplitScenarioTest;
using Strings = std::vector<std::string>;

void ExpectDirection(const QARMathDirection& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.GetX(), x, 1e-9);
  EXPECT_NEAR(actual.GetY(), y, 1e-9);
  EXPECT_NEAR(actual.GetZ(), z, 1e-9);
}

TEST_P(SplitSideScenarioTest, AClickOnAnArrowTurnsEveryArrowOverFlipsTheSideAndJournalsIt) {
  StartSplit();
  user->Pick("Surface.2");
  const std::vector<QARMathDirection> before = ArrowDirections();
  ASSERT_EQ(before.size(), 2u);
  const int mark = NextItem();

  ClickArrow();
  EXPECT_EQ(Side(), 1);
  const std::vector<QARMathDirection> turned = ArrowDirections();
  ASSERT_EQ(turned.size(), 2u);
  for (size_t i = 0; i < turned.size(); ++i) {
    SCOPED_TRACE("arrow " + std::to_string(i + 1));
    ExpectDirection(turned[i], -before[i].GetX(), -before[i].GetY(), -before[i].GetZ());
  }
  EXPECT_EQ(SplitCalls(mark), Strings{"put_SplitSide 1"});

  ClickArrow();
  EXPECT_EQ(Side(), 0);
  const std::vector<QARMathDirection> back = ArrowDirections();
  ASSERT_EQ(back.size(), 2u);
  for (size_t i = 0; i < back.size(); ++i)
    ExpectDirection(back[i], before[i].GetX(), before[i].GetY(), before[i].GetZ());
  EXPECT_EQ(SplitCalls(mark), (Strings{"put_SplitSide 1", "put_SplitSide 0"}));
  EXPECT_TRUE(ArrowsShown());

  user->OK();
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// The arrows of an element point along the normal of its face: a face picked in the view, a
// surface picked in the tree, a surface that faces the other way.
TEST_P(SplitSideScenarioTest, TheArrowOfAPlanarElementLiesAlongItsNormal) {
  struct Case {
    const char* surface;
    const char* face;  // null for a pick of the surface in the tree
    double x, y, z;
  };
  const Case cases[] = {{"Surface.1", "Face", 0, 0, 1},
                        {"Surface.1", nullptr, 0, 0, 1},
                        {"Wall", nullptr, 0, -1, 0},
                        {"Wall", "Face", 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surface) + (c.face ? " by its face" : " in the tree"));
    MakeScene();
    // A wall across the box at half its width, facing -y.
    QARAddSurface(elements, "Wall",
                  QARMathPlane(QARMathPoint(-10, 25, -10), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 120, 40);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    StartSplit();
    if (c.face)
      user->PickCell("face", c.face, c.surface);
    else
      user->Pick(c.surface);
    ASSERT_TRUE(ArrowsShown());
    const std::vector<QARMathDirection> directions = ArrowDirections();
    ASSERT_FALSE(directions.empty());
    ExpectDirection(directions[0], c.x, c.y, c.z);
    user->Cancel();
  }
}

// A plane picked as the splitting element gives its arrow along its normal, turned the other way
// when the plane is reversed.
TEST_P(SplitSideScenarioTest, TheArrowOfAReversedPlaneLiesAgainstItsNormal) {
  for (const int orientation : {1, -1}) {
    SCOPED_TRACE("orientation " + std::to_string(orientation));
    MakeScene();
    QARSpecObject* plane = box.part->FindByName("Plane.1");
    ASSERT_NE(plane, nullptr);
    QARSetOrientation(plane, orientation);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    StartSplit();
    user->Pick("Plane.1");
    ASSERT_TRUE(ArrowsShown());
    const std::vector<QARMathDirection> directions = ArrowDirections();
    ASSERT_EQ(directions.size(), 1u);
    ExpectDirection(directions[0], 0, 0, orientation);
    user->Cancel();
  }
}

// An element of many faces gets a sample of arrows: all its faces below 50, else one face in
// every tenth of them, from the first.
TEST_P(SplitSideScenarioTest, AnElementOfManyFacesGetsOneArrowOnEachSampledFace) {
  struct Case {
    int faces;
    std::vector<int> sampled;
  };
  std::vector<int> all49;
  for (int i = 1; i <= 49; ++i) all49.push_back(i);
  const Case cases[] = {{1, {1}},
                        {49, all49},
                        {50, {1, 6, 11, 16, 21, 26, 31, 36, 41, 46}},
                        {105, {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.faces) + " faces");
    MakeScene();
    AddStripSurface("Strip", c.faces);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    StartSplit();
    user->Pick("Strip");
    ASSERT_TRUE(SplitsBy("Strip"));
    QARAuiMultiInvertor* arrows = Arrows();
    ASSERT_NE(arrows, nullptr);
    ASSERT_EQ(arrows->GetNbPoints(), static_cast<int>(c.sampled.size()));
    for (size_t k = 0; k < c.sampled.size(); ++k) {
      SCOPED_TRACE("arrow " + std::to_string(k + 1));
      const QARMathPoint at = arrows->GetSubPosition(static_cast<int>(k) + 1);
      EXPECT_NEAR(at.GetX(), StripFaceMiddle(c.sampled[k]), 1e-6);
      EXPECT_NEAR(at.GetY(), 25.0, 1e-6);
      EXPECT_NEAR(at.GetZ(), 10.0, 1e-6);
      ExpectDirection(arrows->GetSubDirection(static_cast<int>(k) + 1), 0, 0, 1);
    }
    user->Cancel();
  }
}

// A split kept on side 1 opens with its arrows on that side: the next click brings it to 0.
TEST_P(SplitSideScenarioTest, TheEditShowsTheArrowsOnTheSideTheSplitKeeps) {
  MakeSplitOnPlane(1);
  ASSERT_EQ(Side(), 1);
  Edit();
  EXPECT_TRUE(ArrowsShown());
  const int mark = NextItem();
  ClickArrow();
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(SplitCalls(mark), Strings{"put_SplitSide 0"});
  user->OK();
  EXPECT_EQ(Side(), 0);
}

// The arrows of a split made on side 1 point the other way from those of a split on side 0.
TEST_P(SplitSideScenarioTest, TheArrowsOfAnEditedSplitPointToItsKeptSide) {
  MakeSplitOnPlane(0);
  Edit();
  const std::vector<QARMathDirection> onZero = ArrowDirections();
  user->Cancel();
  MakeScene();
  MakeSplitOnPlane(1);
  Edit();
  const std::vector<QARMathDirection> onOne = ArrowDirections();
  ASSERT_FALSE(onZero.empty());
  ASSERT_EQ(onOne.size(), onZero.size());
  ExpectDirection(onOne[0], -onZero[0].GetX(), -onZero[0].GetY(), -onZero[0].GetZ());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitSideScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

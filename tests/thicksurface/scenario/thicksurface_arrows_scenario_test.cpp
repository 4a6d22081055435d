// The side arrows of a thick surface, with either panel generation: one arrow in the middle of
// each face of the object to offset, along the face's outward normal, up to twenty; a larger
// object gets twenty arrows spread over its faces; the arrows point the other way on a feature
// whose side is swapped, also when such a feature is edited or given a new object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"

namespace {

using ThickSurfaceArrowsTest = ThickSurfaceScenarioTest;

// The faces that carry an arrow, for an object of n faces: every face up to twenty; beyond,
// arrow i sits on face trunc(i * (n / 20.0)), the step computed in doubles as the arrows compute
// it (for 164 faces the 15th arrow lands on face 122, where exact arithmetic would give 123).
std::vector<int> SampledFaces(int n) {
  std::vector<int> faces;
  const int count = n < 20 ? n : 20;
  for (int i = 1; i <= count; ++i) {
    if (n <= 20) {
      faces.push_back(i);
      continue;
    }
    const int k = static_cast<int>(i * (n / 20.0));
    faces.push_back(n >= k ? k : i);
  }
  return faces;
}

TEST_P(ThickSurfaceArrowsTest, EachSampledFaceGetsAnArrowInItsMiddleAlongItsNormal) {
  struct Case {
    int faces;
    std::vector<int> sampled;  // empty: as SampledFaces gives them
  };
  const Case cases[] = {{2, {1, 2}},
                        {3, {1, 2, 3}},
                        {20, {}},
                        {21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}},
                        {50, {2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 35, 37, 40, 42, 45, 47, 50}},
                        {164, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.faces) + " faces");
    MakeScene();
    AddStripSurface("Many", c.faces);
    MakePadCurrent();
    Start();
    user->Pick("Many");
    ASSERT_TRUE(Thickens("Many"));
    const std::vector<int> expected = c.sampled.empty() ? SampledFaces(c.faces) : c.sampled;
    QARAuiMultiInvertor* arrows = Arrows();
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(ArrowsShown());
    ASSERT_EQ(arrows->GetNbPoints(), static_cast<int>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE("arrow " + std::to_string(k + 1) + " on face " + std::to_string(expected[k]));
      const QARMathPoint at = arrows->GetSubPosition(static_cast<int>(k) + 1);
      EXPECT_NEAR(at.GetX(), StripFaceMiddle(expected[k]), 1e-6);
      EXPECT_NEAR(at.GetY(), 25.0, 1e-6);
      EXPECT_NEAR(at.GetZ(), 30.0, 1e-6);
      ExpectDirection(arrows->GetSubDirection(static_cast<int>(k) + 1), 0, 0, 1);
    }
    user->Cancel();
  }
}

TEST_P(ThickSurfaceArrowsTest, The164FaceObjectPutsItsFifteenthArrowOnFace122) {
  AddStripSurface("Many", 164);
  MakePadCurrent();
  Start();
  user->Pick("Many");
  QARAuiMultiInvertor* arrows = Arrows();
  ASSERT_NE(arrows, nullptr);
  ASSERT_EQ(arrows->GetNbPoints(), 20);
  EXPECT_NEAR(arrows->GetSubPosition(15).GetX(), StripFaceMiddle(122), 1e-6);
  EXPECT_NEAR(arrows->GetSubPosition(20).GetX(), StripFaceMiddle(164), 1e-6);
  user->Cancel();
}

// A new object picked while the side is swapped gets its arrows against the faces' normals.
TEST_P(ThickSurfaceArrowsTest, ANewObjectOnASwappedSideGetsItsArrowsTurnedOver) {
  Start();
  user->Pick("Strip");
  ClickArrow();
  ASSERT_TRUE(SideSwapped());
  user->Pick("Strip.2");
  const std::vector<QARMathDirection> directions = ArrowDirections();
  ASSERT_EQ(directions.size(), 2u);
  for (const QARMathDirection& direction : directions) ExpectDirection(direction, 0, 0, -1);
  user->Cancel();
}

// An edited thick surface shows its arrows on the side it keeps.
TEST_P(ThickSurfaceArrowsTest, AnEditedThickSurfaceShowsItsArrowsOnItsSide) {
  for (const int clicks : {0, 1}) {
    SCOPED_TRACE(clicks ? "side swapped" : "side as made");
    MakeScene();
    MakeThickSurface("Strip", nullptr, clicks);
    Edit();
    ASSERT_TRUE(ArrowsShown());
    const std::vector<QARMathDirection> directions = ArrowDirections();
    ASSERT_EQ(directions.size(), 3u);
    for (const QARMathDirection& direction : directions) ExpectDirection(direction, 0, 0, clicks ? -1 : 1);
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceArrowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

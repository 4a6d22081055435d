// Circular patterns as the part-design library presents them: the factory's pattern of a pad with
// its parameters in degrees, its grid of positions about its axis by counts, spacings, rows and
// orientation, the unequal angular spacings, the complete crown's relation, the half step a
// pattern that is not staggered refuses, and the common view over it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "qar/features/pattern.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"

namespace {

class CircPatternHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    axis = QARSceneBuilder::AddLine("Line.Z", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, 10));
    pattern = QARIPrtPatternFactory_var(sample.part)->CreateCircPattern(QARISpecObject_var(sample.pad));
    circ()->SetAxialReference(QARISpecObject_var(axis));
  }
  void TearDown() override {
    pattern = nullptr;
    QARSessionTest::TearDown();
  }
  QARICircPatt_var circ() { return QARICircPatt_var(pattern); }
  std::unique_ptr<QARMathGridOfVectors> Grid() {
    return std::unique_ptr<QARMathGridOfVectors>(circ()->GetGridOfVectors());
  }
  QARMathPoint Item() {
    QARMathPoint item;
    circ()->GetItemPosition(item);
    return item;
  }

  QARSamplePart sample{};
  QARSpecObject* axis = nullptr;
  QARISpecObject_var pattern;
};

TEST_F(CircPatternHostTest, TheFactoryMakesFourInstancesFortyFiveDegreesApartStoredInDegrees) {
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->GetType(), QARString("CircPattern"));
  EXPECT_EQ(circ()->GetAngularCount(), 4);
  EXPECT_EQ(circ()->GetCircleCount(), 1);
  EXPECT_DOUBLE_EQ(circ()->GetAngularSpacingParameter()->GetRealValue(), 45.0);
  EXPECT_EQ(circ()->GetAngularSpacingParameter()->GetMagnitude(), QARParmAngle);
  EXPECT_EQ(circ()->GetAngularMode(), -1);
  EXPECT_TRUE(QARIPrtPattern_var(pattern));
  EXPECT_TRUE(QARIPrtSite_var(circ()->GetSite()));
}

TEST_F(CircPatternHostTest, TheGridTurnsTheItemAboutTheAxisOnCirclesOfTheCrown) {
  circ()->GetCircleCountParameter()->Valuate(2);
  const auto grid = Grid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetFirstSize(), 2);
  EXPECT_EQ(grid->GetSecondSize(), 4);
  const QARMathPoint item = Item();
  const double radius = std::hypot(item.GetX(), item.GetY());
  // The item's own position moves nowhere; instance 2 lies 90 degrees on; circle 1 20mm further out.
  EXPECT_NEAR(grid->GetVector(0, 0).Norm(), 0.0, 1e-9);
  const QARMathPoint turned = item + grid->GetVector(0, 2);
  EXPECT_NEAR(turned.GetX(), -item.GetY(), 1e-9);
  EXPECT_NEAR(turned.GetY(), item.GetX(), 1e-9);
  const QARMathPoint outer = item + grid->GetVector(1, 0);
  EXPECT_NEAR(std::hypot(outer.GetX(), outer.GetY()), radius + 20.0, 1e-9);
  // Reversed, the instances follow one another the other way.
  circ()->SetRotationOrientation(false);
  const auto reversed = Grid();
  EXPECT_NEAR((item + reversed->GetVector(0, 2)).GetX(), item.GetY(), 1e-9);
}

TEST_F(CircPatternHostTest, UnequalSpacingsPlaceEachInstanceByTheSumOfTheEntriesBeforeIt) {
  circ()->SetAngularMode(4);
  const QARIPrtCircPattern_var unequal(pattern);
  ASSERT_TRUE(unequal);
  unequal->SetListSize(4);
  for (int k = 2; k <= 4; ++k) unequal->SetValue(k, 10.0 * k);
  const auto grid = Grid();
  const QARMathPoint item = Item();
  const double angle = std::atan2((item + grid->GetVector(0, 2)).GetY(), (item + grid->GetVector(0, 2)).GetX()) -
                       std::atan2(item.GetY(), item.GetX());
  EXPECT_NEAR(std::remainder(angle / QARDegreeToRadian - 50.0, 360.0), 0.0, 1e-9);
  int index = 0;
  unequal->GetSpacingIndex(unequal->GetSpacingParameter(3).get(), index);
  EXPECT_EQ(index, 3);
}

TEST_F(CircPatternHostTest, TheCompleteCrownKeepsTheSpacingAFullTurnOverTheCount) {
  ASSERT_EQ(circ()->MakeCompleteCrown(), S_OK);
  EXPECT_DOUBLE_EQ(circ()->GetAngularSpacing(), 90.0);
  EXPECT_DOUBLE_EQ(circ()->GetTotalAngle(), 360.0);
  circ()->GetAngularCountParameter()->Valuate(6);
  circ()->GetCompleteCrownRelation()->Evaluate();
  EXPECT_DOUBLE_EQ(circ()->GetAngularSpacing(), 60.0);
}

TEST_F(CircPatternHostTest, AHalfStepIsRefusedUnlessThePatternIsStaggered) {
  EXPECT_EQ(circ()->SetHalfStep(1), E_FAIL);
  EXPECT_EQ(circ()->GetHalfStep(), 0);
  circ()->SetStaggered(true);
  EXPECT_EQ(circ()->SetHalfStep(1), S_OK);
  EXPECT_EQ(circ()->GetHalfStep(), 1);
}

TEST_F(CircPatternHostTest, WithoutAnAxisThereIsNoGridNorFrame) {
  circ()->SetAxialReference(nullptr);
  EXPECT_FALSE(Grid());
  QARMathAxis frame;
  QARMathPoint origin;
  QARMathDirection u, v;
  EXPECT_EQ(circ()->GetAxisFrame(frame, origin, u, v), E_FAIL);
}

// A staggered pattern turns every other circle by its step, or by half the angular spacing with
// the half step; the item's circle stays where the item is.
TEST_F(CircPatternHostTest, AStaggeredPatternTurnsEveryOtherCircleByItsStep) {
  circ()->GetCircleCountParameter()->Valuate(3);
  circ()->GetStaggerStepParameter()->Valuate(10.0);
  const QARMathPoint item = Item();
  auto angleOf = [&](const QARMathGridOfVectors& grid, int i, int j) {
    const QARMathPoint at = item + grid.GetVector(i, j);
    const double turned = std::atan2(at.GetY(), at.GetX()) - std::atan2(item.GetY(), item.GetX());
    return std::remainder(turned / QARDegreeToRadian, 360.0);
  };
  EXPECT_NEAR(angleOf(*Grid(), 1, 1), 45.0, 1e-9);
  circ()->SetStaggered(true);
  auto grid = Grid();
  EXPECT_NEAR(angleOf(*grid, 0, 1), 45.0, 1e-9);
  EXPECT_NEAR(angleOf(*grid, 1, 1), 55.0, 1e-9);
  EXPECT_NEAR(angleOf(*grid, 2, 1), 45.0, 1e-9);
  ASSERT_EQ(circ()->SetHalfStep(1), S_OK);
  EXPECT_NEAR(angleOf(*Grid(), 1, 0), 22.5, 1e-9);
  // The item on the middle circle: its own position stays, the others turn back by the step.
  circ()->GetRowUParameter()->Valuate(2);
  grid = Grid();
  EXPECT_NEAR(grid->GetVector(1, 0).Norm(), 0.0, 1e-9);
  EXPECT_NEAR(angleOf(*grid, 0, 0), -22.5, 1e-9);
}

}  // namespace

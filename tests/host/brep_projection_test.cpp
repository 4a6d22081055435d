// The modeler's projection of a point on curves and surfaces (within the curve's limits), the axis
// that the faces of elementary surfaces give through their access, and the placement an in-place
// site gives the component below it.
#include <gtest/gtest.h>

#include <cmath>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/projection.h"
#include "qar/uiactivate.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class ProjectionTest : public QARSessionTest {};

struct Projected {
  QARMathPoint point;
  double u = 0.0, v = 0.0;
};

template <class Geometry>
Projected Project(Geometry* geometry, const QARMathPoint& p) {
  auto point = QARHandle<QARCartesianPoint>::Adopt(new QARCartesianPoint(p));
  auto projection =
      QARHandle<QARProjectionOperator>::Adopt(QARPGMCreateProjection(nullptr, nullptr, point.get(), geometry));
  projection->Run();
  Projected result;
  EXPECT_EQ(projection->GetNumberOfSolutions(), 1);
  EXPECT_EQ(projection->GetSolution(1, result.point, result.u, result.v), S_OK);
  return result;
}

bool Near(const QARMathPoint& a, const QARMathPoint& b) { return a.DistanceTo(b) < 1e-9; }

TEST_F(ProjectionTest, APointProjectsOnTheNearestPointOfLinesCirclesPlanesCylindersAndCones) {
  auto line = QARHandle<QARLine>::Adopt(new QARLine({0, 0, 0}, {10, 0, 0}));
  EXPECT_TRUE(Near(Project(line.get(), {4, 3, 0}).point, {4, 0, 0}));
  EXPECT_TRUE(Near(Project(line.get(), {14, 3, 0}).point, {10, 0, 0})) << "within the segment's limits";
  auto circle = QARHandle<QARCircle>::Adopt(new QARCircle({0, 0, 0}, QARMathDirection(0, 0, 1), 2));
  const Projected onCircle = Project(circle.get(), {0, 5, 1});
  EXPECT_TRUE(Near(onCircle.point, {0, 2, 0}));
  EXPECT_TRUE(Near(circle->EvalPoint(onCircle.u), onCircle.point));

  auto plane = QARHandle<QARPlane>::Adopt(new QARPlane(QARMathPlane({0, 0, 3}, {1, 0, 0}, {0, 1, 0})));
  EXPECT_TRUE(Near(Project(plane.get(), {1, 2, 9}).point, {1, 2, 3}));
  auto cylinder = QARHandle<QARCylinder>::Adopt(new QARCylinder(QARMathLine({0, 0, 0}, QARMathDirection(0, 0, 1)), 2));
  const Projected onCylinder = Project(cylinder.get(), {5, 0, 4});
  EXPECT_TRUE(Near(onCylinder.point, {2, 0, 4}));
  EXPECT_NEAR(onCylinder.v, 4.0, 1e-9) << "the height along the axis";
  // A cone of half-angle 45 degrees widening from radius 1: its line r = 1 + h.
  auto cone = QARHandle<QARCone>::Adopt(
      new QARCone(QARMathLine({0, 0, 0}, QARMathDirection(0, 0, 1)), 1, 3.14159265358979323846 / 4));
  const QARMathPoint onCone = Project(cone.get(), {4, 0, 1}).point;
  EXPECT_TRUE(Near(onCone, {3, 0, 2})) << ::testing::PrintToString(onCone.GetX());
}

TEST_F(ProjectionTest, ACurveThisModelerCannotProjectOnRaisesATopologyInputError) {
  class Spiral : public QARCurve {
   public:
    QARMathPoint EvalPoint(double t) const override { return {std::cos(t), std::sin(t), t}; }
    void GetLimits(double& low, double& high) const override { low = 0, high = 1; }
    double GetLength() const override { return 1; }
    QARMathVector EvalFirstDerivative(double t) const override { return {-std::sin(t), std::cos(t), 1}; }
  };
  auto spiral = QARHandle<QARCurve>::Adopt(new Spiral);
  auto point = QARHandle<QARCartesianPoint>::Adopt(new QARCartesianPoint({0, 0, 0}));
  auto projection =
      QARHandle<QARProjectionOperator>::Adopt(QARPGMCreateProjection(nullptr, nullptr, point.get(), spiral.get()));
  bool raised = false;
  try {
    projection->Run();
  } catch (QARError* error) {
    raised = error->IsAKindOf("QARBasicTopInputError");
    error->Flush();
  }
  EXPECT_TRUE(raised);
}

TEST_F(ProjectionTest, TheFacesOfPlanesAndCylindersGiveTheirSurfacesAxis) {
  const QARTestBoxPart box = QARBuildBoxPart();
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  struct Case {
    QARSpecObject* feature;
    const char* cell;
    bool elementary;
    QARMathVector direction;
  };
  for (const Case& c : {Case{box.pad, "Top", true, {0, 0, 1}}, Case{second.pad, "Lateral", true, {0, 0, 1}},
                        Case{box.pad, "Top/Front", false, {}}}) {
    SCOPED_TRACE(c.cell);
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(c.feature, c.cell));
    const QARElementarySurface_var surface(path->GetLeafElement());
    ASSERT_EQ(static_cast<bool>(surface), c.elementary);
    if (!surface) continue;
    QARMathPoint origin;
    QARMathDirection direction;
    ASSERT_EQ(surface->GetAxis(origin, direction), S_OK);
    EXPECT_TRUE((direction ^ c.direction).Norm() < 1e-9);
  }
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(second.pad, "Lateral"));
  QARMathPoint origin;
  QARMathDirection direction;
  QARElementarySurface_var(path->GetLeafElement())->GetAxis(origin, direction);
  EXPECT_NEAR(origin.GetX(), 150.0, 1e-9);
  EXPECT_NEAR(origin.GetY(), 25.0, 1e-9);
}

TEST_F(ProjectionTest, AnInPlaceSiteGivesItsPlacementAndCanBeWorkedIn) {
  auto site = QARHandle<QARInPlace3DSite>::Adopt(new QARInPlace3DSite(QARMathTransformation(QARMathVector(0, 0, 9))));
  QARMathTransformation placement;
  ASSERT_EQ(QARInPlaceSite_var(site.get())->GetTransformation(placement), S_OK);
  EXPECT_DOUBLE_EQ((placement * QARMathPoint(1, 2, 3)).GetZ(), 12.0);
  const QARIUIActivate_var activation(site.get());
  ASSERT_TRUE(activation);
  EXPECT_EQ(activation->GetImpl(), site.get());
}

}  // namespace

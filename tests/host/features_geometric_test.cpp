// Geometric line and plane features: each answers its geometry, its feature interface and the
// access to its one cell, a plane is known to the feature library as an output plane and
// is the one shape-design plane; a polyline is a wire of its segments.
#include <gtest/gtest.h>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometricelements.h"
#include "qar/features/outputplane.h"
#include "qar/features/prism.h"
#include "qar/shapedesign.h"
#include "testkit/QARSessionTest.h"

namespace {

// Creates line, plane, surface and polyline features directly, without a part, and checks which
// interfaces each one answers. A handle built from an object tests false when the object lacks
// that interface, so the refusals matter as much as the answers. Where a case needs the cell
// behind a feature, it asks the geometry access for the list of cells and goes from its single
// entry to the cell. No state passes from one case to another.
class GeometricElementsTest : public QARSessionTest {};

TEST_F(GeometricElementsTest, ALineFeatureIsALineAndGivesItsEdge) {
  // Adopt takes over the reference from creation, so no case releases its feature by hand.
  auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.1", {0, 0, 5}, {10, 0, 5}));

  QARHandle<QARLine> geometry(line.get());
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->GetMathLine().GetOrigin(), QARMathPoint(0, 0, 5));
  EXPECT_TRUE(QARIMfLine_var(line.get()));
  EXPECT_FALSE(QARIMfPlane_var(line.get()));
  EXPECT_FALSE(QARHandle<QARPlane>(line.get()));
  EXPECT_FALSE(IsFeatureAnOutputPlane(line.get()));

  QARListValQARBaseUnknown_var cells;
  ASSERT_EQ(QARIMfGeometryAccess_var(line.get())->GetCellsFromKey("", 3, cells), S_OK);
  // The list counts from 1, and its size is asserted first because cells[1] is read below.
  ASSERT_EQ(cells.Size(), 1);
  QARIBRepAccess_var access(cells[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetCell()->GetLabel(), QARGeometricLineCell);
  EXPECT_TRUE(QARIMfLine_var(cells[1])) << "its edge designates a line, as a straight edge of a solid does";
}

TEST_F(GeometricElementsTest, APlaneFeatureIsAPlaneAndAnOutputPlane) {
  const QARMathPlane xz({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  auto plane = QARSpecObject_var::Adopt(QARCreateGeometricPlane("Plane.1", xz));

  QARHandle<QARPlane> geometry(plane.get());
  ASSERT_TRUE(geometry);
  // Compared with the normal of the plane passed in, so the feature must keep its orientation, not
  // just its position.
  EXPECT_EQ(geometry->GetMathPlane().GetNormal(), xz.GetNormal());
  EXPECT_TRUE(QARIMfPlane_var(plane.get()));
  EXPECT_FALSE(QARHandle<QARLine>(plane.get()));
  EXPECT_TRUE(IsFeatureAnOutputPlane(plane.get()));
  EXPECT_TRUE(plane->IsSelfUpToDate());

  QARListValQARBaseUnknown_var cells;
  QARIMfGeometryAccess_var(plane.get())->GetCellsFromKey("", 3, cells);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(QARIMfPlane_var(cells[1]));
}

TEST_F(GeometricElementsTest, AGeometricElementGivesItsOwnDirection) {
  const QARMathPlane xz({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  // From (0, 0, 5) to (0, 3, 9) the line runs along (0, 3, 4).
  auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.1", {0, 0, 5}, {0, 3, 9}));
  auto plane = QARSpecObject_var::Adopt(QARCreateGeometricPlane("Plane.1", xz));
  QARMathVector direction;
  ASSERT_EQ(QARGetElementDirection(line.get(), direction), S_OK);
  // The ratio 3/4 holds whatever the length or sense of the vector, so neither is fixed by this
  // test.
  EXPECT_NEAR(direction.GetY() / direction.GetZ(), 3.0 / 4.0, 1e-12);
  EXPECT_NEAR(direction.GetX(), 0.0, 1e-12);
  ASSERT_EQ(QARGetElementDirection(plane.get(), direction), S_OK);
  EXPECT_EQ(QARMathDirection(direction), xz.GetNormal());
  // With QARLine off the same feature fails, which shows that the direction is read through that
  // interface.
  QARSwitchInterfaceOff(line.get(), "QARLine");
  EXPECT_EQ(QARGetElementDirection(line.get(), direction), E_FAIL) << "the line feature alone gives none";
}

}  // namespace

namespace {

TEST_F(GeometricElementsTest, OnlyAPlaneFeatureIsAShapeDesignPlane) {
  const QARMathPlane xy({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  auto plane = QARSpecObject_var::Adopt(QARCreateGeometricPlane("Plane.1", xy));
  // Built on the same xy as the plane, so only the kind of feature can make the answers differ.
  auto surface = QARSpecObject_var::Adopt(QARCreateGeometricSurface("Surface.1", xy));
  auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.1", {0, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(QARIZVNPlane_var(plane.get()));
  EXPECT_FALSE(QARIZVNPlane_var(surface.get())) << "a planar surface is no plane of its own";
  EXPECT_FALSE(QARIZVNPlane_var(line.get()));
}

// The face of a plane has no boundary to take a point from: it stands at its plane's origin, not
// at the origin of space.
TEST_F(GeometricElementsTest, APlanesFaceStandsAtThePlanesOrigin) {
  // The origin has three different non-zero coordinates, so a face left at the origin of space, or
  // with coordinates swapped, would be at a distance above 0.
  auto plane =
      QARSpecObject_var::Adopt(QARCreateGeometricPlane("Plane.1", QARMathPlane({5, 6, 7}, {1, 0, 0}, {0, 1, 0})));
  QARListValQARBaseUnknown_var cells;
  QARIMfGeometryAccess_var(plane.get())->GetCellsFromKey("", 3, cells);
  ASSERT_EQ(cells.Size(), 1);
  QARCell* face = QARIBRepAccess_var(cells[1].get())->GetCell();
  EXPECT_EQ(face->GetPoint().DistanceTo(QARMathPoint(5, 6, 7)), 0.0);
}

TEST_F(GeometricElementsTest, APolylineIsAWireOfItsSegmentsThatCurvePicksTakeAsAWhole) {
  auto polyline =
      QARSpecObject_var::Adopt(QARCreateGeometricPolyline("Polyline.1", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  EXPECT_TRUE(QARIMfMonoDimResult_var(polyline.get()));
  EXPECT_FALSE(QARIMfLine_var(polyline.get()));
  const QARBody* body = QARResultBodyOf(polyline.get());
  ASSERT_TRUE(body);
  // Three points give two segments: the wire is not closed from the last point back to the first.
  ASSERT_EQ(body->GetEdges().size(), 2u);
  // The edge vector counts from 0 but the labels from 1, so index 1 is Segment.2.
  EXPECT_EQ(body->GetEdges()[1]->GetLabel(), "Segment.2");
  EXPECT_TRUE(body->GetFaces().empty());
  EXPECT_TRUE(polyline->IsUpToDate());
}

}  // namespace

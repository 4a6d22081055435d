// The modeler's cut of one body by the planes of another: where a limiting plane crosses a face
// (an edge across it, a vertex at a corner, nothing when they miss).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qar/brep.h"
#include "qar/features/algoconfig.h"
#include "qar/features/geometricelements.h"
#include "qar/topintersect.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Each test makes a plane as a surface feature, takes that feature's body as the first operand and
// lets Cut run it against one named face of the box. The expected coordinates come from the box's
// size, which starts at the origin: x up to 100, y up to 50, z up to 20.
class TopIntersectTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();  // 100 x 50 x 20
  }
  // A limiting plane, as a surface feature of one face.
  QARSpecObject_var Surface(const QARMathPlane& plane) {
    return QARSpecObject_var::Adopt(QARCreateGeometricSurface("Surface.1", plane));
  }
  static QARBody* BodyOf(const QARSpecObject_var& feature) {
    // Gives null when the object found under "Body" is no QARBody. The result is a plain pointer,
    // so the tests keep the feature in a local variable for as long as they use the body.
    return dynamic_cast<QARBody*>(feature->GetObject("Body"));
  }
  QARListPtrQARFace BoxFace(const char* label) const {
    QARListPtrQARFace faces;
    faces.Append(dynamic_cast<QARFace*>(box.box->FindCell(label)));
    return faces;
  }
  QARBody_var Cut(QARBody* first, const QARListPtrQARFace& faces) {
    // The operator is given the address of data, so data is declared first: locals end in reverse
    // order, and the operator is gone before the data.
    QARTopData data(nullptr, nullptr);
    std::unique_ptr<QARTopIntersect> cut(QARCreateTopIntersect(&factory, &data, first, box.box));
    cut->SetSecondFaces(faces);
    // Run must succeed even when the plane misses the face; a miss shows only in the null result.
    // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(cut->Run(), S_OK);
    return cut->GetResult();
  }
  QARTestBoxPart box{};
  QARGeoFactory factory{1.0};
};

TEST_F(TopIntersectTest, APlaneAcrossAFaceCutsItAlongAnEdgeBetweenItsBorders) {
  // The plane x = 30 crosses the top face from its front border to its back border.
  const QARSpecObject_var plane = Surface(QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  const QARBody_var cut = Cut(BodyOf(plane), BoxFace("Top"));
  ASSERT_TRUE(cut);
  ASSERT_EQ(cut->GetEdges().size(), 1u);
  std::vector<QARMathPoint> ends{cut->GetEdges()[0]->GetStartVertex()->GetPoint(),
                                 cut->GetEdges()[0]->GetEndVertex()->GetPoint()};
  for (const QARMathPoint& end : ends) {
    // The plane fixes x at 30 and the top face lies at the box's height, z = 20, so both ends
    // share these two coordinates and differ in y alone.
    EXPECT_DOUBLE_EQ(end.GetX(), 30.0);
    EXPECT_DOUBLE_EQ(end.GetZ(), 20.0);
  }
  // Which end comes first is left open. The borders lie at y = 0 and y = 50, so the sum is 50 in
  // either order.
  EXPECT_DOUBLE_EQ(ends[0].GetY() + ends[1].GetY(), 50.0) << "one end on each border";
  EXPECT_TRUE(QARBodyModel::Contains(cut.get())) << "the result is the factory's until removed";
  ASSERT_EQ(QARILifeCycleObject_var(cut.get())->remove(), S_OK);
}

TEST_F(TopIntersectTest, APlaneThatMissesTheFaceGivesNoResultAndOneThroughACornerAVertex) {
  struct Case {
    const char* what;
    QARMathPlane plane;
    size_t vertices;
  };
  // The third plane has the directions (1, -1, 0) and (0, 0, 1), which makes it x + y = 150. On
  // the top face x is at most 100 and y at most 50, so the sum reaches 150 at the corner (100, 50)
  // and nowhere else.
  const std::vector<Case> cases = {
      {"parallel, above the top", QARMathPlane({0, 0, 40}, {1, 0, 0}, {0, 1, 0}), 0},
      {"beyond the right border", QARMathPlane({150, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0},
      {"through one corner only", QARMathPlane({100, 50, 0}, {1, -1, 0}, {0, 0, 1}), 1},
  };
  for (const Case& c : cases) {
    const QARSpecObject_var plane = Surface(c.plane);
    const QARBody_var cut = Cut(BodyOf(plane), BoxFace("Top"));
    // A null result counts as zero vertices, so the misses and the corner share one check.
    EXPECT_EQ(cut ? cut->GetVertices().size() : 0u, c.vertices) << c.what;
    if (cut) {
      EXPECT_TRUE(cut->GetEdges().empty()) << c.what;
    }
  }
}

TEST_F(TopIntersectTest, WithoutAFactoryOrABodyTheCutFails) {
  QARTopData data(nullptr, nullptr);
  const QARSpecObject_var plane = Surface(QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  // The operator is made directly here because Cut expects S_OK. The two calls each leave out one
  // argument, the factory and then the first body, and are otherwise complete.
  EXPECT_EQ(QARTopIntersect(nullptr, &data, BodyOf(plane), box.box).Run(), E_FAIL);
  EXPECT_EQ(QARTopIntersect(&factory, &data, nullptr, box.box).Run(), E_FAIL);
}

}  // namespace

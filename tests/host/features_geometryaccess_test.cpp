// The geometry access of what a part holds: a solid feature's, a body's (its result's), a
// shape-design surface's and a user-defined feature instance's cells by dimension; a prism's faces
// by key; and the topological assembly, which is the factory's until it is removed.
#include <gtest/gtest.h>

#include "qar/bodycombine.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometryaccess.h"
#include "qar/features/part.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class GeometryAccessTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();  // 100 x 50 x 20: 6 faces, 12 edges, 8 vertices
  }
  // How many cells of dimension the object's geometry access gives; -1 when it fails.
  static int Cells(QARSpecObject* object, int dimension) {
    const QARIMfGeometryAccess_var access{object};
    QARListValQARBaseUnknown_var cells;
    if (!access || FAILED(access->GetCells(dimension, cells))) return -1;
    for (int k = 1; k <= cells.Size(); ++k) {
      const QARIBRepAccess_var cell{cells[k].get()};
      if (!cell || !cell->GetCell() || (dimension >= 0 && cell->GetCell()->GetDimension() != dimension)) return -1;
    }
    return cells.Size();
  }
  QARTestBoxPart box{};
};

// A body gives its result's (Body.2: Pad.2's cylinder), a user-defined feature instance the body
// of its last component.
TEST_F(GeometryAccessTest, EveryKindOfItemGivesTheCellsOfItsGeometry) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARSpecObject* surface = QARAddSurface(box.part, "Surface.1", QARMathPlane(), 10, 10);
  QARSpecObject* udf = QARAddTestFeature(box.body, "UdfFeatureInstance", "UserFeature.1");
  QARSceneBuilder::AddCylinder("Foot", udf, QARMathPoint(20, 10, 20), 2, 3);
  QARSpecObject* leg = QARSceneBuilder::AddCylinder("Leg", udf, QARMathPoint(70, 25, 20), 4, 6);
  const auto edgesOf = [](QARSpecObject* feature) {
    return static_cast<int>(dynamic_cast<QARBody*>(feature->GetObject("Body"))->GetEdges().size());
  };
  EXPECT_EQ(Cells(box.pad, 1), 12);
  EXPECT_EQ(Cells(box.pad, 2), 6);
  EXPECT_EQ(Cells(box.pad, -1), 26);
  EXPECT_EQ(Cells(second.body, 1), static_cast<int>(second.cylinder->GetEdges().size()));
  EXPECT_EQ(Cells(surface, 1), 4);
  EXPECT_EQ(Cells(surface, -1), 9);
  EXPECT_EQ(Cells(udf, 1), edgesOf(leg));
  // A feature with no result has no geometry to give.
  EXPECT_EQ(Cells(QARAddTestFeature(box.body, "Hole", "Hole.1"), 1), -1);
}

TEST_F(GeometryAccessTest, APrismsFacesAreFoundByTheirKey) {
  const QARIMfGeometryAccess_var access{box.pad};
  ASSERT_TRUE(access);
  QARListValQARBaseUnknown_var cells;
  ASSERT_EQ(access->GetCellsFromKey(MfKeyTop, 3, cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(QARIBRepAccess_var(cells[1].get())->GetCell()->GetLabel(), "Top");
  QARListValQARBaseUnknown_var none;
  EXPECT_EQ(access->GetCellsFromKey("", 3, none), S_OK);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(GeometryAccessTest, AnAssemblyIsTheFactorysUntilItIsRemoved) {
  const QARGeoFactory_var factory = QARIPrtContainer_var(box.part)->GetGeoFactory();
  ASSERT_TRUE(factory);
  const int before = QARBodyModel::GetBodyCount();
  const QARBody_var made = QARBody_var::Adopt(QARCreateTopAssemble(*factory, *box.box, *box.box));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetEdges().size(), 2 * box.box->GetEdges().size());
  EXPECT_TRUE(QARBodyModel::Contains(made.get()));
  EXPECT_EQ(QARILifeCycleObject_var(made.get())->remove(), S_OK);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before);
  // One that fails leaves nothing in the factory.
  QARBodyCombineControl::FailNextCombines(1);
  QARError* caught = QARXHContext::Catch([&] { QARCreateTopAssemble(*factory, *box.box, *box.box); });
  ASSERT_NE(caught, nullptr);
  caught->Flush();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before);
}

}  // namespace

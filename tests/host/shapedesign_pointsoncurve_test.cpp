// The platform's points on curves: the extremum of an edge along a direction (a point, or the whole
// edge when it is extremal everywhere), a point at a ratio of an edge's length from a reference
// point either way round, closed edges, the refusals of points on chains of edges, and the
// geometrical sets of the part's factory of tools.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class PointsOnCurveTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", box.body, QARMathPoint(200, 0, 0), 10.0, 20.0);
    factory = QARIZVNUseFactory_var(box.part);
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    factory = nullptr;
    QARSessionTest::TearDown();
  }
  // The featurized edges of a solid's result, by label.
  static QARISpecObject_var EdgeOf(QARSpecObject* solid, const char* label) {
    auto* body = dynamic_cast<QARBody*>(solid->GetObject("Body"));
    return QARIFeaturize_var(QARBRepDecode(solid, body->FindCell(label), body))->Featurize(MfTemporaryBody);
  }
  static QARISpecObject_var ChainOf(QARSpecObject* solid, std::initializer_list<const char*> labels) {
    auto* body = dynamic_cast<QARBody*>(solid->GetObject("Body"));
    QARListPtrQARCell cells;
    for (const char* label : labels) cells.Append(body->FindCell(label));
    return QARFeaturizeEdgeChain(QARISpecObject_var(solid), cells);
  }
  QARISpecObject_var Direction(double x, double y, double z) {
    auto parameter = [](const char* name, double value) {
      return QARIQvoParm_var::Adopt(QARCreateParameter(name, QARParmInteger, value));
    };
    return factory->CreateDirection(parameter("X", x), parameter("Y", y), parameter("Z", z));
  }
  static QARMathPoint At(const QARISpecObject_var& point) {
    QARMathPoint at;
    QARPoint_var(point.get())->GetCoordinates(at);
    return at;
  }
  static int ResultDimension(const QARISpecObject_var& point) {
    const auto* body = dynamic_cast<const QARBody*>(QARSpecObject::From(point.get())->GetObject("Body"));
    const auto domains = body ? body->GetDomains() : decltype(body->GetDomains()){};
    return domains.size() == 1 ? domains.front()->GetDimension() : -1;
  }

  QARTestBoxPart box{};
  QARSpecObject* cylinder = nullptr;
  QARIZVNUseFactory_var factory;
};

TEST_F(PointsOnCurveTest, TheExtremumOfAnEdgeIsItsFurthestPointOrTheWholeEdgeWhenFlatAcrossTheDirection) {
  const double s5 = std::sqrt(5.0);
  const QARISpecObject_var circle = EdgeOf(cylinder, "TopCircle");
  const QARISpecObject_var slanted = factory->CreateExtremum(circle, Direction(1, 2, 3), 0);
  ASSERT_TRUE(slanted);
  EXPECT_TRUE(QARSpecObject::From(slanted.get())->IsSubTypeOf("GSMPoint"));
  EXPECT_LT(At(slanted).DistanceTo(QARMathPoint(200 + 10 / s5, 20 / s5, 20)), 1e-6);
  EXPECT_EQ(ResultDimension(slanted), 0);
  // Along the cylinder's axis every point of the circle is as high.
  const QARISpecObject_var flat = factory->CreateExtremum(circle, Direction(0, 0, 1), 0);
  ASSERT_TRUE(flat);
  EXPECT_EQ(ResultDimension(flat), 1);
  EXPECT_FALSE(factory->CreateExtremum(nullptr, Direction(1, 2, 3), 0));
}

TEST_F(PointsOnCurveTest, APointOnACurveLiesAtItsRatioOfTheLengthFromItsReferenceEitherWayRound) {
  const QARISpecObject_var circle = EdgeOf(cylinder, "TopCircle");
  const QARISpecObject_var reference = factory->CreateExtremum(circle, Direction(1, 0, 0), 0);
  ASSERT_LT(At(reference).DistanceTo(QARMathPoint(210, 0, 20)), 1e-6);
  const QARIQvoParm_var half = QARIQvoParm_var::Adopt(QARCreateParameter("ratio", QARParmReal, 0.5));
  const QARIQvoParm_var quarter = QARIQvoParm_var::Adopt(QARCreateParameter("ratio", QARParmReal, 0.25));
  EXPECT_LT(At(factory->CreatePointOnCurve(circle, reference, half, 1)).DistanceTo(QARMathPoint(190, 0, 20)), 1e-6);
  const QARMathPoint forward = At(factory->CreatePointOnCurve(circle, reference, quarter, 1));
  const QARMathPoint backward = At(factory->CreatePointOnCurve(circle, reference, quarter, -1));
  EXPECT_NEAR(forward.GetX(), 200, 1e-6);
  EXPECT_NEAR(std::fabs(forward.GetY()), 10, 1e-6);
  EXPECT_NEAR(backward.GetY(), -forward.GetY(), 1e-6);
  const QARISpecObject_var made = factory->CreatePointOnCurve(circle, reference, quarter, 1);
  EXPECT_TRUE(QARSpecObject::From(made.get())->IsSubTypeOf("GSMPointOnCurve"));
  EXPECT_EQ(QARSpecObject::From(made.get())->GetInteger("Type"), 0);
  EXPECT_FALSE(factory->CreatePointOnCurve(circle, nullptr, quarter, 1));
}

TEST_F(PointsOnCurveTest, AnEdgeIsClosedWhenItOrItsChainHasNoEnd) {
  struct Case {
    const char* name;
    QARISpecObject_var edge;
    int closed;
  };
  const Case cases[] = {
      {"a circle", EdgeOf(cylinder, "TopCircle"), 1},
      {"a line", EdgeOf(box.pad, "Top/Front"), 0},
      {"the four top edges", ChainOf(box.pad, {"Top/Front", "Top/Right", "Top/Back", "Top/Left"}), 1},
      {"two top edges", ChainOf(box.pad, {"Top/Front", "Top/Left"}), 0},
      {"nothing", nullptr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsClosedEdge(c.edge, nullptr, nullptr), c.closed) << c.name;
}

TEST_F(PointsOnCurveTest, APointIsRefusedOnAChainWithOneEndOrMadeByAnOlderModeler) {
  const QARISpecObject_var older = ChainOf(box.pad, {"Top/Front", "Top/Left"});
  QARSetBRepVersion(older.get(), QARGetModelerBRepVersion() - 1.0);
  struct Case {
    const char* name;
    QARISpecObject_var edge;
    QARMfPointOnEdgeServices::PointRefusal refusal;
  };
  const Case cases[] = {
      {"one edge", EdgeOf(box.pad, "Top/Front"), QARMfPointOnEdgeServices::NoRefusal},
      {"a current chain", ChainOf(box.pad, {"Top/Front", "Top/Left"}), QARMfPointOnEdgeServices::NoRefusal},
      {"an older chain", older, QARMfPointOnEdgeServices::OlderModeler},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QARMfPointOnEdgeServices::GetPointRefusal(c.edge), c.refusal) << c.name;
    const QARISpecObject_var point =
        QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(box.pad), c.edge, 1.0);
    EXPECT_EQ(point != nullptr, c.refusal == QARMfPointOnEdgeServices::NoRefusal) << c.name;
  }
}

TEST_F(PointsOnCurveTest, TheFactoryOfToolsNamesANewGeometricalSetAfterThePartsSets) {
  const QARIMechanicalRootFactory_var tools(box.part);
  ASSERT_TRUE(tools);
  const QARISpecObject_var first = tools->CreateGeometricalSet("", QARISpecObject_var(box.part), -1);
  const QARISpecObject_var named = tools->CreateGeometricalSet("Construction", QARISpecObject_var(box.part), -1);
  const QARISpecObject_var second = tools->CreateGeometricalSet("", QARISpecObject_var(box.part), 1);
  ASSERT_TRUE(first && named && second);
  EXPECT_EQ(first->GetName().str(), "Geometrical Set.1");
  EXPECT_EQ(named->GetName().str(), "Construction");
  EXPECT_EQ(second->GetName().str(), "Geometrical Set.3");
  EXPECT_EQ(box.part->GetChildPosition(QARSpecObject::From(second.get())), 1);
  EXPECT_EQ(QARSpecObject::From(first.get())->GetFatherObject(), box.part);
  EXPECT_FALSE(tools->CreateGeometricalSet("", nullptr, -1));
}

}  // namespace

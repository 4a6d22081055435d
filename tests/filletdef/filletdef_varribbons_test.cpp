// The fillet's ribbons as the variable fillet command reads them, and the points a vertex picked at
// an end of one cell of a ribbon edge of several cells makes: on the ribbon edge, at the ratio of
// the whole chain that the cell's end gives. Both panels give the same journal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SeamedBoxVarFilletTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletRibbonsTest : public SeamedBoxVarFilletTest {
 protected:
  QAREdge* Cell(const char* label) const {
    return static_cast<QAREdge*>(dynamic_cast<QARBody*>(seamed->GetObject("Body"))->FindCell(label));
  }
  // The variable fillet launcher on the chain of the seamed top's front edge, its points field
  // clicked, the points it brought taken away.
  QARScriptedUser OpenOnFrontChain(bool widget) {
    Renew();
    StartVarFillet(widget);
    QARScriptedUser user(box.part);
    user.PickEdgeChain({"Top/Front/Left", "Top/Front/Right"}, "Seamed.1");
    EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
    // The chain brought a point at each of its two ends.
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    ClickPointsField(user, widget);
    TakeAwayTheBroughtPoints();
    return user;
  }
  void PickVertex(QARVertex* vertex) const {
    auto* body = dynamic_cast<QARBody*>(seamed->GetObject("Body"));
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(seamed));
    path->AddChildElement(QARBRepDecode(seamed, vertex, body));
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // The session's journal replayed on a new part of the same solids: the replayed fillet holds one
  // point, on its chain at ratio.
  void ExpectTheReplayPlacesOnePointAt(double ratio) const {
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    const QARTestBoxPart fresh = QARBuildBoxPart();
    QARSceneBuilder::AddSeamedBox("Seamed.1", fresh.body, 100.0, 50.0, 20.0);
    QARMacroScript::Renaming renamed;
    ASSERT_EQ(script.Replay(fresh.part, &renamed), "");
    ASSERT_FALSE(renamed.empty());
    const QARIEdgeFillet_var replayed(fresh.part->FindByName(renamed.back().second.c_str()));
    ASSERT_TRUE(replayed);
    const QARListValQARISpecObject_var points = replayed->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    QARSpecObject* point = QARSpecObject::From(points[1].get());
    const QARISpecObject_var chain(point->GetObject("Edge"));
    ASSERT_TRUE(chain);
    EXPECT_NEAR(
        QARIQvoParm_var(point->GetObject("Distance"))->GetRealValue() / QARMfPointOnEdgeServices::GetChainLength(chain),
        ratio, 1e-9);
  }
  static QARListValQARISpecObject_var Ribbons() {
    QARListValQARISpecObject_var ribbons;
    const QARISpecAttrAccess_var access(Fillet().get());
    const QARSpecAttrKey key = QARKeySetVelmor::GetKeyFilletRibbonList();
    for (int i = 1; i <= access->GetListSize(key); ++i) ribbons.Append(access->GetSpecObjectFromList(key, i));
    return ribbons;
  }
};

// A vertex of the chain picked, in either panel, makes a point on the fillet's chain (not on the
// picked vertex's own cell) at the ratio of the whole chain where the vertex lies: its start or end,
// or the seam between the two cells whichever cell the vertex is found on.
TEST_F(VarFilletRibbonsTest, AVertexOfAChainOfCellsMakesAPointAtTheRatioOfTheWholeChain) {
  struct Case {
    const char* name;
    const char* cell;
    bool end;
  };
  for (const Case& c : {Case{"seam", "Top/Front/Left", true}, Case{"seam", "Top/Front/Right", false},
                        Case{"far end", "Top/Front/Right", true}, Case{"near end", "Top/Front/Left", false}}) {
    Lines journals[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + " of " + c.cell + (widget ? ", widget" : ", classic"));
      QARScriptedUser user = OpenOnFrontChain(widget);
      QAREdge* cell = Cell(c.cell);
      QARVertex* vertex = c.end ? cell->GetEndVertex() : cell->GetStartVertex();
      PickVertex(vertex);
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
      ASSERT_EQ(points.Size(), 1);
      QARSpecObject* point = QARSpecObject::From(points[1].get());
      ASSERT_TRUE(point->IsSubTypeOf("PointOnEdge"));
      const QARISpecObject_var chain = Fillet()->GetEdges()[1];
      EXPECT_EQ(point->GetObject("Edge"), chain->GetImpl());
      const double length = QARMfPointOnEdgeServices::GetChainLength(chain);
      const double wanted = QARMfPointOnEdgeServices::ProjectOnChain(chain, vertex->GetPoint()) / length;
      const double ratio = QARIQvoParm_var(point->GetObject("Distance"))->GetRealValue() / length;
      EXPECT_NEAR(ratio, wanted, 1e-9);
      if (std::string(c.name) == "seam") {
        EXPECT_NEAR(ratio, 0.5, 1e-9);
      }
      QARMathPoint at;
      ASSERT_EQ(QARIMfPointOnEdge_var(points[1].get())->Evaluate(at), S_OK);
      EXPECT_LT(at.DistanceTo(vertex->GetPoint()), 1e-6);
      journals[widget ? 1 : 0] = Journal();
      user.OK();
      ExpectTheReplayPlacesOnePointAt(ratio);
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

// The fillet keeps one ribbon per object, variable while the radius is: each holds the points along
// its edge; a point picked again leaves its ribbon.
TEST_F(VarFilletRibbonsTest, TheRibbonsFollowTheObjectsAndPointsOfTheFillet) {
  StartVarFillet(false);
  QARScriptedUser user(box.part);
  Pick("Top/Front");
  Pick("Top/Back");
  ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
  ClickPointsField(user, false);
  ASSERT_EQ(Ribbons().Size(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(QARIPrtVarEdgeRibbon_var(Ribbons()[i].get()));
    EXPECT_EQ(QARIPrtEdgeRibbon_var(Ribbons()[i].get())->GetEdges()[1].get(), Fillet()->GetEdges()[i]->GetImpl());
  }
  const int before = Fillet()->GetVariationPoints().Size();
  QARPickInView(box.pad, "Top/Back");
  const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
  ASSERT_EQ(points.Size(), before + 1);
  const QARListValQARBaseUnknown_var onBack = QARIPrtVarEdgeRibbon_var(Ribbons()[2].get())->GetPoints();
  ASSERT_GE(onBack.Size(), 1);
  EXPECT_EQ(onBack[onBack.Size()].get(), points[points.Size()]->GetImpl());
  EXPECT_TRUE(QARIPrtVariableEdgeFilletRibbon_var(Ribbons()[2].get()));
  int held = 0;
  for (int i = 1; i <= 2; ++i) held += QARIPrtVarEdgeRibbon_var(Ribbons()[i].get())->GetPoints().Size();
  EXPECT_EQ(held, points.Size());
  // Picked again, the point leaves its ribbon.
  QARPickInView(box.pad, "Top/Back");
  EXPECT_EQ(QARIPrtVarEdgeRibbon_var(Ribbons()[2].get())->GetPoints().Size(), onBack.Size() - 1);
}

// A closed edge of a fillet that keeps no ribbons (as one made before its ribbons were kept): the
// ribbon look-up fails, so the edge's plain points stay as they are, but the point picked is made
// at its ratio and imposed, in either panel, with no refusal.
TEST_F(VarFilletRibbonsTest, APointOnAClosedEdgeWithoutRibbonIsImposedAllTheSame) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    StartVarFillet(widget);
    QARScriptedUser user(box.part);
    QARPickInView(cylinder, "TopCircle");
    ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
    ClickPointsField(user, widget);
    QARSpecObject::From(Fillet().get())->EraseAttribute(QARKeySetVelmor::GetKeyFilletRibbonList().CastToCharPtr());
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(cylinder, "TopCircle"));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection({210, 0, 20}));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp57"});
    const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    EXPECT_TRUE(QARSpecObject::From(points[1].get())->IsSubTypeOf("GSMPointOnCurve"));
  }
}

}  // namespace

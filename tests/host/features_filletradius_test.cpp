// The radius an edge fillet imposes on one of its edges or at a point of its edges, with the
// refusals of a modeler that cannot impose it there, and a formula moved to another parameter
// given back by the part's roll-back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Asks a variable radius fillet on a box to take a radius on an edge or at a point, and reads back
// what it took. SetUp leaves the fillet with one edge, Top/Front, and no variation point. A case
// then calls the library inside Refusal, which turns a raised error into its key, and uses Values
// to see which points exist afterwards, so both the answer and the state left behind are checked.
// The last case leaves the fillet alone and moves a formula between parameters under the undo log.
class FilletRadiusTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(0);
    front = Featurized("Top/Front");
    QARListValQARISpecObject_var edges;
    edges.Append(front);
    Edge()->SetEdges(edges);
  }
  // The fixture's members live until its destructor, which runs after TearDown, so both handles
  // must let go of their objects here, before the base class tears down.
  void TearDown() override {
    fillet = nullptr;
    front = nullptr;
    QARSessionTest::TearDown();
  }
  // Looks the label up in the pad's Body as it stands at the call, then featurizes the access
  // decoded from that cell. The label must name a cell of that body; the edge does not join the
  // fillet until a case adds it.
  QARISpecObject_var Featurized(const char* label) const {
    auto* body = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
    const QARIBRepAccess_var access = QARBRepDecode(box.part, body->FindCell(label), body);
    return QARIFeaturize_var(access.get())->Featurize(MfTemporaryBody);
  }
  QARIEdgeFillet_var Edge() const { return QARIEdgeFillet_var(fillet.get()); }
  // The key of the fillet input error work raises, or "" when it raises none.
  static std::string Refusal(const std::function<void()>& work) {
    QARError* error = QARXHContext::Catch(work);
    if (!error) return "";
    // An error of another class becomes "other", which no case expects, so it cannot pass for a
    // refusal. The key is copied before Flush, and the error is not touched after it.
    const std::string key = error->IsAKindOf("QARPrtFilletInputError") ? error->GetKey().str() : "other";
    error->Flush();
    return key;
  }
  std::vector<double> Values() const {
    std::vector<double> values;
    // Variation points and their parameters are numbered from 1.
    for (int i = 1; i <= Edge()->GetVariationPoints().Size(); ++i)
      values.push_back(Edge()->GetPointValueParameter(i)->GetRealValue());
    return values;
  }

  QARTestBoxPart box{};
  QARISpecObject_var fillet;
  QARISpecObject_var front;
};

TEST_F(FilletRadiusTest, AnEdgeTakesTheValueAtItsFreeVerticesAndIsRefusedWhereAVertexHoldsAnother) {
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, front, 4.0); }), "");
  // Both ends of Top/Front were free, so one request makes two points.
  EXPECT_EQ(Values(), (std::vector<double>{4.0, 4.0}));
  // Top/Left meets Top/Front at a point of the same value: only its far end takes one.
  QARListValQARISpecObject_var more;
  const QARISpecObject_var left = Featurized("Top/Left");
  const QARISpecObject_var right = Featurized("Top/Right");
  more.Append(left);
  more.Append(right);
  Edge()->AddEdges(more);
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, left, 4.0); }), "");
  // The two points of Top/Front plus one at the far end of Top/Left make three.
  EXPECT_EQ(Values().size(), 3u);
  // Top/Right meets it where the value is 4: another value is refused, nothing imposed.
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, right, 6.0); }), "PrtFilletInp5");
  // The far end of Top/Right was free, yet it got no 6.0: a conflict at one end must stop the
  // request before either end is changed.
  EXPECT_EQ(Values().size(), 3u);
}

TEST_F(FilletRadiusTest, AVertexFeatureAtAnEndHoldsThatEndAsAPointOnTheEdgeDoes) {
  Edge()->AddVariationPoint(Featurized("Top/Front/Left"), 4.0);
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, front, 6.0); }), "PrtFilletInp5");
  // Only the vertex's own point is there; the free right end was not given 6.0.
  EXPECT_EQ(Values().size(), 1u);
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, front, 4.0); }), "");
  EXPECT_EQ(Values(), (std::vector<double>{4.0, 4.0}));
}

TEST_F(FilletRadiusTest, AnEdgeTheModelerPlacesNoPointOnIsRefused) {
  auto* body = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
  QARListPtrQARCell cells;
  for (const char* label : {"Top/Front", "Top/Left"}) cells.Append(body->FindCell(label));
  const QARISpecObject_var chain = QARFeaturizeEdgeChain(QARISpecObject_var(box.pad), cells);
  // The chain contains Top/Front, an edge of the fillet, so the refusal is checked on a chain
  // whose version is below the modeler's, not on an unrelated edge.
  QARSetBRepVersion(chain.get(), QARGetModelerBRepVersion() - 1.0);
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, chain, 4.0); }), "PrtFilletInp5");
  EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtEdgeVertices(fillet, QARISpecObject_var(box.pad), 4.0); }),
            "PrtFilletInp5");
  EXPECT_TRUE(Values().empty());
}

TEST_F(FilletRadiusTest, APointTakesTheValueOnlyOnTheFilletsEdges) {
  struct Case {
    const char* name;
    QARISpecObject_var point;
    const char* refusal;
  };
  const QARISpecObject_var back = Featurized("Top/Back");
  // These points carry coordinates only and name no edge: the first lies on Top/Front, the second
  // 50 away in y, on Top/Back.
  QARSpecObject* over = QARCreateShapeDesignPoint("Point.1", 50.0, 0.0, 20.0);
  QARSpecObject* off = QARCreateShapeDesignPoint("Point.2", 50.0, 50.0, 20.0);
  const Case cases[] = {
      {"a point on the fillet's edge", QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, front, 30.0), ""},
      {"a point on another edge", QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, back, 30.0), "PrtFilletInp9"},
      {"a point over the fillet's edge", QARISpecObject_var(over), ""},
      {"a point over another edge", QARISpecObject_var(off), "PrtFilletInp9"},
  };
  // The handles in cases keep the points alive through the loop, so the references from creation
  // can go now.
  over->Release();
  off->Release();
  size_t imposed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refusal([&] { QARImposeFilletRadiusAtPoint(fillet, c.point, 5.0); }), c.refusal);
    // The cases share one fillet, so accepted points add up: the expected sizes are 1, 1, 2, 2.
    imposed += *c.refusal == '\0' ? 1 : 0;
    EXPECT_EQ(Values().size(), imposed);
  }
}

TEST_F(FilletRadiusTest, AFormulaMovedToAnotherParameterGoesBackWithTheRollBack) {
  const QARIQvoParm_var length(box.pad->GetObject("Length"));
  QARIQvoParm_var input = QARIQvoParm_var::Adopt(QARCreateParameter("Input", QARParmLength, 7.0));
  QARListValQARIQvoParm_var inputs;
  inputs.Append(input);
  const QARIQvoRelation_var relation =
      QARCreateRelation(length.get(), inputs, [](const std::vector<double>& v) { return v[0]; });
  // Taken after the relation is made and before the new parameter and the move, so the roll-back
  // undoes the move but keeps the relation.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  const QARIQvoParm_var free = QARIQvoParmFactory_var(box.part)->CreateLength(strRadius, 0.0);
  ASSERT_EQ(relation->MoveTo(free.get()), S_OK);
  EXPECT_EQ(length->IsReadOnly(), QARQvo::False);
  EXPECT_DOUBLE_EQ(free->GetRealValue(), 7.0);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(length->IsReadOnly(), QARQvo::True);
  EXPECT_EQ(free->IsReadOnly(), QARQvo::False);
  // A new input shows which parameter the relation drives: length follows to 9, while free keeps
  // the 7 it received from the move.
  input->Valuate(9.0);
  relation->Evaluate();
  EXPECT_DOUBLE_EQ(length->GetRealValue(), 9.0);
  EXPECT_DOUBLE_EQ(free->GetRealValue(), 7.0);
}

}  // namespace

// The ends of a variable draft's neutral curve when the draft already holds a point that the
// modeler made in a form it cannot read or add to: a point on an older chain of edges, on a chain
// with a single end, or on an edge that no longer designates an edge cell. The user picks the
// neutral face and sees which ends get a point with its handle; the modeler's complaints about
// those old points never reach the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftParmActivator.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/brep.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "testkit/QARTestParts.h"

namespace {

// What the modeler left of the edge under the point the draft holds.
enum class Left {
  Current,        // a chain the current modeler made
  Older,          // a chain an older modeler made
  SingleEnd,      // a chain grown into a loop with one tail: a single end
  NoEdgeCell,     // an edge that designates a vertex only
  NoEdgeCellOld,  // the same, the point made by an older modeler
};

struct HeldPoint {
  const char* name;
  std::vector<const char*> cells;  // the chain the point is made on
  Left left;
  std::vector<int> endsGettingAPoint;  // 0 the neutral curve's first end, 1 its second
  bool newPointsShareTheHeldEdge;
};

class VariableHandlesWalk : public DraftScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  QARBody* Box() const { return dynamic_cast<QARBody*>(box.pad->GetObject("Body")); }
  QARListPtrQARCell Cells(const std::vector<const char*>& labels) const {
    QARListPtrQARCell cells;
    for (const char* label : labels) cells.Append(Box()->FindCell(label));
    return cells;
  }
  // The ends of the neutral curve of the front face about the bottom face, in the order the
  // host's topology gives them.
  std::vector<QARMathPoint> Ends() const {
    std::vector<QARMathPoint> ends;
    QARPrtHybridTopoServices::GetEdgesLimits(Cells({"Bottom/Front"}), 0, 0, ends);
    return ends;
  }
  // A point 30 mm along a chain of the box's edges, held by the draft with a 7 degree angle, the
  // chain then left by the modeler as the case says.
  QARISpecObject_var Hold(const QARIPrtDraft_var& draft, const HeldPoint& c) const {
    const QARISpecObject_var edge = QARFeaturizeEdgeChain(QARISpecObject_var(box.pad), Cells(c.cells));
    const QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(draft), edge, 30.0);
    if (!point) return point;
    draft->AddVariablePoint(point, 7.0);
    QARSpecObject* spec = QARSpecObject::From(edge.get());
    auto cellsOf = [&](const std::vector<const char*>& labels) {
      QARSpecObjectList list;
      for (const char* label : labels) list.push_back(QARBaseUnknown_var(Box()->FindCell(label)));
      return list;
    };
    switch (c.left) {
      case Left::Current:
        break;
      case Left::Older:
        QARSetBRepVersion(edge.get(), QARGetModelerBRepVersion() - 1.0);
        break;
      case Left::SingleEnd:
        spec->SetAttribute("Cells",
                           cellsOf({"Bottom/Front", "Bottom/Right", "Bottom/Back", "Bottom/Left", "Front/Left"}));
        break;
      case Left::NoEdgeCellOld:
        QARSetBRepVersion(point.get(), QARGetModelerBRepVersion() - 1.0);
        [[fallthrough]];
      case Left::NoEdgeCell:
        spec->SetAttribute("Cells", cellsOf({"Top/Back/Right"}));
        break;
    }
    return point;
  }
  // The draft holds the point it held and one point with its handle at each end the case lists.
  void CheckEnds(const HeldPoint& c, const std::vector<QARMathPoint>& ends, const QARPrtDraftModifyCom& command,
                 const QARISpecObject_var& held, const QARSpecObject* heldEdge, size_t shown);
};

TEST_F(VariableHandlesWalk, TheEndsOfTheNeutralCurveGetPointsAsTheEdgeUnderThemAllows) {
  const std::vector<QARMathPoint> ends = Ends();
  ASSERT_EQ(ends.size(), 2u);
  const HeldPoint cases[] = {
      {"a current chain lends its edge", {"Bottom/Right", "Bottom/Front"}, Left::Current, {0, 1}, true},
      {"an older chain through the end edge", {"Bottom/Front", "Bottom/Right"}, Left::Older, {}, false},
      {"an older chain whose second cell is the end edge", {"Bottom/Right", "Bottom/Front"}, Left::Older, {}, false},
      {"a chain of a single end", {"Bottom/Front", "Bottom/Right"}, Left::SingleEnd, {0}, false},
      {"an edge without edge cell", {"Bottom/Right"}, Left::NoEdgeCell, {0, 1}, false},
      {"an older point on an edge without edge cell", {"Bottom/Right"}, Left::NoEdgeCellOld, {1}, false},
  };
  for (const HeldPoint& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t shown = QARShownMessages().size();
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
    ASSERT_TRUE(creation);
    QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
    user->PickCell("face", "Front");
    QARIPrtDraft_var draft = Draft();
    const QARISpecObject_var held = Hold(draft, c);
    ASSERT_TRUE(held);
    const QARSpecObject* heldEdge = QARSpecObject::From(QARSpecObject::From(held.get())->GetObject("Edge"));

    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    CheckEnds(c, ends, *command, held, heldEdge, shown);
    user->Cancel();
  }
}

void VariableHandlesWalk::CheckEnds(const HeldPoint& c, const std::vector<QARMathPoint>& ends,
                                    const QARPrtDraftModifyCom& command, const QARISpecObject_var& held,
                                    const QARSpecObject* heldEdge, size_t shown) {
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(QARShownMessages().size(), shown) << (QARShownMessages().empty() ? "" : QARShownMessages().back());
  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  ASSERT_EQ(static_cast<size_t>(points.Size()), 1 + c.endsGettingAPoint.size());
  EXPECT_EQ(points[1].get(), held.get());
  ASSERT_EQ(command.GetPointHandles().size(), c.endsGettingAPoint.size());
  for (size_t i = 0; i < c.endsGettingAPoint.size(); ++i) {
    const QARMathPoint& end = ends[static_cast<size_t>(c.endsGettingAPoint[i])];
    QARPrtDraftParmActivator* handle = command.GetPointHandles()[i];
    EXPECT_LT(handle->GetPosition().DistanceTo(end), 1e-9) << "end " << c.endsGettingAPoint[i];
    EXPECT_EQ(handle->GetVisibility(), 1);
    EXPECT_EQ(handle->GetPoint().get(), points[static_cast<int>(i) + 2].get());
    EXPECT_NEAR(handle->GetParm()->GetRealValue(), 5.0, 1e-9) << "the panel's angle";
    QARMathPoint at;
    ASSERT_EQ(QARIMfPointOnEdge_var(points[static_cast<int>(i) + 2])->Evaluate(at), S_OK);
    EXPECT_LT(at.DistanceTo(end), 1e-9);
    const bool shares =
        QARSpecObject::From(QARSpecObject::From(points[static_cast<int>(i) + 2].get())->GetObject("Edge")) == heldEdge;
    EXPECT_EQ(shares, c.newPointsShareTheHeldEdge);
  }
}

}  // namespace

namespace {

// A pick on an edge that a chain of the draft's points runs through puts the new point on that
// chain, where the pointer met the edge.
TEST_F(VariableHandlesWalk, APickedEdgeOfAChainThatCarriesAPointTakesItsPointOnThatChain) {
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
  ASSERT_TRUE(creation);
  user->PickCell("face", "Front");
  QARIPrtDraft_var draft = Draft();
  const QARISpecObject_var held =
      Hold(draft, {"a current chain", {"Bottom/Right", "Bottom/Front"}, Left::Current, {}, false});
  ASSERT_TRUE(held);
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  const int before = draft->GetVariablePoints().Size();

  user->Select("PointFrame/Editor", "0");
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Bottom/Front"));
  auto met =
      QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(QARMathPoint(30.0, 0.2, -0.1)));
  path->AddChildElement(met.get());
  QARCommandSelector::Get().OfferPick(path.get());

  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  ASSERT_EQ(points.Size(), before + 1);
  const QARIMfPointOnEdge_var picked(points[points.Size()]);
  ASSERT_TRUE(picked);
  QARMathPoint at;
  ASSERT_EQ(picked->Evaluate(at), S_OK);
  EXPECT_LT(at.DistanceTo(QARMathPoint(30.0, 0.0, 0.0)), 1e-6);
  EXPECT_EQ(picked->GetSupport().get(), QARIMfPointOnEdge_var(held)->GetSupport().get());
  EXPECT_LT(creation->GetDefinitionCommand()->GetPointHandles().back()->GetPosition().DistanceTo(at), 1e-6);
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// The command follows the angle of side 1 while it edits a constant draft, and stops following it
// when it lets the draft go, also when the user made the draft variable meanwhile: a later change
// of the angle no longer reaches it.
TEST_F(VariableHandlesWalk, LettingTheDraftGoEndsTheFollowingOfItsAngle) {
  MakeFrontDraft();
  user->Start("QARPrtDraftVariableCreateCom");
  user->PickCell("face", "Back");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  ASSERT_EQ(Drafts().size(), 2u);
  struct Case {
    const char* name;
    size_t draft;
    bool widget;
    bool madeVariable;
    int followed;  // while edited
  };
  for (const Case& c :
       {Case{"Draft.1", 0, false, false, 1}, Case{"Draft.1", 0, true, false, 1}, Case{"Draft.1", 0, false, true, 1},
        Case{"Draft.2", 1, false, false, 0}, Case{"Draft.2", 1, true, false, 0}}) {
    SCOPED_TRACE(std::string(c.name) + (c.widget ? " in the widget panel" : " in the classic panel") +
                 (c.madeVariable ? ", made variable" : ""));
    QARSetVidDisplayRequired(c.widget);
    QARIDraft_var draft(Drafts()[c.draft]);
    QARIParmEvents_var events(draft->GetAngleParameter(1));
    ASSERT_TRUE(events);
    const int followers = events->GetDispatcher()->GetCallbackCount();
    user->Edit(c.name);
    EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(), followers + c.followed);
    if (c.madeVariable) {
      user->Click("DraftVariableButton");
      EXPECT_EQ(QARIPrtDraft_var(draft)->GetAngleMode(), 1);
    }
    user->Cancel();
    EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(), followers);
    draft->GetAngleParameter(1)->Valuate(8.0);
    EXPECT_TRUE(QARShownMessages().empty());
  }
}

}  // namespace

namespace {

// A draft may hold a vertex itself as a point, as an older session left it. Picking that vertex
// again in the points field makes the point the current one, and the handles marked are those of
// the points on edges only: the vertex's handle stays unmarked, as the other handles do.
TEST_F(VariableHandlesWalk, OnlyTheHandlesOfPointsOnEdgesAreMarked) {
  user->Start("QARPrtDraftVariableCreateCom");
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->OK();
  QARIPrtDraft_var draft = Draft();
  QARCell* corner = Box()->FindCell("Bottom/Front/Left");
  QARListValQARISpecObject_var atCorner;
  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  for (int i = 1; i <= points.Size(); ++i)
    if (QARMathPoint at;
        QARIMfPointOnEdge_var(points[i])->Evaluate(at) == S_OK && at.DistanceTo(corner->GetPoint()) < 1e-9)
      atCorner.Append(points[i]);
  ASSERT_EQ(atCorner.Size(), 1);
  draft->RemoveVariablePoints(atCorner);
  const QARIFeaturize_var featurize(QARBRepDecode(box.part, corner, Box()).get());
  ASSERT_TRUE(featurize);
  const QARISpecObject_var vertex = featurize->Featurize(MfNoDuplicateFeature);
  ASSERT_TRUE(vertex);
  draft->AddVariablePoint(vertex, 5.0);

  user->Edit("Draft.1");
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(command);
  ASSERT_EQ(command->GetPointHandles().size(), 2u);
  user->Select("PointFrame/Editor", "0");
  user->PickCell("vertex", "Bottom/Front/Left");
  EXPECT_EQ(draft->GetVariablePoints().Size(), 2) << "the vertex is held already";
  for (QARPrtDraftParmActivator* handle : command->GetPointHandles()) {
    EXPECT_EQ(handle->IsPrehighlighted(), 0);
    EXPECT_EQ(handle->GetVisibility(), 1);
  }
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

}  // namespace

namespace {

// A fitted draft on both sides keeps one angle for its two sides: the angle typed for side 1 shows
// as side 2's in the classic panel. Independent sides keep their own angles.
TEST_F(VariableHandlesWalk, AFittedDraftOnBothSidesShowsSideOnesAngleAsSideTwos) {
  struct Case {
    std::vector<const char*> types;
    int mode;
    double secondAngle;
  };
  for (const Case& c : {Case{{"BoutonUpStandard"}, 3, 7.0}, Case{{"BoutonUpStandard", "BoutonDownStandard"}, 2, 5.0}}) {
    SCOPED_TRACE(c.mode);
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftBothSidesCreateCom"));
    ASSERT_TRUE(creation);
    for (const char* type : c.types) user->Check(type, true);
    ASSERT_EQ(Draft()->GetBothSidesMode(), c.mode);
    auto* panel = dynamic_cast<QARPrtDraftBothSidesPanel*>(creation->GetDefinitionCommand()->GiveMyPanel());
    ASSERT_TRUE(panel);
    user->Type("Angle", "7");
    EXPECT_NEAR(panel->GetAngleValue(1), 7.0, 1e-9);
    EXPECT_NEAR(panel->GetAngleValue(2), c.secondAngle, 1e-9);
    user->Cancel();
  }
}

}  // namespace

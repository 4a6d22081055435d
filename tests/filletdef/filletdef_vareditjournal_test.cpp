// What the edit of a variable fillet takes off at its start, in the journal and in either panel
// generation: the inputs that no longer resolve leave the fillet journaled, so that the edit's
// macro replayed on a part changed the same way ends with the same fillet. A limiting point on an
// edge the part rebuilt waits for the "ChangeShape" answer: Yes moves it with its kind onto the new
// edge, No leaves the fillet as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "EditStartJournal.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// A limiting point 3 mm along edge, kept by fillet.
QARISpecObject_var LimitingPointOn(QARSpecObject* fillet, const QARISpecObject_var& edge) {
  QARSpecObject* onEdge = QARAddTestFeature(fillet, "PointOnEdge", "PointOnEdge.1");
  onEdge->SetAttribute("Edge", QARBaseUnknown_var(edge.get()));
  onEdge->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 3.0)));
  return QARAddFilletLimitingElement(QARISpecObject_var(fillet), QARISpecObject_var(onEdge));
}

enum class Lost { EdgeWithPointAndKeepEdge, VertexPoint, LimitingFace, LimitingPoint };

// A variable fillet of radius 2 on the pad's Top/Front and on what the case loses of the box
// "Gone", which is then rebuilt without its cells: built the same on the test's part and on the
// part its edit's journal is replayed on.
QARSpecObject* FilletThatLost(const QARTestBoxPart& part, Lost lost) {
  QARSpecObject* gone = QARSceneBuilder::AddSeamedBox("Gone", part.body, 40.0, 20.0, 10.0);
  const QARISpecObject_var front = FeatureOf(part.pad, "Top/Front");
  QARSpecObject* fillet = lost == Lost::EdgeWithPointAndKeepEdge
                              ? VariableFilletOn(part, {front, FeatureOf(gone, "Top/Front/Left")}, 2.0)
                              : VariableFilletOn(part, {front}, 2.0);
  const QARISpecObject_var made(fillet);
  QARIEdgeFillet_var edge(fillet);
  if (lost == Lost::EdgeWithPointAndKeepEdge) {
    edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(made, edge->GetEdges()[2], 4.0), 3.0);
    QARListValQARISpecObject_var kept;
    kept.Append(FeatureOf(gone, "Top/Back/Left"));
    QARIPrtEdgeFillet_var(fillet)->AddKeepEdges(kept);
  }
  if (lost == Lost::VertexPoint) edge->AddVariationPoint(FeatureOf(gone, "Bottom/Front/Left"), 2.5);
  if (lost == Lost::LimitingFace) QARAddFilletLimitingElement(made, FeatureOf(gone, "TopLeft"));
  if (lost == Lost::LimitingPoint) LimitingPointOn(fillet, FeatureOf(gone, "Top/Front/Left"));
  TakeTheCellsAway(gone);
  return fillet;
}

// What the fillet holds, in one line.
std::string EdgesLimitsAndPoints(QARSpecObject* fillet) {
  QARIEdgeFillet_var edge(fillet);
  return std::to_string(edge->GetEdges().Size()) + " edges, keep " +
         std::to_string(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges().Size()) + ", limits " +
         std::to_string(QARIFillet_var(fillet)->GetLimitingElements().Size()) + ", points " +
         std::to_string(edge->GetVariationPoints().Size());
}

using VarFilletEditJournalTest = EditStartJournalTest<EdgeFilletCommandTest<QARPrtModifyVarFilletCommand>>;

TEST_F(VarFilletEditJournalTest, WhatTheEditsStartTakesOffIsJournaledAndTheReplayOnTheChangedPartTakesItOffToo) {
  struct Case {
    const char* name;
    Lost lost;
    const char* before;
    const char* after;
    Lines methods;  // the journal of the edit's start, by method
  };
  const Case cases[] = {
      {"edge with a point, edge to keep",
       Lost::EdgeWithPointAndKeepEdge,
       "2 edges, keep 1, limits 0, points 1",
       "1 edges, keep 0, limits 0, points 0",
       {"WithdrawEdgeToFillet", "WithdrawImposedVertex", "WithdrawEdgeToKeep"}},
      {"vertex point",
       Lost::VertexPoint,
       "1 edges, keep 0, limits 0, points 1",
       "1 edges, keep 0, limits 0, points 0",
       {"WithdrawImposedVertex"}},
      {"limiting face",
       Lost::LimitingFace,
       "1 edges, keep 0, limits 1, points 0",
       "1 edges, keep 0, limits 0, points 0",
       {"WithdrawLimitingElement"}},
      {"limiting point",
       Lost::LimitingPoint,
       "1 edges, keep 0, limits 1, points 0",
       "1 edges, keep 0, limits 0, points 0",
       {"WithdrawLimitingElement"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSameJournalFromBothPanels([&](bool /*widget*/) {
      QARSpecObject* fillet = FilletThatLost(box, c.lost);
      ASSERT_EQ(EdgesLimitsAndPoints(fillet), c.before);
      const size_t first = Journal().size() + 1;
      ASSERT_TRUE(Edit(fillet));
      EXPECT_EQ(ShownErrorKeys().size(), 1u);
      EXPECT_EQ(EdgesLimitsAndPoints(fillet), c.after);
      QARScriptedUser(box.part).OK();
      EXPECT_FALSE(Definition());
      KeepJournal(JournalFrom(first));
      EXPECT_EQ(Methods(JournalFrom(first)), c.methods);
      // The macro of the edit, replayed on a part that lost the same inputs, ends without them.
      QARSpecObject* replayed =
          ReplayedOnFreshPart(first, [&c](const QARTestBoxPart& fresh) { return FilletThatLost(fresh, c.lost); });
      EXPECT_EQ(EdgesLimitsAndPoints(replayed), c.after);
    });
  }
}

TEST_F(VarFilletEditJournalTest, CancelTakesTheEditsStartOutOfTheJournal) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARSpecObject* fillet = FilletThatLost(box, Lost::EdgeWithPointAndKeepEdge);
    const size_t lines = Journal().size();
    ASSERT_TRUE(Edit(fillet));
    EXPECT_GT(Journal().size(), lines);
    QARScriptedUser(box.part).Cancel();
    EXPECT_EQ(Journal().size(), lines);
    EXPECT_EQ(EdgesLimitsAndPoints(fillet), "2 edges, keep 1, limits 0, points 1");
  }
}

// A variable fillet on the pad's "Top/Front" and on the box "Gone"'s "Top/Front", limited by a
// point 3 mm along the latter (of kind 1 when kinded); then "Gone" is rebuilt (its cells made
// anew under the same names) and the fillet updated: its update finds that edge without a ribbon.
class VarFilletChangeShapeLimitTest : public VarFilletEditJournalTest {
 protected:
  void TearDown() override {
    lostEdge = nullptr;
    VarFilletEditJournalTest::TearDown();
  }
  QARSpecObject* LimitedFilletUnderChangedPart(bool kinded) {
    QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", box.body, 40.0, 20.0, 10.0);
    const QARISpecObject_var front = FeatureOf(box.pad, "Top/Front");
    lostEdge = FeatureOf(gone, "Top/Front");
    QARSpecObject* fillet = VariableFilletOn(box, {front, lostEdge}, 2.0);
    const QARISpecObject_var limit = LimitingPointOn(fillet, lostEdge);
    if (kinded) QARIPrtLimitingElement_var(limit.get())->SetKind(1);
    auto* body = dynamic_cast<QARBody*>(gone->GetObject("Body"));
    gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
    QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
    return fillet;
  }
  static QARIPrtLimitingElement_var OnlyLimit(QARSpecObject* fillet) {
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
    return QARIPrtLimitingElement_var(limits.Size() == 1 ? limits[1].get() : nullptr);
  }
  QARISpecObject_var lostEdge;
};

TEST_F(VarFilletChangeShapeLimitTest, ALimitingPointOnTheRebuiltEdgeWaitsForTheAnswer) {
  struct Case {
    const char* name;
    bool kinded;
    int answer;
  };
  const Case cases[] = {
      {"yes, kind 1", true, QARDlgYesAnswer}, {"yes, no kind", false, QARDlgYesAnswer}, {"no", true, QARDlgNoAnswer}};
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew(false);
      QARSpecObject* fillet = LimitedFilletUnderChangedPart(c.kinded);
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetUpdateErrorDiagnosis(), QARFilletLostRibbonDiagnosis);
      QARSetVidDisplayRequired(widget);
      const QARISpecObject_var point = OnlyLimit(fillet)->GetElement();
      QARMathPoint at;
      ASSERT_EQ(QARIMfPointOnEdge_var(point.get())->Evaluate(at), S_OK);
      const size_t first = Journal().size() + 1;
      QARDlgQueueModalAnswer(c.answer);
      ASSERT_TRUE(Edit(fillet));
      // The question comes alone: the limiting point was not taken off before it.
      EXPECT_EQ(ShownErrorKeys(), Lines{"ChangeShape"});
      const QARIPrtLimitingElement_var limit = OnlyLimit(fillet);
      ASSERT_TRUE(limit);
      const QARIMfPointOnEdge_var onEdge(limit->GetElement().get());
      ASSERT_TRUE(onEdge);
      const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
      ASSERT_EQ(edges.Size(), 2);
      if (c.answer == QARDlgNoAnswer) {
        EXPECT_EQ(edges[2].get(), lostEdge.get());
        EXPECT_EQ(limit->GetElement().get(), point.get());
        EXPECT_EQ(limit->GetKind(), 1);
        EXPECT_EQ(JournalFrom(first), Lines{});
      } else {
        // Handed to the new edge where it stood, with its kind; a limit without one gets none.
        EXPECT_NE(edges[2].get(), lostEdge.get());
        EXPECT_EQ(onEdge->GetSupport().get(), edges[2].get());
        QARMathPoint now;
        ASSERT_EQ(onEdge->Evaluate(now), S_OK);
        EXPECT_NEAR(now.DistanceTo(at), 0.0, 1e-9);
        EXPECT_EQ(limit->GetKind(), c.kinded ? 1 : 0);
        EXPECT_EQ(QARSpecObject::From(limit.get())->HasAttribute("Kind") != 0, c.kinded);
        Lines methods{"WithdrawLimitingElement", "WithdrawEdgeToFillet", "AddEdgeToFillet", "AddLimitingElement"};
        if (c.kinded) methods.emplace_back("put_LimitingElementKind");
        EXPECT_EQ(Methods(JournalFrom(first)), methods);
      }
      // No keeps the fillet on the edge it lost: only Cancel ends that edit as it began.
      if (c.answer == QARDlgNoAnswer) {
        QARScriptedUser(box.part).Cancel();
      } else {
        QARScriptedUser(box.part).OK();
      }
      EXPECT_FALSE(Definition());
      EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 1);
    }
  }
}

}  // namespace

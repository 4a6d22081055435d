// What the edit of an older constant-radius edge fillet takes off at its start: the objects,
// edges to keep and limiting elements that no longer resolve leave the fillet journaled as the
// user's own withdrawals are, so that the edit's macro replayed on a part changed the same way
// ends with the same fillet; Cancel takes the lines out again. The older command always shows the
// classic panel: with the widget panel asked for, it journals the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditStartJournal.h"
#include "OlderFilletCommandTest.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

enum class Lost { EdgeAndKeepEdge, Edge, LimitingFace, LimitingPoint };

// A constant fillet of radius 2 on the pad's Top/Front and on what the case loses of the box
// "Gone", which is then rebuilt without its cells: built the same on the test's part and on the
// part its edit's journal is replayed on.
QARSpecObject* ConstantFilletThatLost(const QARTestBoxPart& part, Lost lost) {
  QARSpecObject* gone = QARSceneBuilder::AddSeamedBox("Gone", part.body, 40.0, 20.0, 10.0);
  const QARISpecObject_var made = QARIPrtFilletFactory_var(part.part)->CreateConstRadEdgeFillet(0);
  QARIEdgeFillet_var edge(made.get());
  QARListValQARISpecObject_var edges;
  edges.Append(FeatureOf(part.pad, "Top/Front"));
  if (lost == Lost::EdgeAndKeepEdge || lost == Lost::Edge) edges.Append(FeatureOf(gone, "Top/Front/Left"));
  edge->SetEdges(edges);
  edge->SetRadius(2.0);
  if (lost == Lost::EdgeAndKeepEdge) {
    QARListValQARISpecObject_var kept;
    kept.Append(FeatureOf(gone, "Top/Back/Left"));
    QARIPrtEdgeFillet_var(made.get())->AddKeepEdges(kept);
  }
  if (lost == Lost::LimitingFace) QARAddFilletLimitingElement(made, FeatureOf(gone, "TopLeft"));
  QARSpecObject* fillet = QARSpecObject::From(made.get());
  if (lost == Lost::LimitingPoint) {
    QARSpecObject* onEdge = QARAddTestFeature(fillet, "PointOnEdge", "PointOnEdge.1");
    onEdge->SetAttribute("Edge", QARBaseUnknown_var(FeatureOf(gone, "Top/Front/Left").get()));
    onEdge->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 3.0)));
    QARAddFilletLimitingElement(made, QARISpecObject_var(onEdge));
  }
  gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  return fillet;
}

// What the fillet holds, in one line.
std::string Holds(QARSpecObject* fillet) {
  return std::to_string(QARIEdgeFillet_var(fillet)->GetEdges().Size()) + " edges, keep " +
         std::to_string(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges().Size()) + ", limits " +
         std::to_string(QARIFillet_var(fillet)->GetLimitingElements().Size());
}

using ConstFilletLostInputsTest = EditStartJournalTest<OlderFilletCommandTest>;

TEST_F(ConstFilletLostInputsTest, WhatTheEditsStartTakesOffIsJournaledAndTheReplayOnTheChangedPartTakesItOffToo) {
  struct Case {
    const char* name;
    Lost lost;
    const char* key;
    const char* before;
    const char* after;
    Lines methods;  // the journal of the edit's start, by method
  };
  const Case cases[] = {
      {"edge and edge to keep",
       Lost::EdgeAndKeepEdge,
       "PrtFilletInp19",
       "2 edges, keep 1, limits 0",
       "1 edges, keep 0, limits 0",
       {"WithdrawObjectToFillet", "WithdrawEdgeToKeep"}},
      {"edge",
       Lost::Edge,
       "PrtFilletInp8",
       "2 edges, keep 0, limits 0",
       "1 edges, keep 0, limits 0",
       {"WithdrawObjectToFillet"}},
      {"limiting face",
       Lost::LimitingFace,
       "PrtFilletInp8",
       "1 edges, keep 0, limits 1",
       "1 edges, keep 0, limits 0",
       {"WithdrawLimitingElement"}},
      {"limiting point",
       Lost::LimitingPoint,
       "PrtFilletInp40",
       "1 edges, keep 0, limits 1",
       "1 edges, keep 0, limits 0",
       {"WithdrawLimitingElement"}},
  };
  for (const Case& c : cases) {
    Lines journals[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget asked for" : ", classic"));
      Renew(widget);
      QARSpecObject* fillet = ConstantFilletThatLost(box, c.lost);
      ASSERT_EQ(Holds(fillet), c.before);
      const size_t first = Journal().size() + 1;
      ASSERT_TRUE(Edit(fillet));
      ASSERT_TRUE(Definition());
      EXPECT_EQ(Definition()->GiveMyVidPanel(), nullptr);
      EXPECT_EQ(ShownErrorKeys(), Lines{c.key});
      EXPECT_EQ(Holds(fillet), c.after);
      QARScriptedUser(box.part).OK();
      EXPECT_FALSE(Definition());
      EXPECT_EQ(Holds(fillet), c.after);
      journals[widget ? 1 : 0] = JournalFrom(first);
      EXPECT_EQ(Methods(journals[widget ? 1 : 0]), c.methods);
      // The macro of the edit, replayed on a part that lost the same inputs, ends without them.
      QARSpecObject* replayed = ReplayedOnFreshPart(
          first, [&c](const QARTestBoxPart& fresh) { return ConstantFilletThatLost(fresh, c.lost); });
      EXPECT_EQ(Holds(replayed), c.after);
    }
    EXPECT_EQ(journals[1], journals[0]) << c.name;
  }
}

// The last update of a constant fillet on the pad's Top/Front and Top/Back, limited by the pad's
// Left face, found the Top/Back edge and the Left face sick.
QARSpecObject* ConstantFilletWithSickInputs(const QARTestBoxPart& part, QARMfErrUpdate* error) {
  const QARISpecObject_var made = QARIPrtFilletFactory_var(part.part)->CreateConstRadEdgeFillet(0);
  QARListValQARISpecObject_var edges;
  edges.Append(FeatureOf(part.pad, "Top/Front"));
  edges.Append(FeatureOf(part.pad, "Top/Back"));
  QARIEdgeFillet_var(made.get())->SetEdges(edges);
  QARIEdgeFillet_var(made.get())->SetRadius(2.0);
  const QARISpecObject_var face = FeatureOf(part.pad, "Left");
  QARAddFilletLimitingElement(made, face);
  QARSpecObject* fillet = QARSpecObject::From(made.get());
  if (!error) return fillet;
  error->AddSickFeature(edges[2].get());
  error->AddSickFeature(face.get());
  fillet->SetUpdateState(false, error);
  return fillet;
}

TEST_F(ConstFilletLostInputsTest, TheSickInputsTheLastUpdateNamedLeaveTheFilletJournaledAndReplayed) {
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget asked for" : "classic");
    Renew(widget);
    auto error = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
    QARSpecObject* fillet = ConstantFilletWithSickInputs(box, error.get());
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp8"});
    EXPECT_EQ(Holds(fillet), "1 edges, keep 0, limits 0");
    QARScriptedUser(box.part).OK();
    fillet->SetUpdateState(true, nullptr);
    journals[widget ? 1 : 0] = JournalFrom(first);
    EXPECT_EQ(Methods(journals[widget ? 1 : 0]), (Lines{"WithdrawLimitingElement", "WithdrawObjectToFillet"}));
    QARSpecObject* replayed = ReplayedOnFreshPart(
        first, [](const QARTestBoxPart& fresh) { return ConstantFilletWithSickInputs(fresh, nullptr); });
    EXPECT_EQ(Holds(replayed), "1 edges, keep 0, limits 0");
  }
  EXPECT_EQ(journals[1], journals[0]);
}

TEST_F(ConstFilletLostInputsTest, CancelTakesTheEditsStartOutOfTheJournalAndGivesTheFilletBack) {
  for (const Lost lost : {Lost::EdgeAndKeepEdge, Lost::LimitingFace, Lost::LimitingPoint}) {
    Renew(false);
    QARSpecObject* fillet = ConstantFilletThatLost(box, lost);
    const std::string before = Holds(fillet);
    const Lines lines = Journal();
    ASSERT_TRUE(Edit(fillet));
    EXPECT_GT(Journal().size(), lines.size()) << before;
    QARScriptedUser(box.part).Cancel();
    EXPECT_EQ(Journal(), lines) << before;
    EXPECT_EQ(Holds(fillet), before);
  }
}

}  // namespace

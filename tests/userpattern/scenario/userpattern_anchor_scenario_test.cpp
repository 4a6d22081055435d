// The anchor of a user pattern, with either panel: the point or axis system picked after a click
// on the anchor field is shown, journaled and kept, and the instances are placed from it; the
// field's remove item clears it, journaled too; clearing a field that holds none changes nothing.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"

namespace {

using UserPatternAnchorScenarioTest = UserPatternScenarioTest;

TEST_P(UserPatternAnchorScenarioTest, AnAnchorPickedIsShownJournaledAndKept) {
  const std::pair<const char*, const char*> anchors[] = {{"Point.A", "put_AnchorPoint ref(point#)"},
                                                         {"Axis.1", "put_AnchorPoint ref(axisSystem#)"},
                                                         {"Vertex.1", "put_AnchorPoint ref(zeroDimResult#)"}};
  for (const auto& [anchor, call] : anchors) {
    SCOPED_TRACE(anchor);
    MakeScene(true);
    OpenEdit();
    const size_t mark = Journal().size();
    PickAnchor(anchor);
    EXPECT_EQ(ShownAnchor(), Named(anchor));
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{call});
    EXPECT_TRUE(ShownKeys().empty());
    // The positions do not move with the anchor: the instances stand where they stood.
    EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
    EXPECT_EQ(SiteSpots(), kPoints1);
    EXPECT_TRUE(OKSensitive());
    user->OK();
    EXPECT_EQ(StoredInPattern().anchor, Named(anchor));
  }
}

// With an anchor the item is taken from it: each instance handle stands on its position, in
// height too, whether the anchor lies on the top or above it, and again when the edit is opened on
// the pattern that keeps the anchor.
TEST_P(UserPatternAnchorScenarioTest, WithAnAnchorEveryHandleStandsOnItsPosition) {
  AddPoint("Point.High", references, {10.0, 10.0}, 35.0);
  for (const char* anchor : {"Point.A", "Point.High", "Axis.1"}) {
    SCOPED_TRACE(anchor);
    OpenEdit();
    PickAnchor(anchor);
    EXPECT_EQ(SiteSpots(), kPoints1);
    for (QARAuiActivator* site : ShownSites()) EXPECT_NEAR(site->GetPosition().GetZ(), kTop, 1e-9);
    user->OK();
    OpenEdit();
    ASSERT_EQ(ShownAnchor(), Named(anchor));
    EXPECT_EQ(SiteSpots(), kPoints1);
    for (QARAuiActivator* site : ShownSites()) EXPECT_NEAR(site->GetPosition().GetZ(), kTop, 1e-9);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// A vertex of a solid picked as anchor is made a point of its own, which the field shows, the
// journal names and the pattern keeps.
TEST_P(UserPatternAnchorScenarioTest, AVertexPickedAsAnchorIsMadeAPoint) {
  OpenEdit();
  const size_t mark = Journal().size();
  user->Click(AnchorFieldName());
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  QARBaseUnknown* anchor = ShownAnchor();
  ASSERT_NE(anchor, nullptr);
  EXPECT_NE(anchor, static_cast<QARBaseUnknown*>(box.pad));
  EXPECT_NE(QARISpecObject_var(anchor), nullptr);
  const std::vector<std::string> calls = CallsSince(mark);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("put_AnchorPoint ref(", 0), 0u) << calls[0];
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(SiteSpots(), kPoints1);
  user->OK();
  EXPECT_NE(StoredInPattern().anchor, nullptr);
}

// Once the anchor is picked the positions field is current again: the next pick is a position.
TEST_P(UserPatternAnchorScenarioTest, AfterTheAnchorTheNextPickIsAPosition) {
  OpenEdit();
  PickAnchor("Point.A");
  user->Pick("Points.2");
  EXPECT_EQ(ShownAnchor(), Named("Point.A"));
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_EQ(SiteSpots(), kPoints2);
  user->Cancel();
}

// The anchor is where the item stands among the instances: an instance at the anchor coincides
// with the item and shows no handle.
TEST_P(UserPatternAnchorScenarioTest, AnInstanceAtTheAnchorShowsNoHandle) {
  AddPoint("Point.C", references, {80.0, 10.0});
  OpenEdit();
  PickAnchor("Point.C");
  EXPECT_EQ(SiteSpots(), (Spots{{20.0, 10.0}, {80.0, 40.0}}));
  EXPECT_EQ(AllSites(), 3u);
  user->Cancel();
}

// The anchor field's remove item clears the anchor (journaled with no point) and leaves the field
// current: the next pick is the new anchor.
TEST_P(UserPatternAnchorScenarioTest, TheRemoveItemClearsTheAnchor) {
  OpenEdit();
  PickAnchor("Point.A");
  user->Click(AnchorFieldName());
  const size_t mark = Journal().size();
  ClearAnchorField();
  EXPECT_EQ(ShownAnchor(), nullptr);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_AnchorPoint Nothing"});
  EXPECT_EQ(SiteSpots(), kPoints1);
  user->Pick("Point.B");
  EXPECT_EQ(ShownAnchor(), Named("Point.B"));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(StoredInPattern().anchor, Named("Point.B"));
}

TEST_P(UserPatternAnchorScenarioTest, TheClearedAnchorIsKeptByOK) {
  OpenEdit();
  PickAnchor("Point.A");
  user->OK();
  OpenEdit();
  ASSERT_EQ(ShownAnchor(), Named("Point.A"));
  user->Click(AnchorFieldName());
  ClearAnchorField();
  user->OK();
  EXPECT_EQ(StoredInPattern().anchor, nullptr);
  EXPECT_TRUE(ShownKeys().empty());
}

// With no anchor to clear, the remove item changes nothing and writes nothing; the field still
// takes the next pick.
TEST_P(UserPatternAnchorScenarioTest, ClearingAnEmptyAnchorFieldChangesNothing) {
  OpenEdit();
  const std::string before = QARModelFingerprint(box.part);
  const size_t mark = Journal().size();
  user->Click(AnchorFieldName());
  ClearAnchorField();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(CallsSince(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(EditRunning());
  user->Pick("Point.A");
  EXPECT_EQ(ShownAnchor(), Named("Point.A"));
  user->Cancel();
}

// An edit opened on a pattern with an anchor shows it, and Cancel after a change of anchor gives
// the first one back.
TEST_P(UserPatternAnchorScenarioTest, CancelGivesTheAnchorBack) {
  OpenEdit();
  PickAnchor("Point.A");
  user->OK();
  OpenEdit();
  EXPECT_EQ(ShownAnchor(), Named("Point.A"));
  PickAnchor("Axis.1");
  EXPECT_EQ(ShownAnchor(), Named("Axis.1"));
  user->Cancel();
  EXPECT_EQ(StoredInPattern().anchor, Named("Point.A"));
}

// A vertex of the pattern's own result cannot be the anchor: it is refused with its message and
// nothing is journaled; the anchor field takes the next pick as it did before.
TEST_P(UserPatternAnchorScenarioTest, AVertexOfThePatternsOwnResultIsRefusedAndTheNextAnchorIsTaken) {
  // The pattern's result is the whole solid, box and boss, as the part shows it.
  pattern->SetAttribute("Body", QARBaseUnknown_var(box.pad->GetObject("Body")));
  OpenEdit();
  const size_t mark = Journal().size();
  user->Click(AnchorFieldName());
  user->PickCell("vertex", "Top/Front/Left", "UserPattern.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_EQ(ShownAnchor(), nullptr);
  EXPECT_TRUE(CallsSince(mark).empty());
  ASSERT_TRUE(EditRunning());
  PickAnchor("Point.A");
  EXPECT_EQ(ShownAnchor(), Named("Point.A"));
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_AnchorPoint ref(point#)"});
  user->OK();
  EXPECT_EQ(StoredInPattern().anchor, Named("Point.A"));
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternAnchorScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

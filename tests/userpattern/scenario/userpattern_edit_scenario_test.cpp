// Editing a user pattern through the host, with either panel generation: the edit opens the user
// pattern's definition command with the panel the host asks for, filled from the pattern (its
// item, its positions, its count, its instance handles); OK needs an item and a position; Cancel
// gives the part back as it was, journal included; OK keeps the positions and the anchor; both
// generations write the same journal for the same acts, and the edit works with the journal off.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"

namespace {

using UserPatternEditScenarioTest = UserPatternScenarioTest;

// What a user does in one edit, on either panel: other positions picked, an anchor, a count typed.
void PlayEverything(UserPatternScene& test) {
  test.PickPosition("Points.2");
  test.PickAnchor("Point.A");
  test.TypeCount(5);
}

TEST_P(UserPatternEditScenarioTest, TheEditOpensTheUserDefinitionWithThePanelTheHostAsksFor) {
  ASSERT_NO_FATAL_FAILURE(
      ExpectTheEditOpensWithThePanelTheHostAsksFor("QARPrtEditUserPatternCommand", " User Pattern"));
  if (Widget()) {
    EXPECT_NE(dynamic_cast<QARVidCtl*>(WidgetOfDialog()), nullptr);
    EXPECT_STREQ(WidgetOfDialog() ? WidgetOfDialog()->IsA() : "", "QARPrtUserPatternPanelVidWidget");
  }
  // The panel shows the pattern: what it copies, where, and how many instances that makes (the
  // item and the three points of the sketch).
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  EXPECT_EQ(ShownCount(), 4);
  EXPECT_EQ(ShownAnchor(), nullptr);
  // One handle at each position, and a copy of the item there in the preview; the item itself
  // has neither.
  EXPECT_EQ(SiteSpots(), kPoints1);
  EXPECT_EQ(PreviewSpots(), kPoints1);
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(ShownSites().empty());
}

// A pattern may be validated only when it has something to copy and somewhere to put it: one
// without positions opens with OK disabled and no handle; the first position picked enables OK.
TEST_P(UserPatternEditScenarioTest, OKWaitsForAPosition) {
  MakeScene(false);
  OpenEdit();
  EXPECT_TRUE(ShownPositions().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_EQ(AllSites(), 0u);
  EXPECT_TRUE(PreviewSpots().empty());
  EXPECT_TRUE(ShownKeys().empty());
  PickPosition("Points.2");
  EXPECT_TRUE(OKSensitive());
  EXPECT_EQ(SiteSpots(), kPoints2);
  EXPECT_EQ(PreviewSpots(), kPoints2);
  EXPECT_EQ(ShownCount(), 3);
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.2"}));
  EXPECT_EQ(stored.count, 3);
}

TEST_P(UserPatternEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  const PartAsItWas before = PartNow();
  OpenEdit();
  PlayEverything(*this);
  // The acts reached the panel while the command ran.
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_EQ(ShownAnchor(), Named("Point.A"));
  EXPECT_EQ(ShownCount(), 5);
  user->Cancel();
  ExpectTheEditEndedWithThePartAsItWas(before);
  EXPECT_TRUE(ShownKeys().empty());
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.1"}));
  EXPECT_EQ(stored.anchor, nullptr);
  EXPECT_EQ(stored.count, 4);
}

TEST_P(UserPatternEditScenarioTest, OKKeepsThePositionsAndTheAnchor) {
  OpenEdit();
  PickPosition("Points.2");
  PickAnchor("Point.B");
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  // The handles went with the command.
  EXPECT_TRUE(ShownSites().empty());
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.2"}));
  EXPECT_EQ(stored.anchor, Named("Point.B"));
  EXPECT_EQ(stored.count, 3);
}

// The journal of one edit, line by line: each act in order, the positions and the anchor on the
// pattern's automation object, the count typed on its parameter.
TEST_P(UserPatternEditScenarioTest, TheJournalFollowsTheActsInOrder) {
  const size_t mark = Journal().size();
  const size_t items = QARGetRecords(QARRecordKind::JournalItem).size();
  OpenEdit();
  PlayEverything(*this);
  user->OK();
  const std::vector<std::string> expected = {"AddFeatureToLocatePositions ref(sketch#)", "put_AnchorPoint ref(point#)",
                                             "put_Value 5"};
  EXPECT_EQ(CallsSince(mark), expected);
  using Item = std::pair<std::string, std::string>;
  const std::vector<Item> all = JournalItems();
  ASSERT_EQ(all.size(), items + 3);
  EXPECT_EQ(all[items], Item("OrvekPattern", "AddFeatureToLocatePositions"));
  EXPECT_EQ(all[items + 1], Item("OrvekPattern", "put_AnchorPoint"));
}

TEST_P(UserPatternEditScenarioTest, TheEditWorksWithTheJournalOff) {
  QARMacroJournal::StopRecording();
  const int items = QARMacroJournal::GetItemCount();
  OpenEdit();
  PlayEverything(*this);
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items);
  EXPECT_TRUE(ShownKeys().empty());
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.2"}));
  EXPECT_EQ(stored.anchor, Named("Point.A"));
}

// Preview applies what the panel holds and leaves the command running.
TEST_P(UserPatternEditScenarioTest, PreviewLeavesTheCommandRunning) {
  OpenEdit();
  PickPosition("Points.2");
  user->Apply();
  EXPECT_TRUE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  user->Cancel();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1"}));
}

// Editing the same pattern again and again: each edit opens its own command and panel and ends
// cleanly, Cancel and OK in turn.
TEST_P(UserPatternEditScenarioTest, EditsFollowOneAnother) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    OpenEdit();
    EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
    EXPECT_EQ(SiteSpots(), kPoints1);
    if (round % 2 == 0)
      user->Cancel();
    else
      user->OK();
    EXPECT_FALSE(EditRunning());
  }
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The same acts on the classic and on the widget panel leave the same pattern and write the same
// journal.
class UserPatternGenerationsScenarioTest : public UserPatternScene {};

TEST_F(UserPatternGenerationsScenarioTest, BothPanelsWriteTheSameJournalAndMakeTheSamePattern) {
  ExpectBothPanelsWriteTheSameJournalAndMakeTheSamePattern([this] { MakeScene(true); }, JournalFrom::BeforeTheOpening,
                                                           [this] { PlayEverything(*this); });
}

// With the 3D positions too: several elements picked, one removed, an anchor, on either panel.
TEST_F(UserPatternGenerationsScenarioTest, With3DPositionsBothPanelsWriteTheSameJournal) {
  std::string journals[2];
  std::string models[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    MakeScene(true, {{&prt_pattern_3d, 1}});
    generation = widget ? Generation::Widget : Generation::Classic;
    const size_t mark = Journal().size();
    OpenEdit();
    PickPosition("Points.2");
    PickPosition("Axis.1");
    RemovePosition(1);
    PickAnchor("Point.B");
    user->OK();
    journals[widget] = JournalSince(mark);
    models[widget] = QARModelFingerprintWithoutDisplay(box.part);
    EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.2", "Axis.1"}));
  }
  EXPECT_FALSE(journals[0].empty());
  EXPECT_EQ(journals[1], journals[0]);
  EXPECT_EQ(models[1], models[0]);
}

}  // namespace

// Editing a rectangular pattern through the host, with either panel generation: the edit opens the
// pattern's definition command with the panel the host asks for, filled from the pattern; Cancel
// gives the part back as it was, journal included; OK keeps what was typed and ends the command;
// both generations write the same journal for the same acts, and the edit works with the journal
// off.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"

namespace {

using RectPatternEditScenarioTest = RectPatternScenarioTest;
using Value = RectPatternScene::Value;

// What a user does in one edit, on either panel: a count, a spacing, the mode of the second
// direction, a reverse, the first direction picked again and an instance switched off.
void PlayEverything(RectPatternScene& test) {
  test.Type(RectPatternScene::Value::Count, 1, "4");
  test.Type(RectPatternScene::Value::Spacing, 2, "25");
  test.SelectMode(2, 0);
  test.Reverse(1);
  test.PickReference(1, "Line.X2");
  QARAuiActivator* site = RectPatternScene::SiteAt(2, 0);
  ASSERT_NE(site, nullptr);
  site->Click();
}

TEST_P(RectPatternEditScenarioTest, TheEditOpensTheRectangularDefinitionWithThePanelTheHostAsksFor) {
  ASSERT_NO_FATAL_FAILURE(
      ExpectTheEditOpensWithThePanelTheHostAsksFor("QARPrtEditRectPatternCommand", " Rectangular Pattern"));
  // The panel shows the pattern: its counts and spacings, its modes, its references.
  EXPECT_EQ(Shown(Value::Count, 1), 3.0);
  EXPECT_EQ(Shown(Value::Count, 2), 2.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Spacing, 1), 30.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Spacing, 2), 20.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 1), 60.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 2), 20.0);
  EXPECT_EQ(ShownMode(1), 1);
  EXPECT_EQ(ShownMode(2), 1);
  EXPECT_EQ(ShownReference(1), Named("Line.X"));
  EXPECT_EQ(ShownReference(2), Named("Line.Y"));
  // A pattern with an item and its references may be validated at once.
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(EditRunning());
}

// A mode never set opens as "Instance(s) & Spacing", written to the pattern and journaled; a mode
// the pattern has is shown as it is and not journaled again by opening the panel.
TEST_P(RectPatternEditScenarioTest, AnUnsetModeOpensAsInstancesAndSpacingAndIsJournaled) {
  struct Case {
    int mode1, mode2;
    int shown1, shown2;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {-1, -1, 1, 1, {"put_FirstRectangularPatternParameters 0", "put_SecondRectangularPatternParameters 0"}},
      {-1, 3, 1, 3, {"put_FirstRectangularPatternParameters 0", "put_SecondRectangularPatternParameters 1"}},
      {0, 2, 0, 2, {"put_FirstRectangularPatternParameters 0", "put_SecondRectangularPatternParameters 0"}},
      {1, 3, 1, 3, {"put_FirstRectangularPatternParameters 0", "put_SecondRectangularPatternParameters 1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "modes " << c.mode1 << ", " << c.mode2);
    PatternSpec spec;
    spec.mode1 = c.mode1;
    spec.mode2 = c.mode2;
    MakeScene(spec);
    const size_t mark = Journal().size();
    OpenEdit();
    EXPECT_EQ(Mode(1), c.shown1);
    EXPECT_EQ(Mode(2), c.shown2);
    EXPECT_EQ(ShownMode(1), c.shown1);
    EXPECT_EQ(ShownMode(2), c.shown2);
    // The entries of the modes, among what else the journal writes to rebuild them.
    std::vector<std::string> modes;
    for (const std::string& call : CallsSince(mark))
      if (call.find("RectangularPatternParameters") != std::string::npos) modes.push_back(call);
    // Every mode is journaled as the panel opens, a mode the pattern had too; the classic combos,
    // selected with their notification, journal theirs once more.
    std::vector<std::string> expected = c.journal;
    if (!Widget()) expected.insert(expected.end(), c.journal.begin(), c.journal.end());
    EXPECT_EQ(modes, expected);
    user->Cancel();
  }
}

TEST_P(RectPatternEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  const PartAsItWas before = PartNow();
  OpenEdit();
  PlayEverything(*this);
  // The acts reached the pattern while the command ran.
  EXPECT_EQ(Count(1), 4);
  EXPECT_EQ(Reference(1), Named("Line.X2"));
  user->Cancel();
  ExpectTheEditEndedWithThePartAsItWas(before);
}

TEST_P(RectPatternEditScenarioTest, OKKeepsWhatWasTypedAndEndsTheCommand) {
  OpenEdit();
  Type(Value::Count, 1, "5");
  Type(Value::Spacing, 2, "15");
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Count(1), 5);
  EXPECT_DOUBLE_EQ(Spacing(2), 15.0);
  EXPECT_EQ(Count(2), 2);
  EXPECT_DOUBLE_EQ(Spacing(1), 30.0);
  EXPECT_TRUE(ShownKeys().empty());
  // The handles went with the command.
  EXPECT_TRUE(ShownSites().empty());
  EXPECT_EQ(Arrow(1) && Arrow(1)->GetVisibility(), false);
}

// The journal of one edit, line by line: each act in order. A count typed derives the length,
// which the command hears as a length changed: it journals the spacing and the count, then the
// editor journals the count typed.
TEST_P(RectPatternEditScenarioTest, TheJournalFollowsTheActsInOrder) {
  OpenEdit();
  const size_t mark = Journal().size();
  Type(Value::Count, 1, "4");
  SelectMode(2, 3);
  Reverse(1);
  PickReference(2, "Line.Y");
  user->OK();
  const std::vector<std::string> calls = CallsSince(mark);
  const std::vector<std::string> expected = {"put_Value 30",
                                             "put_Value 4",
                                             "put_Value 4",
                                             "put_SecondRectangularPatternParameters 1",
                                             "SetUnequalInstanceNumber 2, 2",
                                             "put_FirstOrientation False",
                                             "SetSecondDirection ref(line#)",
                                             "SetInstanceSpacing 2, 20, 2"};
  EXPECT_EQ(calls, expected);
}

TEST_P(RectPatternEditScenarioTest, TheEditWorksWithTheJournalOff) {
  QARMacroJournal::StopRecording();
  const int items = QARMacroJournal::GetItemCount();
  OpenEdit();
  PlayEverything(*this);
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items);
  EXPECT_EQ(Count(1), 4);
  EXPECT_DOUBLE_EQ(Spacing(2), 25.0);
  EXPECT_EQ(Mode(2), 0);
  EXPECT_FALSE(Orientation(1));
  EXPECT_EQ(Reference(1), Named("Line.X2"));
  EXPECT_TRUE(ShownKeys().empty());
}

// Each direction's mode combo lists the four modes, in the order of the modes they stand for.
TEST_P(RectPatternEditScenarioTest, TheModeCombosListTheFourModesInOrder) {
  OpenEdit();
  const std::pair<const char*, const char*> modes[] = {{"InstanceAndLength", "Instance(s) & Length"},
                                                       {"InstanceAndSpacing", "Instance(s) & Spacing"},
                                                       {"SpacingAndLength", "Spacing & Length"},
                                                       {"InstanceAndUnequalSpacing", "Instance(s) & Unequal Spacing"}};
  for (int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    std::vector<std::string> lines;
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>(ModeComboName(direction).c_str());
      ASSERT_NE(combo, nullptr);
      for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
    } else {
      auto* combo = ClassicControl<QARDlgCombo>(ModeComboName(direction).c_str());
      ASSERT_NE(combo, nullptr);
      for (int i = 0; i < combo->GetLineCount(); ++i) {
        QARUnicodeString line;
        combo->GetLine(line, i);
        lines.push_back(line.str());
      }
    }
    ASSERT_EQ(lines.size(), 4u);
    for (size_t mode = 0; mode < 4; ++mode) {
      std::string catalog, key;
      int id = 0;
      const bool fromCatalog = QARFindMessageOrigin(QARUnicodeString(lines[mode].c_str()), catalog, key, id);
      EXPECT_TRUE(lines[mode] == modes[mode].second || (fromCatalog && key == modes[mode].first)) << lines[mode];
    }
  }
  user->Cancel();
}

// Preview applies what the panel holds and leaves the command running.
TEST_P(RectPatternEditScenarioTest, PreviewLeavesTheCommandRunning) {
  OpenEdit();
  Type(Value::Count, 1, "4");
  user->Apply();
  EXPECT_TRUE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Count(1), 4);
  user->Cancel();
  EXPECT_EQ(Count(1), 3);
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The same acts on the classic and on the widget panel leave the same pattern and write the same
// journal.
class RectPatternGenerationsScenarioTest : public RectPatternScene {};

// From the opening on: the classic combos echo the modes the filling journals.
TEST_F(RectPatternGenerationsScenarioTest, BothPanelsWriteTheSameJournalAndMakeTheSamePattern) {
  ExpectBothPanelsWriteTheSameJournalAndMakeTheSamePattern(
      [this] { MakeScene(PatternSpec{}); }, JournalFrom::TheOpenPanel, [this] { PlayEverything(*this); });
}

// The widget panel keeps whether its layout options were open, from one OK to the next edit;
// Cancel keeps no preference.
class RectPatternLayoutPreferenceScenarioTest : public RectPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    RectPatternScene::SetUp();
  }
};

TEST_F(RectPatternLayoutPreferenceScenarioTest, TheLayoutOptionsOpenAsTheLastOKLeftThem) {
  ExpectTheLayoutOptionsOpenAsTheLastOKLeftThem();
}

}  // namespace

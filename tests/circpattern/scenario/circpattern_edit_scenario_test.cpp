// Editing a circular pattern through the host, with either panel generation: the edit opens the
// circular definition command with the panel the host asks for, filled from the pattern; a mode
// never set opens as "Instance(s) & Angular Spacing" and is journaled; Cancel gives the part back
// as it was, journal included; OK keeps what was typed and ends the command; both generations
// write the same journal for the same acts; the edit works with the journal off.
#include <gtest/gtest.h>

#include <algorithm>

#include "CircPatternScenario.h"

namespace {

using CircPatternEditScenarioTest = CircPatternScenarioTest;
using Value = CircPatternScene::Value;

// What a user does in one edit, on either panel: a count, a spacing, the crown's count, the
// rotation reversed, the radial alignment switched and the axis picked again.
void PlayEverything(CircPatternScene& test) {
  test.Type(Value::Instances, "8");
  test.Type(Value::AngularSpacing, "40");
  test.ShowCrownPage();
  test.Type(Value::Circles, "2");
  test.ShowAxisPage();
  test.Reverse();
  test.ToggleAlignment();
  test.PickAxis("Axis.Z2");
}

TEST_P(CircPatternEditScenarioTest, TheEditOpensTheCircularDefinitionWithThePanelTheHostAsksFor) {
  ASSERT_NO_FATAL_FAILURE(
      ExpectTheEditOpensWithThePanelTheHostAsksFor("QARPrtEditCircPatternCommand", "Crown Pattern"));
  // The panel shows the pattern: both directions' values, their modes, the axis.
  EXPECT_EQ(Shown(Value::Instances), 6.0);
  EXPECT_DOUBLE_EQ(Shown(Value::AngularSpacing), 30.0);
  EXPECT_DOUBLE_EQ(Shown(Value::TotalAngle), 150.0);
  EXPECT_EQ(Shown(Value::Circles), 1.0);
  EXPECT_DOUBLE_EQ(Shown(Value::CircleSpacing), 10.0);
  EXPECT_DOUBLE_EQ(Shown(Value::CrownThickness), 0.0);
  EXPECT_EQ(ShownAxialMode(), kInstancesAndAngularSpacing);
  EXPECT_EQ(ShownCrownMode(), kCirclesAndCircleSpacing);
  EXPECT_EQ(ShownAxis(), Named("Axis.Z"));
  // A pattern with an item and an axis may be validated at once; its arrows are shown.
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(EditRunning());
}

// The angular combo lists the axial modes in order, unequal spacing last when the host offers it
// (the widget always lists it); the crown combo lists the three crown modes. Each line is its mode's
// catalog text, or its default text.
TEST_P(CircPatternEditScenarioTest, TheModeCombosListTheirModesInOrder) {
  const std::pair<const char*, const char*> axial[] = {
      {"InstanceAndTotalAngle", "Instance(s) & Total Angle"},
      {"InstanceAndAngularSpacing", "Instance(s) & Angular Spacing"},
      {"AngularSpacingAndTotalAngle", "Angular Spacing & Total Angle"},
      {"CompleteCrown", "Complete Crown"},
      {"UnequalAngularSpacing", "Instance(s) & unequal angular spacing"}};
  const std::pair<const char*, const char*> crown[] = {
      {"CircleAndCrownThickness", "Circle(s) & Crown Thickness"},
      {"CircleAndCircleSpacing", "Circle(s) & Circle Spacing"},
      {"CircleSpacingAndCrownThickness", "Circle Spacing & Crown Thickness"}};
  for (const int unequal : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "unequal spacing offered: " << unequal);
    PrtUnequalAngSpacing = unequal;
    MakeScene(CircSpec{});
    OpenEdit();
    const std::vector<std::string> axialLines = Lines(AxialComboName());
    ASSERT_EQ(axialLines.size(), Widget() || unequal ? 5u : 4u);
    for (size_t mode = 0; mode < axialLines.size(); ++mode) {
      EXPECT_TRUE(IsModeText(axialLines[mode], axial[mode].first, axial[mode].second)) << axialLines[mode];
    }
    const std::vector<std::string> crownLines = Lines(CrownComboName());
    ASSERT_EQ(crownLines.size(), 3u);
    for (size_t mode = 0; mode < crownLines.size(); ++mode) {
      // The widget's crown mode 1 has a key of its own.
      const char* key = Widget() && mode == 1 ? "CircleAndCrownSpacing" : crown[mode].first;
      EXPECT_TRUE(IsModeText(crownLines[mode], key, crown[mode].second)) << crownLines[mode];
    }
    user->Cancel();
  }
}

// A mode never set opens as "Instance(s) & Angular Spacing", written to the pattern; the opening
// journals the axial mode the pattern then has (0, or 1 for complete crown), and no other.
TEST_P(CircPatternEditScenarioTest, AnUnsetModeOpensAsInstancesAndAngularSpacingAndIsJournaled) {
  struct Case {
    int axial, crown;
    int shownAxial, shownCrown;
    const char* journal;
  };
  const Case cases[] = {{-1, -1, 1, 1, "put_CircularPatternParameters 0"},
                        {0, 2, 0, 2, "put_CircularPatternParameters 0"},
                        {3, 0, 3, 0, "put_CircularPatternParameters 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "modes " << c.axial << ", " << c.crown);
    CircSpec spec;
    spec.axialMode = c.axial;
    spec.crownMode = c.crown;
    MakeScene(spec);
    const size_t mark = Journal().size();
    OpenEdit();
    EXPECT_EQ(AxialModeOfPattern(), c.shownAxial);
    EXPECT_EQ(CrownModeOfPattern(), c.shownCrown);
    EXPECT_EQ(ShownAxialMode(), c.shownAxial);
    EXPECT_EQ(ShownCrownMode(), c.shownCrown);
    const std::vector<std::string> modes = CallsOf(mark, "put_CircularPatternParameters");
    ASSERT_FALSE(modes.empty());
    for (const std::string& mode : modes) EXPECT_EQ(mode, c.journal);
    user->Cancel();
  }
}

TEST_P(CircPatternEditScenarioTest, CancelGivesThePartBackAsItWasWithItsJournal) {
  const PartAsItWas before = PartNow();
  OpenEdit();
  PlayEverything(*this);
  // The acts reached the pattern while the command ran.
  EXPECT_EQ(Instances(), 8);
  EXPECT_EQ(Axis(), Named("Axis.Z2"));
  EXPECT_FALSE(RotationOrientation());
  user->Cancel();
  ExpectTheEditEndedWithThePartAsItWas(before);
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
}

TEST_P(CircPatternEditScenarioTest, OKKeepsWhatWasTypedAndEndsTheCommand) {
  OpenEdit();
  Type(Value::Instances, "5");
  ShowCrownPage();
  Type(Value::Circles, "3");
  Type(Value::CircleSpacing, "12");
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Instances(), 5);
  EXPECT_DOUBLE_EQ(AngularSpacing(), 30.0);
  EXPECT_EQ(Circles(), 3);
  EXPECT_DOUBLE_EQ(CircleSpacing(), 12.0);
  EXPECT_TRUE(ShownKeys().empty());
  // The handles went with the command.
  EXPECT_TRUE(ShownSites().empty());
  EXPECT_FALSE(ArrowShown(2));
}

// The journal of one edit follows the acts in order. The pattern's own calls come one per act:
// the complete crown's mode, the rotation reversed, the radial alignment switched, the axis and
// the centre it leaves empty. The values come before the crown: the count typed derives the total
// angle, whose change journals the spacing (30) and the count (8) it goes with; the full turn of
// the complete crown journals the count again.
TEST_P(CircPatternEditScenarioTest, TheJournalFollowsTheActsInOrder) {
  OpenEdit();
  const size_t mark = Journal().size();
  Type(Value::Instances, "8");
  SelectAxialMode(kCompleteCrown);
  Reverse();
  ToggleAlignment();
  PickAxis("Axis.Z2");
  user->OK();
  std::vector<std::string> patternCalls;
  std::vector<std::string> valuesBeforeCrown;
  std::vector<std::string> valuesAfterCrown;
  for (const std::string& call : CallsSince(mark)) {
    if (call.rfind("put_Value ", 0) != 0)
      patternCalls.push_back(call);
    else
      (patternCalls.empty() ? valuesBeforeCrown : valuesAfterCrown).push_back(call);
  }
  const std::vector<std::string> expected = {"put_CircularPatternParameters 1", "put_RotationOrientation False",
                                             "put_RadialAlignment False", "SetRotationAxis ref(line#)",
                                             "SetRotationCenter Nothing"};
  EXPECT_EQ(patternCalls, expected);
  const auto spacing = std::find(valuesBeforeCrown.begin(), valuesBeforeCrown.end(), "put_Value 30");
  ASSERT_NE(spacing, valuesBeforeCrown.end());
  EXPECT_NE(std::find(spacing, valuesBeforeCrown.end(), "put_Value 8"), valuesBeforeCrown.end());
  EXPECT_NE(std::find(valuesAfterCrown.begin(), valuesAfterCrown.end(), "put_Value 8"), valuesAfterCrown.end());
}

TEST_P(CircPatternEditScenarioTest, TheEditWorksWithTheJournalOff) {
  QARMacroJournal::StopRecording();
  const int items = QARMacroJournal::GetItemCount();
  OpenEdit();
  PlayEverything(*this);
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items);
  EXPECT_EQ(Instances(), 8);
  EXPECT_DOUBLE_EQ(AngularSpacing(), 40.0);
  EXPECT_EQ(Circles(), 2);
  EXPECT_FALSE(RotationOrientation());
  EXPECT_FALSE(RadialAlignment());
  EXPECT_EQ(Axis(), Named("Axis.Z2"));
  EXPECT_TRUE(ShownKeys().empty());
}

// Preview applies what the panel holds and leaves the command running.
TEST_P(CircPatternEditScenarioTest, PreviewLeavesTheCommandRunning) {
  OpenEdit();
  Type(Value::Instances, "4");
  user->Apply();
  EXPECT_TRUE(EditRunning());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Instances(), 4);
  user->Cancel();
  EXPECT_EQ(Instances(), 6);
}

// Edits that change nothing leave nothing behind: the values the panels make for themselves go
// with them, whether the edit ends with OK or Cancel, for a pattern made before it kept a total
// angle and a crown thickness of its own (level 129) as for one made now. Both show the total
// angle and the crown thickness their counts and spacings give.
TEST_P(CircPatternEditScenarioTest, EditsThatChangeNothingLeaveNothingBehind) {
  for (const int level : {129, 0}) {
    SCOPED_TRACE(level ? "made at level 129" : "made now");
    CircSpec spec;
    spec.circles = 3;
    MakeScene(spec);
    if (level) QARSpecObject::From(pattern)->SetAttribute("CreationLevel", level);
    OpenEdit();
    EXPECT_DOUBLE_EQ(Shown(Value::TotalAngle), 150.0);
    EXPECT_DOUBLE_EQ(Shown(Value::CrownThickness), 20.0);
    user->OK();
    const std::string once = QARModelFingerprint(box.part);
    for (int edit = 0; edit < 2; ++edit) {
      OpenEdit();
      user->OK();
      OpenEdit();
      user->Cancel();
    }
    EXPECT_EQ(QARModelFingerprint(box.part), once);
    EXPECT_TRUE(ShownKeys().empty());
  }
}

// A pattern whose item makes no solid opens with its message.
TEST_P(CircPatternEditScenarioTest, APatternOfAnItemWithoutSolidOpensWithItsMessage) {
  QARSpecObject* hollow = QARAddTestFeature(box.body, "Solid", "Hollow.1", 2);
  ASSERT_NE(hollow, nullptr);
  SetItemInModel(hollow);
  OpenEdit();
  const std::vector<std::string> keys = ShownKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "PrtPattInp1");
  EXPECT_TRUE(EditRunning());
  user->Cancel();
  EXPECT_FALSE(EditRunning());
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternEditScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The classic panel echoes the axial mode as it fills, then again when the angular combo's line
// it selects runs the combo's handler: two entries with the mode's code, and the combos show the
// modes.
class CircPatternClassicFillScenarioTest : public CircPatternScene {};

TEST_F(CircPatternClassicFillScenarioTest, TheFillAndTheAngularCombosHandlerEachEchoTheMode) {
  struct Case {
    int axial;
    int shown;
    const char* journal;
  };
  const Case cases[] = {{-1, kInstancesAndAngularSpacing, "put_CircularPatternParameters 0"},
                        {kInstancesAndTotalAngle, kInstancesAndTotalAngle, "put_CircularPatternParameters 0"},
                        {kAngularSpacingAndTotalAngle, kAngularSpacingAndTotalAngle, "put_CircularPatternParameters 0"},
                        {kCompleteCrown, kCompleteCrown, "put_CircularPatternParameters 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axial mode " << c.axial);
    CircSpec spec;
    spec.axialMode = c.axial;
    MakeScene(spec);
    const size_t mark = Journal().size();
    OpenEdit();
    EXPECT_EQ(CallsOf(mark, "put_CircularPatternParameters"), (std::vector<std::string>{c.journal, c.journal}));
    EXPECT_EQ(AxialModeOfPattern(), c.shown);
    EXPECT_EQ(ShownAxialMode(), c.shown);
    EXPECT_TRUE(CallsOf(mark, "put_AngularDrivingMode").empty());
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// The same acts on the classic and on the widget panel leave the same pattern and write the same
// journal.
class CircPatternGenerationsScenarioTest : public CircPatternScene {};

TEST_F(CircPatternGenerationsScenarioTest, BothPanelsWriteTheSameJournalAndMakeTheSamePattern) {
  ExpectBothPanelsWriteTheSameJournalAndMakeTheSamePattern([this] { MakeScene(CircSpec{}); }, JournalFrom::TheOpenPanel,
                                                           [this] { PlayEverything(*this); });
}

// The widget panel keeps whether its layout options were open, from one OK to the next edit;
// Cancel keeps no preference.
class CircPatternLayoutPreferenceScenarioTest : public CircPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    CircPatternScene::SetUp();
  }
};

TEST_F(CircPatternLayoutPreferenceScenarioTest, TheLayoutOptionsOpenAsTheLastOKLeftThem) {
  ExpectTheLayoutOptionsOpenAsTheLastOKLeftThem();
}

}  // namespace

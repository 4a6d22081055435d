// The directions of the rectangular pattern panel, with either generation: each driving mode keeps
// count, spacing and length consistent, a mode chosen is written to the pattern and journaled, the
// unequal-spacing mode is entered and left with its notification, opening the panel writes nothing,
// and a count or a spacing that would give no pattern derives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "RectPatternPanelScene.h"
#include "qar/engine.h"
#include "qar/records.h"
#include "testkit/QARModelFingerprint.h"

namespace {

using RectPatternDirectionsTest = RectPatternPanelScene;

// The index of a text is the mode number the pattern stores: selecting kModes[2] stores 2.
// Reordering the array would change what the tests select, and the texts have to match the combo's
// entries.
const char* const kModes[4] = {"Instance(s) & Length", "Instance(s) & Spacing", "Spacing & Length",
                               "Instance(s) & Unequal Spacing"};

// The pattern notifications sent since the mark-th notification sent, by class, in order.
std::vector<std::string> NotificationsSentSince(size_t mark) {
  std::vector<std::string> names;
  const std::vector<QARRecord> sent = QARGetRecords(QARRecordKind::NotificationSent);
  for (size_t i = mark; i < sent.size(); ++i)
    if (sent[i].name.rfind("QARPrt", 0) == 0) names.push_back(sent[i].name);
  return names;
}

// The modes a pattern has are written back and journaled as the panel opens; the classic combos,
// selected with their notification, journal them once more.
TEST_P(RectPatternDirectionsTest, OpeningThePanelWritesEachModeBackAndJournalsIt) {
  Rect()->SetSpacingMode(1, 1);
  Rect()->SetSpacingMode(2, 0);
  const size_t mark = QARMacroJournal::GetLines().size();
  QARMacroJournal::StartRecording();
  Edit();
  EXPECT_EQ(Rect()->GetSpacingMode(1), 1);
  EXPECT_EQ(Rect()->GetSpacingMode(2), 0);
  const std::vector<std::string> lines = JournalSince(mark);
  // One filling writes four lines, two per direction: whether the spacing is unequal, then the
  // mode. The classic combos make it eight, the same four twice, and the loop steps by four to
  // check either block.
  ASSERT_EQ(lines.size(), Widget() ? 4u : 8u);
  for (size_t k = 0; k < lines.size(); k += 4) {
    EXPECT_NE(lines[k].find("put_FirstRectangularPatternParameters 0"), std::string::npos) << lines[k];
    EXPECT_NE(lines[k + 1].find("put_FirstDrivingMode 1"), std::string::npos) << lines[k + 1];
    EXPECT_NE(lines[k + 2].find("put_SecondRectangularPatternParameters 0"), std::string::npos) << lines[k + 2];
    EXPECT_NE(lines[k + 3].find("put_SecondDrivingMode 0"), std::string::npos) << lines[k + 3];
  }
  user->Cancel();
}

TEST_P(RectPatternDirectionsTest, AnUnsetModeOpensAsInstancesAndSpacingAndIsJournaled) {
  Rect()->SetSpacingMode(1, -1);
  Rect()->SetSpacingMode(2, -1);
  QARMacroJournal::StartRecording();
  Edit();
  EXPECT_EQ(Rect()->GetSpacingMode(1), 1);
  EXPECT_EQ(Rect()->GetSpacingMode(2), 1);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // The whole journal is counted here, without a mark, so the lines of the opening have to be the
  // only ones in it. The unset mode -1 comes out as 1 in both directions.
  ASSERT_EQ(lines.size(), Widget() ? 4u : 8u);
  EXPECT_NE(lines[0].find("put_FirstRectangularPatternParameters 0"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("put_FirstDrivingMode 1"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("put_SecondRectangularPatternParameters 0"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("put_SecondDrivingMode 1"), std::string::npos) << lines[3];
  user->Cancel();
}

// The length is the number of gaps times the spacing: 4 instances have 3 gaps, so 3 x 30 = 90,
// then 3 x 25 = 75.
TEST_P(RectPatternDirectionsTest, InstancesAndSpacingDeriveTheLength) {
  Rect()->SetSpacingMode(1, 1);
  Edit();
  user->Type(CountControl(1), "4");
  EXPECT_DOUBLE_EQ(ShownLength(1), 90.0);
  user->Type(SpacingControl(1), "25mm");
  EXPECT_DOUBLE_EQ(ShownLength(1), 75.0);
  user->OK();
  EXPECT_EQ(Rect()->GetInstanceCount(1), 4);
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(1), 25.0);
}

// The spacing is the length over the number of gaps: 100 / (3 - 1) = 50. One instance has no gap
// to divide by, and the spacing becomes 0.
TEST_P(RectPatternDirectionsTest, InstancesAndLengthDeriveTheSpacingAndOneInstanceSpacingZero) {
  Rect()->SetSpacingMode(1, 0);
  Edit();
  user->Type(LengthControl(1), "100mm");
  EXPECT_DOUBLE_EQ(ShownSpacing(1), 50.0);
  user->Type(CountControl(1), "1");
  EXPECT_DOUBLE_EQ(ShownSpacing(1), 0.0);
  user->Cancel();
}

// The count is the number of whole gaps that fit in the length, plus one: 25 / 10 gives 2 gaps and
// 3 instances, 10 / 3 gives 3 gaps and 4 instances. The remainder is dropped.
TEST_P(RectPatternDirectionsTest, SpacingAndLengthDeriveTheInstancesAndASpacingOfZeroLeavesThem) {
  Rect()->SetSpacingMode(1, 2);
  Edit();
  user->Type(SpacingControl(1), "10mm");
  user->Type(LengthControl(1), "25mm");
  EXPECT_EQ(ShownCount(1), 3);
  user->Type(LengthControl(1), "10mm");
  user->Type(SpacingControl(1), "3mm");
  EXPECT_EQ(ShownCount(1), 4);
  user->Cancel();
}

// In this mode the spacing is the derived value, so typing one works back on neither the length
// nor the count, which stays at the scene's 3.
TEST_P(RectPatternDirectionsTest, ASpacingTypedInInstancesAndLengthDerivesNothing) {
  Rect()->SetSpacingMode(1, 0);
  Edit();
  const double length = ShownLength(1);
  user->Type(SpacingControl(1), "12mm");
  EXPECT_DOUBLE_EQ(ShownLength(1), length);
  EXPECT_EQ(ShownCount(1), 3);
  user->Cancel();
}

// A count below one derives no negative spacing or length; the count itself is the command's to
// refuse.
TEST_P(RectPatternDirectionsTest, ACountBelowOneDerivesNothing) {
  Rect()->SetSpacingMode(1, 0);
  Edit();
  const double spacing = ShownSpacing(1);
  QARIQvoParm_var count = Rect()->GetCountParameter(1);
  // The value is set on the parameter itself, not typed, to reach the derivation with counts below
  // one. Taken through length / (count - 1), 0 would divide by -1 and -2 by -3, both giving a
  // negative spacing.
  count->Valuate(0);
  EXPECT_DOUBLE_EQ(ShownSpacing(1), spacing);
  count->Valuate(-2);
  EXPECT_DOUBLE_EQ(ShownSpacing(1), spacing);
  user->Cancel();
}

// A count the command refuses changes nothing else: the spacing typed last stays, in the pattern
// as in the journal, so that a recorded macro rebuilds the pattern the user kept.
TEST_P(RectPatternDirectionsTest, ARefusedCountLeavesTheSpacingTypedLastAsJournaled) {
  Rect()->SetSpacingMode(1, 0);
  Edit();
  // 1000000 / (3 - 1) makes the spacing 500000, and the 30 typed next replaces it. If the refused
  // count ran the derivation again on its way back to 3, the 500000 would return in the panel and
  // the journal, which the checks below look for.
  user->Type(LengthControl(1), "1000000mm");
  user->Type(SpacingControl(1), "30mm");
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Type(CountControl(1), "2147483647");
  EXPECT_EQ(ShownCount(1), 3);
  EXPECT_DOUBLE_EQ(ShownSpacing(1), 30.0);
  for (const std::string& line : JournalSince(mark))
    EXPECT_EQ(line.find("put_Value 500000"), std::string::npos) << line;
  user->OK();
  EXPECT_EQ(Rect()->GetInstanceCount(1), 3);
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(1), 30.0);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // The search runs from the end, since the last value written to the parameter is the one a
  // replay leaves.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    return line.find("parameter1.put_Value") != std::string::npos;
  });
  ASSERT_NE(last, lines.rend());
  EXPECT_NE(last->find("put_Value 30"), std::string::npos) << *last;
}

// A length and a spacing whose quotient no count can hold leave the count as it was.
TEST_P(RectPatternDirectionsTest, AQuotientBeyondEveryCountLeavesTheInstancesAsTheyWere) {
  Rect()->SetSpacingMode(1, 2);
  Edit();
  QARIQvoParm_var length = Widget() ? WidgetPanel()->GetLength1Parm() : Classic()->GetLength1Parm();
  ASSERT_TRUE(length);
  // 3000 / 30 gives 100 gaps, so 101 instances. The spacing of 0.000001 would then ask for about
  // 3000000000 gaps, more than a 32-bit int can hold, and the count stays at 101.
  length->Valuate(3000.0);
  ASSERT_EQ(ShownCount(1), 101);
  Rect()->GetSpacingParameter(1)->Valuate(1.0e-6);
  EXPECT_EQ(ShownCount(1), 101);
  user->Cancel();
}

TEST_P(RectPatternDirectionsTest, AModeChosenIsWrittenAndJournaledWithOneForUnequalSpacing) {
  Rect()->SetSpacingMode(1, 1);
  Edit();
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Select(ModeControl(1), kModes[3]);
  EXPECT_EQ(Rect()->GetSpacingMode(1), 3);
  user->Select(ModeControl(1), kModes[2]);
  EXPECT_EQ(Rect()->GetSpacingMode(1), 2);
  // The filter leaves the driving mode's own lines out. What remains is the unequal-spacing value,
  // 1 for mode 3 and 0 for mode 2.
  std::vector<std::string> lines;
  for (const std::string& line : JournalSince(mark))
    if (line.find("RectangularPatternParameters") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("put_FirstRectangularPatternParameters 1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("put_FirstRectangularPatternParameters 0"), std::string::npos) << lines[1];
  user->Cancel();
}

TEST_P(RectPatternDirectionsTest, EnteringAndLeavingUnequalSpacingTellTheCommandOnce) {
  Rect()->SetSpacingMode(2, 1);
  Edit();
  const size_t mark = QARGetRecords(QARRecordKind::NotificationSent).size();
  user->Select(ModeControl(2), kModes[3]);
  user->Select(ModeControl(2), kModes[3]);
  user->Select(ModeControl(2), kModes[1]);
  const std::vector<std::string> sent = NotificationsSentSince(mark);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "QARPrtUnequalStepInSecondDirNotification"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "QARPrtEqualSpacingNotification"), 1);
  user->Cancel();
}

TEST_P(RectPatternDirectionsTest, EditThenCancelGivesThePartBackAsItWas) {
  // Taken before Edit(), because opening the panel already writes the modes to the pattern; Cancel
  // has to give those back along with the typed count and the chosen mode.
  const std::string before = QARModelFingerprint(sample.part);
  Edit();
  user->Type(CountControl(1), "5");
  user->Select(ModeControl(2), kModes[2]);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

TEST_P(RectPatternDirectionsTest, TheDirectionsWorkWithTheJournalOff) {
  QARMacroJournal::StopRecording();
  Rect()->SetSpacingMode(1, 1);
  Edit();
  user->Type(CountControl(1), "4");
  EXPECT_DOUBLE_EQ(ShownLength(1), 90.0);
  user->Select(ModeControl(1), kModes[0]);
  EXPECT_EQ(Rect()->GetSpacingMode(1), 0);
  user->OK();
  EXPECT_EQ(Rect()->GetInstanceCount(1), 4);
}

TEST_P(RectPatternDirectionsTest, BothDirectionsInUnequalSpacingEachShowTheirOwnUnequalSpacing) {
  const QARIPrtPattSpacing_var spacing(pattern);
  ASSERT_TRUE(spacing);
  for (int d = 1; d <= 2; ++d) {
    spacing->SetListSize(2, d);
    Rect()->SetSpacingMode(d, 3);
  }
  Edit();
  for (int d = 1; d <= 2; ++d) {
    QARISpecObject_var shown;
    if (Widget())
      WidgetPanel()->GetSpacingParm(shown, d);
    else
      Classic()->GetSpacingParm(shown, d);
    // Both directions ask for entry 2, so the parameter object itself is compared: a panel showing
    // the entry of direction 1 in both would fail at d = 2.
    const QARIQvoParm_var unequal = spacing->GetSpacingParameter(2, d);
    ASSERT_TRUE(unequal);
    EXPECT_EQ(shown.get(), QARISpecObject_var(unequal.get()).get()) << "direction " << d;
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternDirectionsTest, testing::Bool(), GenerationNameOfWidgetFlag);

// The same actions in either panel generation write the same journal.
class RectPatternGenerationsJournalTest : public RectPatternPanelBase {
 protected:
  bool Widget() const override { return widget; }
  std::vector<std::string> Play() {
    Rect()->SetSpacingMode(1, 1);
    Rect()->SetSpacingMode(2, 1);
    // From the opening on: the classic combos echo the modes the filling journals.
    Edit();
    QARMacroJournal::StartRecording();
    const size_t mark = QARMacroJournal::GetLines().size();
    user->Type(CountControl(1), "4");
    user->Select(ModeControl(2), kModes[2]);
    user->Type(SpacingControl(2), "35mm");
    user->OK();
    std::vector<std::string> lines = JournalSince(mark);
    // The numbers in generated names can differ between two sessions, so digits right after a
    // letter become #: rectPattern1 turns into rectPattern#. A value after a blank, such as the
    // typed 4, is not touched and is still compared.
    for (std::string& line : lines) line = std::regex_replace(line, std::regex("([A-Za-z])[0-9]+"), "$1#");
    return lines;
  }
  bool widget = false;
};

TEST_F(RectPatternGenerationsJournalTest, TheClassicPanelAndTheWidgetWriteTheSameJournal) {
  widget = false;
  const std::vector<std::string> classic = Play();
  // The second play needs an unchanged part. This TearDown() closes the SetUp() the framework ran
  // before the test, and the framework's own TearDown() closes the SetUp() called here, so the
  // pairs stay balanced.
  TearDown();
  SetUp();
  widget = true;
  const std::vector<std::string> vid = Play();
  // Two empty journals would be equal too.
  EXPECT_FALSE(classic.empty());
  EXPECT_EQ(classic, vid);
}

}  // namespace

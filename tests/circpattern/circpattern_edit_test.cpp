// Editing a circular pattern of the sample pad in either panel: the instance handles about the
// axis, the values typed in each mode and what they derive, the orientations, and Cancel giving
// the pattern back as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "CircPatternPanelScene.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using CircPatternEditTest = CircPatternPanelScene;

// The angles and radii are taken in the XY plane about the origin, so this check holds only while
// the sample's axis is the Z axis through it.
TEST_P(CircPatternEditTest, TheEditShowsAHandleAtEveryInstanceTurnedAboutTheAxisAndHidesTheItemsOwn) {
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  // The four include the item's own place at index 0, so the loop below starts at 1 and covers the
  // three copies.
  EXPECT_EQ(command->GetInstanceHandles().Size(), 4);
  QARPrtSingleSite* own = Handle(command, 0, 0);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->GetSiteState(), -1);
  EXPECT_EQ(own->GetVisibility(), 0);
  QARMathPoint item;
  Circ()->GetItemPosition(item);
  const double radius = std::hypot(item.GetX(), item.GetY());
  for (int j = 1; j < 4; ++j) {
    QARPrtSingleSite* handle = Handle(command, 0, j);
    ASSERT_TRUE(handle) << j;
    const QARMathPoint at = handle->GetPosition();
    // Every instance stays on the item's circle, 45 degrees further at each step.
    EXPECT_NEAR(std::hypot(at.GetX(), at.GetY()), radius, 1e-9) << j;
    EXPECT_NEAR(at.GetZ(), item.GetZ(), 1e-9) << j;
    const double turned = std::atan2(at.GetY(), at.GetX()) - std::atan2(item.GetY(), item.GetX());
    // atan2 jumps from 180 to -180 degrees, so the difference is folded by whole turns: an item at
    // 170 with its first copy at -145 gives -315, less 45 is -360, which folds to 0.
    EXPECT_NEAR(std::remainder(turned / QARDegreeToRadian - 45.0 * j, 360.0), 0.0, 1e-9) << j;
  }
  user->Cancel();
}

TEST_P(CircPatternEditTest, AnAngleIsStoredInDegreesAsTypedAndCancelGivesThePatternBack) {
  const std::string before = QARModelFingerprint(sample.part);
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Edit());
  // With the four instances kept, the following total is (4 - 1) * 30 = 90 degrees.
  user->Type(SpacingControl(2), "30deg");
  EXPECT_DOUBLE_EQ(Circ()->GetAngularSpacing(), 30.0);
  EXPECT_DOUBLE_EQ(Circ()->GetAngularSpacingParameter()->GetRealValue(), 30.0);
  // Instances and spacing drive: the total angle follows, in degrees too.
  EXPECT_DOUBLE_EQ(Circ()->GetTotalAngle(), 90.0);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

TEST_P(CircPatternEditTest, ReverseAndTheRadialAlignmentFlipTheirFlagAndAreJournaled) {
  QARMacroJournal::StartRecording();
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  // Marked once the panel is open, so that only the lines of the three clicks below are counted.
  const size_t mark = QARMacroJournal::GetLines().size();
  QARPrtSingleSite* handle = Handle(command, 0, 1);
  ASSERT_TRUE(handle);
  // One number stands for the position here; the test checks that it changes, not by what angle.
  const double before = handle->GetPosition().GetY() - handle->GetPosition().GetX();
  user->Click(ReverseControl());
  EXPECT_FALSE(Circ()->GetRotationOrientation());
  // The handle is looked up again by its indices, so nothing depends on the old pointer outliving
  // the click.
  handle = Handle(command, 0, 1);
  ASSERT_TRUE(handle);
  // Reversed, the first instance lies on the other side of the item.
  EXPECT_NE(handle->GetPosition().GetY() - handle->GetPosition().GetX(), before);
  user->Click(AlignmentControl());
  EXPECT_FALSE(Circ()->GetRadialAlignment());
  user->Click(ReverseControl());
  EXPECT_TRUE(Circ()->GetRotationOrientation());
  const std::vector<std::string> lines = JournalSince(mark);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("put_RotationOrientation False"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("put_RadialAlignment False"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("put_RotationOrientation True"), std::string::npos) << lines[2];
  user->OK();
}

TEST_P(CircPatternEditTest, OKKeepsTheTypedCountAndTheCommandWorksWithTheJournalOff) {
  ASSERT_TRUE(Edit());
  user->Type(CountControl(2), "6");
  user->OK();
  EXPECT_EQ(Circ()->GetAngularCount(), 6);
  // The spacing stays at 45 degrees, so six instances span (6 - 1) * 45 = 225.
  EXPECT_DOUBLE_EQ(Circ()->GetTotalAngle(), 225.0);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

TEST_P(CircPatternEditTest, TheJournalOfAnEditReplaysToTheSamePattern) {
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit());
  // In this mode the spacing and the total angle drive and the count follows: 300 / 50 gives six
  // steps, hence seven instances.
  user->Select(ModeControl(2), "2");
  user->Type(LengthControl(2), "300deg");
  user->Type(SpacingControl(2), "50deg");
  user->Click(ReverseControl());
  // Here the count and the spacing drive the crown: two circles are one spacing apart, which gives
  // the thickness of 20 checked at the end.
  user->Select(ModeControl(1), "1");
  user->Type(CountControl(1), "2");
  user->OK();
  EXPECT_EQ(Circ()->GetAngularCount(), 7);
  replay.Undo(sample.part);
  // Without this check, a pattern that still held the edit's values would let the comparisons
  // after the replay pass without proving anything.
  ASSERT_EQ(Circ()->GetAngularCount(), 4);
  EXPECT_EQ(replay.Replay(sample.part), "");
  EXPECT_EQ(Circ()->GetAngularMode(), 2);
  EXPECT_EQ(Circ()->GetRadialMode(), 1);
  EXPECT_EQ(Circ()->GetAngularCount(), 7);
  EXPECT_DOUBLE_EQ(Circ()->GetAngularSpacing(), 50.0);
  EXPECT_DOUBLE_EQ(Circ()->GetTotalAngle(), 300.0);
  EXPECT_FALSE(Circ()->GetRotationOrientation());
  EXPECT_EQ(Circ()->GetCircleCount(), 2);
  EXPECT_DOUBLE_EQ(Circ()->GetCrownThickness(), 20.0);
}

// A half step checked on a staggered crown turns the odd circle's handles at once, by half the
// angular spacing (the widget offers the half step whatever the older releases read).
using CircPatternWidgetEditTest = CircPatternPanelScene;

TEST_P(CircPatternWidgetEditTest, AHalfStepTurnsTheOddCirclesHandlesAtOnce) {
  // These switches are globals that outlive the test, so they are set before the panel opens and
  // put back to 0 at the end.
  prt_stagger_circpattern = 1;
  prt_pattern_stagger_half = 1;
  // A second circle is needed for there to be an odd one, index 1, to turn.
  Circ()->GetCircleCountParameter()->Valuate(2);
  Circ()->GetStaggerStepParameter()->Valuate(5.0);
  Circ()->SetStaggered(true);
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  auto angleOf = [&](int i, int j) {
    QARPrtSingleSite* handle = Handle(command, i, j);
    // 1000 lies outside the -180 to 180 that atan2 can give, so it marks a missing handle; if both
    // are missing the difference is 0, which still fails the check for 22.5.
    if (!handle) return 1000.0;
    const QARMathPoint at = handle->GetPosition();
    return std::atan2(at.GetY(), at.GetX()) / QARDegreeToRadian;
  };
  const double before = angleOf(1, 1) - angleOf(0, 1);
  user->Check("CheckHalfSpacing", true);
  ASSERT_EQ(Circ()->GetHalfStep(), 1);
  // Half of the 45 degree spacing is 22.5, measured between the same instance index on both
  // circles.
  EXPECT_NEAR(std::remainder(angleOf(1, 1) - angleOf(0, 1), 360.0), 22.5, 1e-9) << "before: " << before;
  user->Cancel();
  prt_stagger_circpattern = 0;
  prt_pattern_stagger_half = 0;
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternEditTest, testing::Bool(), GenerationNameOfWidgetFlag);
// Both suite names are aliases of one fixture, but each is instantiated by its own name, which
// lets the half step test run for the widget panel alone.
INSTANTIATE_TEST_SUITE_P(Widget, CircPatternWidgetEditTest, testing::Values(true), GenerationNameOfWidgetFlag);

}  // namespace

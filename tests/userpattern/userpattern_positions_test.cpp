// The positions of a user pattern picked in its edit: a sketch's points, a 3D point taken in and
// out again, a geometrical set as a whole, an element that gives no position, and the journal
// lines that rebuild them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"

namespace {

using UserPatternPositionsTest = UserPatternTest;

TEST_F(UserPatternPositionsTest, TheEditShowsOneHandlePerCornerOfTheSketch) {
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  // The count includes the item itself: 1 + 4 corners = 5, while handles stand only for the four
  // positions.
  EXPECT_EQ(Count(), 5);
  const std::vector<QARMathPoint> shown = ShownHandlePositions(command);
  ASSERT_EQ(shown.size(), 4u);
  // The corner (200, 0) moves the item in the sketch's plane.
  EXPECT_EQ(shown[1], QARMathPoint(200, 0, 10));
  user->Cancel();
}

TEST_F(UserPatternPositionsTest, APointPickedJoinsThePositionsAndAPickAgainTakesItOut) {
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), (std::vector<std::string>{"Sketch.Corners", "Point.A"}));
  // Four corners and the point make five handles.
  EXPECT_EQ(ShownHandlePositions(command).size(), 5u);
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  user->OK();
  // Both picks write the same call, because the call toggles as the pick does: replayed, the first
  // adds the point and the second takes it out.
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{"userPattern1.AddFeatureToLocatePositions ref(zeroDimResult1)",
                                      "userPattern1.AddFeatureToLocatePositions ref(zeroDimResult1)"}));
  // The item and the four corners.
  EXPECT_EQ(Count(), 5);
}

TEST_F(UserPatternPositionsTest, ASketchWhosePointsAllStandAtTheItemGivesNoPosition) {
  // Only the place within the sketch's plane counts: (50, 25) is the item's own, although the item
  // stands at height 10.
  AddPointSketch("Sketch.AtItem", {{50, 25, 0}});
  ASSERT_TRUE(Edit());
  // Taken with the edit already open, so the comparison below isolates the refused pick from what
  // opening changes.
  const std::string before = QARModelFingerprint(sample.part);
  user->Pick("Sketch.AtItem");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp9"});
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  user->Cancel();
}

TEST_F(UserPatternPositionsTest, ASketchCountsItsPointsAwayFromTheItem) {
  AddPointSketch("Sketch.Three", {{50, 25, 0}, {150, 25, 0}, {250, 25, 0}});
  ASSERT_TRUE(Edit());
  // Picking the sketch already held removes it, leaving the new sketch alone to be counted.
  user->Pick("Sketch.Corners");
  user->Pick("Sketch.Three");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Three"});
  // The item plus the points at 150 and 250 make 3; the point at 50 coincides with the item and
  // adds nothing.
  EXPECT_EQ(Count(), 3);
  user->OK();
  EXPECT_EQ(Count(), 3);
}

TEST_F(UserPatternPositionsTest, AGeometricalSetIsTakenAsAWhole) {
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  EXPECT_EQ(PositionNames(), (std::vector<std::string>{"Sketch.Corners", "Set.1"}));
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(ShownHandlePositions(command).size(), 6u);
  // The set brings two positions to the four corners: six handles, and seven instances with the
  // item. The journal still names the set once, not its elements.
  EXPECT_EQ(Count(), 7);
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetLines(),
            std::vector<std::string>{"userPattern1.AddFeatureToLocatePositions ref(geometricalSet1)"});
}

TEST_F(UserPatternPositionsTest, EditAndCancelLeavesThePatternAsItWas) {
  // Read before the edit opens, so Cancel must also undo whatever opening did.
  const std::string before = QARModelFingerprint(sample.part);
  ASSERT_TRUE(Edit());
  user->Pick("Point.A");
  user->Pick("Sketch.Corners");
  // The click sends the next pick to the anchor; without it Point.B would join the positions.
  user->Click("AnchorSel");
  user->Pick("Point.B");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

TEST_F(UserPatternPositionsTest, WithoutPositionsOKIsRefused) {
  ASSERT_TRUE(Edit());
  // The pick takes out the only position; an empty list is allowed while editing and stops only
  // OK.
  user->Pick("Sketch.Corners");
  EXPECT_TRUE(PositionNames().empty());
  EXPECT_THROW(user->OK(), ScriptFailure);
  // The refused OK leaves the edit open, so it still has to be cancelled.
  user->Cancel();
}

}  // namespace

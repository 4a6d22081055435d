// The references of a rectangular pattern's directions: a line picked after a click in a
// reference field becomes that direction's, journaled, with its arrow along it; one parallel to
// the other direction is refused with its message and leaves the direction empty; a plane gives
// both directions and both fields show it; Cancel gives the references back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"

namespace {

using RectPatternDirectionTest = RectPatternTest;

TEST_F(RectPatternDirectionTest, ALinePickedForTheFirstDirectionTakesItsPlace) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  user->Click("FraRefDir1");
  user->Pick("Line.Z");
  EXPECT_EQ(Rect()->GetFirstDirectionReference().get(), QARISpecObject_var(lineZ).get());
  EXPECT_DOUBLE_EQ(command->GetFirstArrow()->GetDirection().GetZ(), 1.0);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("rectPattern1.SetFirstDirection ", 0), 0u) << lines[0];
  // Five instances and the item's own, hidden.
  EXPECT_EQ(command->GetInstanceHandles().Size(), 6);
  user->OK();
  EXPECT_EQ(Rect()->GetFirstDirectionReference().get(), QARISpecObject_var(lineZ).get());
}

TEST_F(RectPatternDirectionTest, ADirectionParallelToTheOtherIsRefusedAndLeftEmpty) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Click("FraRefDir1");
  user->Pick("Line.Y");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp18"});
  EXPECT_FALSE(Rect()->GetFirstDirectionReference());
  EXPECT_EQ(Rect()->GetSecondDirectionReference().get(), QARISpecObject_var(lineY).get());
  EXPECT_FALSE(command->GetFirstArrow()->GetVisibility());
  user->Cancel();
}

TEST_F(RectPatternDirectionTest, APlaneGivesBothDirectionsAndCancelGivesTheLinesBack) {
  const std::string before = QARModelFingerprint(sample.part);
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  QARMacroJournal::StartRecording();
  user->Click("FraRefDir2");
  user->Pick("Plane.XY");
  EXPECT_EQ(Rect()->GetFirstDirectionReference().get(), QARISpecObject_var(plane).get());
  EXPECT_EQ(Rect()->GetSecondDirectionReference().get(), QARISpecObject_var(plane).get());
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("rectPattern1.SetFirstDirection ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("rectPattern1.SetSecondDirection ", 0), 0u) << lines[1];
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

}  // namespace

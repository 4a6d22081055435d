// The axis of a circular pattern: a line picked as it, a planar face as its support (a plane
// feature is refused), a centre point picked before there is an axis, which is refused, and an
// axis whose cells are gone, shown unresolved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CircPatternPanelScene.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class CircPatternAxisTest : public CircPatternPanelScene {
 protected:
  std::string AxisField() const { return Widget() ? "RefDirSelector" : "FraRefDir"; }
  std::vector<std::string> PatternLinesSince(size_t mark) const {
    std::vector<std::string> lines;
    for (const std::string& line : JournalSince(mark))
      if (line.rfind("circPattern1.", 0) == 0) lines.push_back(line);
    return lines;
  }
};

TEST_P(CircPatternAxisTest, ALinePickedAsTheAxisTakesItsPlaceAndTheCentreIsRemoved) {
  QARMacroJournal::StartRecording();
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Click(AxisField());
  user->Pick("Line.X");
  EXPECT_EQ(Circ()->GetAxialReference().get(), QARISpecObject_var(lineX).get());
  EXPECT_FALSE(Circ()->GetRotationCenter());
  const std::vector<std::string> lines = PatternLinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("circPattern1.SetRotationAxis ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("circPattern1.SetRotationCenter ", 0), 0u) << lines[1];
  // The first arrow points from the axis towards the item, square to the axis.
  EXPECT_NEAR(command->GetFirstArrow()->GetDirection().GetX(), 0.0, 1e-9);
  user->OK();
  EXPECT_EQ(Circ()->GetAxialReference().get(), QARISpecObject_var(lineX).get());
}

// A plane feature is told as no support and taken all the same; a planar face gives its normal.
TEST_P(CircPatternAxisTest, APlanarFaceGivesItsNormalAsTheAxisAndAPlaneFeatureIsToldButTaken) {
  ASSERT_TRUE(Edit());
  user->Click(AxisField());
  user->Pick("Plane.XY");
  EXPECT_EQ(Circ()->GetAxialReference().get(), QARISpecObject_var(plane).get());
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp3"});
  user->Click(AxisField());
  user->PickCell("face", "Top", "Pad.1");
  const QARISpecObject_var axis = Circ()->GetAxialReference();
  ASSERT_TRUE(axis);
  EXPECT_NE(axis.get(), QARISpecObject_var(lineZ).get());
  user->OK();
}

TEST_P(CircPatternAxisTest, ACentrePointWithoutAnAxisIsRefusedWithItsMessage) {
  Circ()->SetAxialReference(nullptr);
  ASSERT_TRUE(Edit());
  user->Click(AxisField());
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_FALSE(Circ()->GetRotationCenter());
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtPattInp14"), keys.end());
  user->Cancel();
}

// An axis given as a face whose cells the pad no longer makes: the edit opens with the axis shown
// unresolved, its message, the direction marked in error and no arrows about it; a new axis
// takes the mark away, and Cancel gives the pattern back.
TEST_P(CircPatternAxisTest, AnAxisThatNoLongerResolvesOpensUnresolvedWithItsMessageAndTheDirectionInError) {
  ASSERT_TRUE(Edit());
  user->Click(AxisField());
  user->PickCell("face", "Top", "Pad.1");
  user->OK();
  const QARISpecObject_var axis = Circ()->GetAxialReference();
  ASSERT_TRUE(QARIMfBRep_var(axis));
  QARSpecObject::From(axis.get())->SetAttribute("Cells", QARSpecObjectList{});
  ASSERT_NE(QARIMfBRep_var(axis)->IsAvailable(), S_OK);
  const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
  const size_t shown = ShownKeys().size();
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<long>(shown), keys.end()),
            std::vector<std::string>{"PrtPattInp2"});
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  const QARISpecAttrAccess_var access(pattern);
  EXPECT_TRUE(access->IsAttributeInError(QARKeySetVelmor::GetKeyCircPatternDirection()));
  EXPECT_EQ(command->GetFirstArrow()->GetVisibility(), 0);
  user->Click(AxisField());
  user->Pick("Line.X");
  EXPECT_FALSE(access->IsAttributeInError(QARKeySetVelmor::GetKeyCircPatternDirection()));
  user->Cancel();
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
}

// An axis that resolves opens as it is, without a message.
TEST_P(CircPatternAxisTest, AnAxisThatResolvesOpensWithoutMessage) {
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(command->GetNumberOfUnresolved(), 0);
  EXPECT_FALSE(QARISpecAttrAccess_var(pattern)->IsAttributeInError(QARKeySetVelmor::GetKeyCircPatternDirection()));
  EXPECT_EQ(command->GetFirstArrow()->GetVisibility(), 1);
  user->Cancel();
}

// An inactive item cannot be patterned: the edit opens with its message, the item marked in
// error and no arrows about the axis; Cancel gives the pattern back.
TEST_P(CircPatternAxisTest, AnInactiveItemOpensWithItsMessageAndTheItemInError) {
  QARIMechanicalProperties_var(sample.pad)->InActivate();
  const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp1"});
  EXPECT_TRUE(QARISpecAttrAccess_var(pattern)->IsAttributeInError(QARKeySetVelmor::GetKeyCircPatternItem()));
  EXPECT_EQ(command->GetFirstArrow()->GetVisibility(), 0);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
}

// A cylindrical face as the support turns the copies about the cylinder's axis; the journal of
// the edit, replayed on the pattern as it was, turns them about the same axis.
TEST_P(CircPatternAxisTest, ACylindricalSupportGivesItsAxisAndTheJournalGivesItAgain) {
  ASSERT_TRUE(QARSceneBuilder::AddCylinder("Cylinder.1", sample.body, {300, 0, 0}, 10.0, 30.0));
  QARReplayOverAnUndo replay;
  ASSERT_TRUE(Edit());
  user->Click(AxisField());
  user->PickCell("face", "Lateral", "Cylinder.1");
  ASSERT_TRUE(QARIMfBRep_var(Circ()->GetAxialReference()));
  user->OK();
  auto frame = [this] {
    QARMathAxis axis;
    QARMathPoint origin;
    QARMathDirection u, v;
    EXPECT_EQ(Circ()->GetAxisFrame(axis, origin, u, v), S_OK);
    return axis.GetThirdDirection();
  };
  const QARMathVector made = frame();
  EXPECT_NEAR(std::fabs(made.GetZ()), 1.0, 1e-9);
  replay.Undo(sample.part);
  ASSERT_FALSE(QARIMfBRep_var(Circ()->GetAxialReference()));
  EXPECT_EQ(replay.Replay(sample.part), "");
  const QARMathVector replayed = frame();
  EXPECT_NEAR(replayed.GetX(), made.GetX(), 1e-9);
  EXPECT_NEAR(replayed.GetY(), made.GetY(), 1e-9);
  EXPECT_NEAR(replayed.GetZ(), made.GetZ(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternAxisTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

// Coinciding positions of a geometrical set: labelled in the view, the later ones first, with
// their message, the set still taken; only points are compared with points (an element that is
// no point is never a duplicate), exactly; among thousands of positions the few that coincide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "qar/shapedesign.h"
#include "qar/zvnindicators.h"
#include "testkit/QARSceneBuilder.h"
#include "userpattern/PositionOverlaps.h"

namespace {

using UserPatternOverlapsTest = UserPatternTest;

std::string Text(const QARZVNUIRep* label) { return label->GetFirstText(1).ConvertToChar(); }

TEST_F(UserPatternOverlapsTest, TwoPointsAtTheSamePlaceAreLabelledTheLaterFirst) {
  QARSpecObject* twin = AddPoint("Set.P1bis", {10, 10, 10});
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp39"});
  EXPECT_EQ(PositionNames(), (std::vector<std::string>{"Sketch.Corners", "Set.1"}));
  const std::vector<QARZVNUIRep*>& labels = command->GetOverlapLabels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->GetReferenceSpec(1).get(), QARISpecObject_var(twin).get());
  EXPECT_EQ(Text(labels[0]), "Overlapping position 1");
  EXPECT_EQ(labels[1]->GetReferenceSpec(1)->GetName().str(), "Set.P1");
  EXPECT_EQ(Text(labels[1]), "Overlapping position 2");
  EXPECT_EQ(labels[0]->GetRecord(1)->icon, "I_StInfoP2.bmp");
  user->Cancel();
  EXPECT_TRUE(QARZVNUIRep::GetLiveLabels().empty());
}

TEST_F(UserPatternOverlapsTest, ElementsThatAreNoPointsAreNeverDuplicates) {
  // A sketch and a point at the origin: a sketch has no coordinates to compare.
  AddPoint("Set.Origin", {0, 0, 0});
  QARSpecObject* sketch = QARSceneBuilder::AddSketch("Set.Sketch", set, QARMathPlane(), 30, 30);
  ASSERT_TRUE(sketch);
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(command->GetOverlapLabels().empty());
  user->Cancel();
}

TEST_F(UserPatternOverlapsTest, PointsABillionthApartAreNoDuplicates) {
  AddPoint("Set.Near", {10, 10, 10 + 1e-9});
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(command->GetOverlapLabels().empty());
  user->Cancel();
}

TEST_F(UserPatternOverlapsTest, AnAxisSystemAtAPointsPlaceIsNoDuplicateOfIt) {
  AddAxisSystem("Set.Axes", {10, 10, 10});
  AddAxisSystem("Set.AxesBis", {10, 10, 10});
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  ASSERT_EQ(command->GetOverlapLabels().size(), 2u);
  EXPECT_EQ(command->GetOverlapLabels()[0]->GetReferenceSpec(1)->GetName().str(), "Set.AxesBis");
  EXPECT_EQ(command->GetOverlapLabels()[1]->GetReferenceSpec(1)->GetName().str(), "Set.Axes");
  user->Cancel();
}

TEST_F(UserPatternOverlapsTest, TheLabelsGoWhenTheSetIsRemoved) {
  AddPoint("Set.P1bis", {10, 10, 10});
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  user->Pick("Set.1");
  ASSERT_FALSE(command->GetOverlapLabels().empty());
  QARListValQARISpecObject_var removed;
  removed.Append(QARISpecObject_var(set));
  command->RemovePosElems(removed);
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Sketch.Corners"});
  EXPECT_TRUE(command->GetOverlapLabels().empty());
  user->Cancel();
}

// Among thousands of distinct positions none is a duplicate; one placed again is found, with the
// position it repeats.
TEST(UserPatternOverlapsManyTest, AmongThousandsOfPositionsOnlyTheOneRepeatedIsFound) {
  std::vector<QARBaseUnknown_var> held;
  QARListValQARISpecObject_var elements;
  for (int k = 0; k < 5000; ++k) {
    QARSpecObject* point = QARCreateZeroDimResult("P", k, 2.0 * k, 0.0);
    held.push_back(QARBaseUnknown_var::Adopt(point));
    elements.Append(QARISpecObject_var(point));
  }
  EXPECT_EQ(PositionOverlaps::Find(elements).Size(), 0);
  QARSpecObject* again = QARCreateZeroDimResult("Again", 1234, 2.0 * 1234, 0.0);
  held.push_back(QARBaseUnknown_var::Adopt(again));
  elements.Append(QARISpecObject_var(again));
  const QARListValQARBaseUnknown_var found = PositionOverlaps::Find(elements);
  ASSERT_EQ(found.Size(), 2);
  EXPECT_EQ(found[1]->GetImpl(), again->GetImpl());
  EXPECT_EQ(found[2]->GetImpl(), elements[1235]->GetImpl());
  held.clear();
}

}  // namespace

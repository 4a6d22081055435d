// The creation branches the selection chooses: what the hole factory is given and what the journal
// records for each, the picked point, a line that misses the support, and the part without material.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/features/part.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARUserGestures.h"

namespace {

using HoleBranchTest = HoleScenarioTest;

int Operation(QARSpecObject* hole) { return hole->GetInteger("CreationOperation"); }

TEST_F(HoleBranchTest, APickInTheViewPlacesTheHoleAtThePickedPoint) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30.0, 20.0, 20.0)), nullptr);
  ASSERT_NE(Hole(), nullptr);
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  EXPECT_EQ(origin, QARMathPoint(30.0, 20.0, 20.0));
  EXPECT_EQ(Operation(HoleSpec()), 8);
  EXPECT_EQ(Journal().front(), "hole1 = part1.AddNewHoleFromPoint(30, 20, 20, ref(reference1), 10)");
}

TEST_F(HoleBranchTest, AnEdgePickedBeforeTheSupportConstrainsTheHole) {
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  user.PickCell("edge", "Top/Front", "Pad.1");
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(Operation(HoleSpec()), 6);
  EXPECT_TRUE(HoleSpec()->GetObject("Edge1"));
  EXPECT_EQ(Journal().front().substr(0, Journal().front().find('(')), "hole1 = part1.AddNewHoleWithConstraint");
}

TEST_F(HoleBranchTest, ALineGivesThePositionWhereItCrossesTheSupportAndTheDirection) {
  QARSceneBuilder::AddLine("Line.9", sample.body, QARMathPoint(40, 10, 50), QARMathPoint(40, 10, 60));
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  user.Pick("Line.9");
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  EXPECT_EQ(origin, QARMathPoint(40, 10, 20));
  EXPECT_EQ(Operation(HoleSpec()), 8);
  EXPECT_TRUE(Hole()->GetDirectionElement());
  EXPECT_EQ(Journal().front(), "hole1 = part1.AddNewHoleFromPoint(40, 10, 20, ref(reference1), 10)");
  EXPECT_EQ(Journal().at(6), "hole1.SetDirection ref(line1)");
}

TEST_F(HoleBranchTest, ALineParallelToTheSupportIsRefusedAndTheSupportAskedAgain) {
  QARSceneBuilder::AddLine("Line.9", sample.body, QARMathPoint(0, 10, 50), QARMathPoint(10, 10, 50));
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  user.Pick("Line.9");
  user.PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Hole(), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp14"});
  EXPECT_EQ(creation->GetCurrentState()->GetName(), std::string("SurfState"));
  EXPECT_EQ(sample.part->FindByName("Line.9") != nullptr, true) << "the user's line stays in the part";
  user.PickCell("face", "Top", "Pad.1");
  EXPECT_NE(Hole(), nullptr);
}

TEST_F(HoleBranchTest, OnAPartWithoutMaterialTheCommandEndsAtOnceWithItsKey) {
  QARSpecObject* empty = QARCreatePart("Part2");
  QARFrmEditor::OpenEditor(empty);
  QARScriptedUser other(empty);
  other.Start("QARPrtCreateHoleCom");
  EXPECT_EQ(ShownKeys(), Lines{"PrtInp9"});
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
}

TEST_F(HoleBranchTest, OKEndsTheCreationWithTheHoleKept) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Type("FrmExtItems/Diameter", "12");
  user.OK();
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
  QARINewHole_var kept(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(kept);
  EXPECT_DOUBLE_EQ(kept->GetDiameter(), 12.0);
}

}  // namespace

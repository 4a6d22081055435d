// The creation branches the selection chooses: what the hole factory is given and what the journal
// records for each, the picked point, a line that misses the support, and the part without material.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using HoleBranchTest = HoleScenarioTest;

// The creation branch is read back from the hole itself: the tests below expect 8 when a point
// gives the position, picked or computed from a line, and 6 when an edge constrains it.
int Operation(QARSpecObject* hole) { return hole->GetInteger("CreationOperation"); }

TEST_F(HoleBranchTest, APickInTheViewPlacesTheHoleAtThePickedPoint) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30.0, 20.0, 20.0)), nullptr);
  ASSERT_NE(Hole(), nullptr);
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  EXPECT_EQ(origin, QARMathPoint(30.0, 20.0, 20.0));
  EXPECT_EQ(Operation(HoleSpec()), 8);
  // The face stands in the journal as a reference, while the point is written out as plain
  // coordinates.
  EXPECT_EQ(Journal().front(), "hole1 = part1.AddNewHoleFromPoint(30, 20, 20, ref(reference1), 10)");
}

// A picked point far from the origin of the assembly keeps its place in the part: the change of
// frame is made in double precision.
TEST_F(HoleBranchTest, APointPickedInAnAssemblyFarFromItsOriginIsPlacedExactlyInThePart) {
  auto product = QARSpecObject_var::Adopt(QARSpecObject::Create("Product", "Product.1"));
  // The product is shifted by 1e7 along x, so the pick at 10000030.3 in the assembly must come out
  // at 30.3 in the part.
  QARIMovable_var(product.get())->SetPosition(QARMathTransformation(QARMathVector(1e7, 0, 0)));
  auto inAssembly = QARHandle<QARPathElement>::Adopt(new QARPathElement(product.get()));
  inAssembly->AddChildElement(sample.part);
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  // The working path is given before the pick, because the pick is what creates the hole and needs
  // the assembly's position by then.
  creation->SetWorkingPath(inAssembly.get());
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.pad, "Top"));
  auto picked = QARHandle<QARGraphicElementIntersection>::Adopt(
      new QARGraphicElementIntersection(QARMathPoint(1e7 + 30.3, 20.7, 20)));
  path->AddChildElement(picked.get());
  QARCommandSelector::Get().OfferPick(path.get());
  ASSERT_NE(Hole(), nullptr);
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  // Near 1e7 neighbouring single precision values are 1 apart, which would lose the .3; in double
  // precision they are about 2e-9 apart, well inside this tolerance.
  EXPECT_NEAR(origin.GetX(), 30.3, 1e-6);
  EXPECT_NEAR(origin.GetY(), 20.7, 1e-6);
}

TEST_F(HoleBranchTest, AnEdgePickedBeforeTheSupportConstrainsTheHole) {
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  // The order matters: the face pick completes the selection and makes the hole, so the edge has
  // to be picked before it.
  user.PickCell("edge", "Top/Front", "Pad.1");
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  EXPECT_EQ(Operation(HoleSpec()), 6);
  EXPECT_TRUE(HoleSpec()->GetObject("Edge1"));
  // Only the text before the parenthesis is compared, which leaves the arguments of the call open.
  EXPECT_EQ(Journal().front().substr(0, Journal().front().find('(')), "hole1 = part1.AddNewHoleWithConstraint");
}

TEST_F(HoleBranchTest, ALineGivesThePositionWhereItCrossesTheSupportAndTheDirection) {
  // The line is drawn from z 50 to z 60 and the top face lies at z 20, so the expected point (40,
  // 10, 20) is on the line's extension, not between its ends.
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
  // The direction is a separate journal line after the creation; the index counts every line
  // before it, so a setting newly journalled earlier would shift it.
  EXPECT_EQ(Journal().at(6), "hole1.SetDirection ref(line1)");
}

TEST_F(HoleBranchTest, ALineParallelToTheSupportIsRefusedAndTheSupportAskedAgain) {
  // Both ends are at z 50, so the line runs level above the top face and has no crossing with it.
  QARSceneBuilder::AddLine("Line.9", sample.body, QARMathPoint(0, 10, 50), QARMathPoint(10, 10, 50));
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  user.Pick("Line.9");
  user.PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Hole(), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp14"});
  EXPECT_EQ(creation->GetCurrentState()->GetName(), std::string("SurfState"));
  EXPECT_EQ(sample.part->FindByName("Line.9") != nullptr, true) << "the user's line stays in the part";
  // The same face is now accepted without a new line being picked, which shows that the refusal
  // also dropped the line from the selection.
  user.PickCell("face", "Top", "Pad.1");
  EXPECT_NE(Hole(), nullptr);
}

TEST_F(HoleBranchTest, OnAPartWithoutMaterialTheCommandEndsAtOnceWithItsKey) {
  QARSpecObject* empty = QARCreatePart("Part2");
  QARFrmEditor::OpenEditor(empty);
  // The fixture's user works on the sample part, so the empty part needs a user of its own.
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
  // The command has ended, so the hole is looked up by name in the part instead of through
  // creation, which Hole() would read.
  QARINewHole_var kept(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(kept);
  EXPECT_DOUBLE_EQ(kept->GetDiameter(), 12.0);
}

}  // namespace

namespace {

// A caller that places the command in an object of the part: picks outside it are not taken.
TEST_F(HoleBranchTest, AWorkingPathKeepsTheSupportPicksInsideTheObjectItLeadsTo) {
  // The plane is added directly to the part, beside the pad and not under it, so it lies outside
  // the path set below.
  QARSceneBuilder::AddPlane("Plane.9", sample.part, QARMathPlane(QARMathPoint(0, 0, 5), {1, 0, 0}, {0, 1, 0}));
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  ASSERT_NE(creation, nullptr);
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.pad));
  creation->SetWorkingPath(path.get());
  user.Pick("Plane.9");
  EXPECT_EQ(Hole(), nullptr);
  // Staying in this state means the pick was passed over without ending the command, and the face
  // pick that follows can still make the hole.
  EXPECT_EQ(creation->GetCurrentState()->GetName(), std::string("SurfState"));
  user.PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Hole(), nullptr);
  EXPECT_NE(QARSpecObject::From(QARIPrtHole_var(Hole())->GetSupport().get()), sample.part->FindByName("Plane.9"));
}

}  // namespace

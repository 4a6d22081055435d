// The boolean operations of the platform: the part's factory, the operands and their swap, the
// replacement by another kind, the deletion in a geometrical set, the ordering services, volumes
// as three-dimensional results, and the undo titles commands give.
#include <gtest/gtest.h>

#include "qar/engine.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/services.h"
#include "qar/statecommand.h"
#include "qar/undo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Runs the boolean operations on a part with two bodies, the box's and a second one with a pad of
// its own. Operations are made through the part's factory and then read through two views: one
// gives the operands, the other swaps them. The tests follow where an operation lands in the tree
// as well as what it holds, because the order of children and the current feature are part of the
// result. Services handed out through a raw out pointer are adopted into a handle before use.
class BooleanPlatformTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
  }
  QARIPrtBooleanFactory_var Factory() const { return QARIPrtBooleanFactory_var(box.part); }
  QARTestBoxPart box{};
  QARTestSecondBody second{};
};

TEST_F(BooleanPlatformTest, AnAddStandsAfterItsFirstOperandAndIsCurrent) {
  // The sketch is passed as first operand on purpose: the add must land at the sketch's position
  // plus one, which shows that it goes in behind its operand and is not simply appended to the
  // body.
  QARSpecObject* add = QARSpecObject::From(
      Factory()->CreateAdd(QARISpecObject_var(box.sketch), QARISpecObject_var(second.body), 0).get());
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->GetFatherObject(), box.body);
  EXPECT_EQ(box.body->GetChildPosition(add), box.body->GetChildPosition(box.sketch) + 1);
  EXPECT_EQ(QARSpecObject::From(QARIPrtPart_var(box.part)->GetCurrentFeature().get()), add);
  const QARIBooleanOperation_var operation(add);
  EXPECT_EQ(QARSpecObject::From(operation->GetSecondOperand().get()), second.body);
  EXPECT_EQ(add->GetInteger("Linear"), 0);
  EXPECT_EQ(second.body->GetFatherObject(), box.part) << "the operated body stays where it lies";
  EXPECT_EQ(QARIPrtBooleanOperation_var(add)->SwapOperands(), E_FAIL) << "no swap between bodies";
  // An operation cannot be its own operand, and the bad argument is told apart from a general
  // failure.
  EXPECT_EQ(operation->SetSecondOperand(QARISpecObject_var(add), 1), E_INVALIDARG);
}

TEST_F(BooleanPlatformTest, AVolumeOperationSwapsItsOperands) {
  QARSpecObject* set = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Volumes");
  QARSpecObject* first = QARSceneBuilder::AddCylinder("Volume.1", set, {0, 100, 0}, 5, 5);
  QARSpecObject* other = QARSceneBuilder::AddCylinder("Volume.2", set, {20, 100, 0}, 5, 5);
  // The Behavior attribute is what turns the cylinders into volumes, and both need it before they
  // can serve as operands here.
  for (QARSpecObject* volume : {first, other}) volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  EXPECT_TRUE(QARIMfTriDimResult_var(first)) << "a volume is a three-dimensional result";
  // The current feature is moved into the set first, and the add is then expected under that set
  // and not under the box's body.
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(other));
  QARSpecObject* add =
      QARSpecObject::From(Factory()->CreateVolumeAdd(QARISpecObject_var(first), QARISpecObject_var(other), 1).get());
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->GetFatherObject(), set);
  // The swap refused between bodies succeeds between volumes, and each operand ends in the other's
  // place.
  EXPECT_EQ(QARIPrtBooleanOperation_var(add)->SwapOperands(), S_OK);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(add)->GetFirstOperand().get()), other);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(add)->GetSecondOperand().get()), first);
}

TEST_F(BooleanPlatformTest, AReplacementTakesThePlaceAndTheOperandsOfTheOperation) {
  QARSpecObject* add =
      QARSpecObject::From(Factory()->CreateAdd(QARISpecObject_var(box.pad), QARISpecObject_var(second.body), 1).get());
  // The position is read before the replacement, since the add is gone from the body afterwards.
  // The new operation must stand at the same index.
  const int position = box.body->GetChildPosition(add);
  const QARISpecObject_var made = ReplaceOperation(QARISpecObject_var(add), strRemoveOperation);
  ASSERT_TRUE(made);
  EXPECT_EQ(box.body->FindByName("Add.1"), nullptr);
  EXPECT_EQ(box.body->GetChildPosition(QARSpecObject::From(made.get())), position);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(made.get())->GetSecondOperand().get()), second.body);
  // Asking for the kind an operation already has gives a null handle and no copy. The operation
  // itself stays usable, as the next replacement starts from it.
  EXPECT_FALSE(ReplaceOperation(made, strRemoveOperation)) << "already of that kind";
  EXPECT_TRUE(QARITrim_var(ReplaceOperation(made, strUnionTrimOperation).get()));
}

TEST_F(BooleanPlatformTest, TheOrderingServicesTellAFeatureAfterAnotherInItsTool) {
  QARIMmiOrderingServices* raw = nullptr;
  ASSERT_EQ(QARMmiImplementServicesAccess::CreateMmiOrderingServices(&raw), S_OK);
  // Adopt takes over the reference returned through the raw pointer, so no Release is needed here.
  const auto ordering = QARIMmiOrderingServices_var::Adopt(raw);
  // An answer of 1 means that the first feature comes after the second within the same tool. An
  // answer of 0 does not prove the reverse, because features of different tools give it too.
  EXPECT_EQ(ordering->Compare(box.pad, box.sketch, 2, false, nullptr), 1);
  EXPECT_EQ(ordering->Compare(box.sketch, box.pad, 2, false, nullptr), 0);
  EXPECT_EQ(ordering->Compare(second.pad, box.sketch, 2, false, nullptr), 0) << "another tool";
}

TEST_F(BooleanPlatformTest, TheDeletionInASetPutsTheOperandBodyInItsPlace) {
  QARSpecObject* set = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Set");
  // The operation lies two levels below the set, inside a hybrid body, while the operand body
  // starts outside the set, directly under the part.
  QARSpecObject* hybrid = QARAddTestFeature(set, "HybridBody", "Body.4");
  QARSpecObject* operand = QARAddTestFeature(box.part, "HybridBody", "Body.5");
  QARSpecObject* operation = QARAddTestFeature(hybrid, "Add", "Add.1");
  operation->SetAttribute("OperatedBody", QARBaseUnknown_var(operand));
  QARIPrtDeleteBooleanInContext* raw = nullptr;
  ASSERT_EQ(QARCreateQARIPrtDeleteBooleanInContext(&raw), S_OK);
  const auto deletion = QARIPrtDeleteBooleanInContext_var::Adopt(raw);
  // The refusal holds for one deletion. The first call fails and leaves the operation under its
  // father; the identical second call goes through, takes the operation out and moves the operand
  // into the set.
  QARDeleteBooleanInContextControl::RefuseNextDeletion();
  EXPECT_EQ(
      deletion->DeleteInContext(QARISpecObject_var(operand), QARISpecObject_var(set), QARISpecObject_var(operation), 1),
      E_FAIL);
  EXPECT_EQ(operation->GetFatherObject(), hybrid);
  EXPECT_EQ(
      deletion->DeleteInContext(QARISpecObject_var(operand), QARISpecObject_var(set), QARISpecObject_var(operation), 1),
      S_OK);
  EXPECT_EQ(operation->GetFatherObject(), nullptr);
  EXPECT_EQ(operand->GetFatherObject(), set);
}

TEST_F(BooleanPlatformTest, ACommandKeepsItsLastUndoTitle) {
  QARStateCommand command("Titled");
  QARUndoTitles::Set(&command, "Add");
  QARUndoTitles::Set(&command, "Remove");
  EXPECT_EQ(QARUndoTitles::Get(&command).str(), "Remove");
  // The title replaced is still counted, so the list is a history and not one entry a command. The
  // exact count also needs the list to be empty when the test starts.
  EXPECT_EQ(QARUndoTitles::GetAll().size(), 2U);
}

}  // namespace

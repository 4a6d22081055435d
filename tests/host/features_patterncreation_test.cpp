// What the part gives the pattern creation and explode commands: the factory's creations with
// their values, the cloning of a list with its references kept among the copies, the moving of
// copies, the move-validity check, the pointings moved onto another feature, the undo of several
// changes in one step, and a path agent's list of values.
#include <gtest/gtest.h>

#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "qar/undo.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class PatternCreationHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARSpecObject_var(sample.part)->OpenAsDocument();
  }
  QARIPrtPatternCreationFactory_var Factory() const { return QARIPrtPatternCreationFactory_var(sample.part); }
  QARSamplePart sample{};
};

// The circular creation takes its counts and steps; a list variant repeats the list, its item the
// first; the shape-design variant is made in context 1.
TEST_F(PatternCreationHostTest, TheFactoryMakesEachPatternWithTheValuesItIsGiven) {
  const QARISpecObject_var pad(sample.pad), shaft(sample.shaft);
  const QARICircPatt_var circ(
      Factory()->AddNewCircPattern(pad, nullptr, nullptr, true, 1, 3, 200.0, 30.0, 1, 1, 0.0, true, false));
  ASSERT_TRUE(circ);
  EXPECT_EQ(circ->GetAngularCount(), 3);
  EXPECT_DOUBLE_EQ(circ->GetCircleSpacing(), 200.0);
  EXPECT_DOUBLE_EQ(circ->GetAngularSpacing(), 30.0);
  EXPECT_EQ(QARIPrtPattern_var(circ)->GetContextCode(), 0);

  QARListValQARISpecObject_var items;
  items.Append(pad);
  items.Append(shaft);
  const QARIPrtPattern_var list(
      Factory()->AddNewRectPatternofList(pad, nullptr, nullptr, true, true, 2, 1, 20, 20, 1, 1, 0.0, items));
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->IsListMode());
  EXPECT_EQ(list->GetItems().Size(), 2);
  EXPECT_EQ(list->GetItemToCopy().get(), QARISpecObject_var(sample.pad).get());

  const QARIPrtPattern_var stacked(Factory()->AddNewSurfacicUserPattern(pad, 1, {}, nullptr));
  ASSERT_TRUE(stacked);
  EXPECT_EQ(stacked->GetContextCode(), 1);
}

// A pad cloned with its sketch is built on the sketch's copy; its parameters are its own.
TEST_F(PatternCreationHostTest, CloningAListKeepsTheReferencesAmongTheCopies) {
  QARListValQARISpecObject_var list = QARGetFavoriteSketches(QARISpecObject_var(sample.pad));
  ASSERT_EQ(list.Size(), 1);
  list.Append(QARISpecObject_var(sample.pad));
  QARListValQARISpecObject_var copies;
  ASSERT_EQ(QARMechanicalInstanciateServices::MechanicalCloneByList(list, nullptr, 0, copies), S_OK);
  ASSERT_EQ(copies.Size(), 2);
  EXPECT_EQ(copies[1]->GetName().str(), "Sketch.3");
  EXPECT_EQ(copies[2]->GetName().str(), "Pad.2");
  const QARListValQARISpecObject_var built = QARGetFavoriteSketches(copies[2]);
  ASSERT_EQ(built.Size(), 1);
  EXPECT_EQ(QARSpecObject::From(built[1].get()), QARSpecObject::From(copies[1].get()));
  QARIPrism_var(copies[2])->SetLength(1, 99.0);
  EXPECT_DOUBLE_EQ(QARIPrism_var(sample.pad)->GetLength(1), 20.0);

  QARMechanicalCloneControl::RefuseNextClones(1, 1);
  QARListValQARISpecObject_var again;
  EXPECT_EQ(QARMechanicalInstanciateServices::MechanicalCloneByList(list, nullptr, 0, again), S_OK);
  QARListValQARISpecObject_var refused;
  EXPECT_EQ(QARMechanicalInstanciateServices::MechanicalCloneByList(list, nullptr, 0, refused), E_FAIL);
  EXPECT_EQ(refused.Size(), 0);
}

// A moved copy's body and sketch stand at their new place; the placement adds up.
TEST_F(PatternCreationHostTest, MovingCopiesMovesTheirBodiesAndSketches) {
  const QARISpecObject_var pattern =
      QARIPrtPatternFactory_var(sample.part)->CreateUserPattern(QARISpecObject_var(sample.pad));
  QARListValQARISpecObject_var list;
  list.Append(QARISpecObject_var(sample.sketch));
  list.Append(QARISpecObject_var(sample.pad));
  QARListValQARISpecObject_var copies, moved, refused;
  QARMechanicalInstanciateServices::MechanicalCloneByList(list, nullptr, 0, copies);
  const QARMathPoint before = QARIShapeFeatureBody_var(copies[2])->GetBodyOUT()->GetBoundingBoxCentre();
  const QARMathTransformation shift(QARMathVector(10, 0, 0));
  ASSERT_EQ(QARIMoveFamily_var(pattern)->MoveFamily(copies, shift, moved, refused), S_OK);
  QARIMoveFamily_var(pattern)->MoveFamily(copies, shift, moved, refused);
  const QARMathPoint after = QARIShapeFeatureBody_var(copies[2])->GetBodyOUT()->GetBoundingBoxCentre();
  EXPECT_NEAR(after.GetX() - before.GetX(), 20.0, 1e-9);
  EXPECT_NEAR(QARGetFeaturePlacement(copies[2]).GetTranslation().GetX(), 20.0, 1e-9);
  QARMathPlane plane;
  QARISketch_var(copies[1])->GetPlane(plane);
  EXPECT_NEAR(plane.GetOrigin().GetX(), 20.0, 1e-9);
  EXPECT_TRUE(QARGetFeaturePlacement(QARISpecObject_var(sample.pad)).IsIdentity());
}

// Features of one body may move together, of two bodies not; a test can refuse the next checks.
TEST_F(PatternCreationHostTest, TheMoveCheckRefusesFeaturesOfSeveralBodies) {
  const QARTestSecondBody second = QARAddSecondBody(sample.part);
  QARListValQARISpecObject_var one, two;
  one.Append(QARISpecObject_var(sample.pad));
  one.Append(QARISpecObject_var(sample.shaft));
  two.Append(QARISpecObject_var(sample.pad));
  two.Append(QARISpecObject_var(second.pad));
  EXPECT_TRUE(QARPrtMoveValidityServices::CheckInputValidity(one, nullptr));
  EXPECT_FALSE(QARPrtMoveValidityServices::CheckInputValidity(two, nullptr));
  QARPrtMoveValidityControl::RefuseNextChecks();
  EXPECT_FALSE(QARPrtMoveValidityServices::CheckInputValidity(one, nullptr));
  EXPECT_TRUE(QARPrtMoveValidityServices::CheckInputValidity(one, nullptr));
}

// What pointed to a feature points to the other one, in an attribute and in a list.
TEST_F(PatternCreationHostTest, PointingsAreMovedOntoAnotherFeature) {
  sample.shaft->SetAttribute("ResultIN", QARBaseUnknown_var(sample.pad));
  sample.shaft->SetAttribute("Related", QARSpecObjectList{QARBaseUnknown_var(sample.pad)});
  ASSERT_EQ(QARReplaceOnPointings(QARISpecObject_var(sample.pad), QARISpecObject_var(sample.sketch)), S_OK);
  EXPECT_EQ(sample.shaft->GetObject("ResultIN"), sample.sketch);
  EXPECT_EQ(sample.shaft->GetObjectList("Related").front().get(), sample.sketch);
}

// The changes grouped since a mark are one change: one step of undo takes them all back.
TEST_F(PatternCreationHostTest, ChangesGroupedSinceAMarkAreUndoneInOneStep) {
  QARUndoLog& log = QARUndoLog::Get();
  const QARUndoLog::Mark mark = log.GetMark();
  sample.pad->SetAttribute("First", 1);
  sample.pad->SetAttribute("Second", 2);
  sample.shaft->SetAttribute("Third", 3);
  log.GroupSince(mark);
  EXPECT_EQ(log.GetMark(), mark + 1);
  log.RollbackTo(log.GetMark() - 1);
  EXPECT_FALSE(sample.pad->HasAttribute("First"));
  EXPECT_FALSE(sample.pad->HasAttribute("Second"));
  EXPECT_FALSE(sample.shaft->HasAttribute("Third"));
}

// A path agent holds the list of values it is given until it is armed again.
TEST_F(PatternCreationHostTest, APathAgentKeepsItsListOfValuesUntilItIsArmedAgain) {
  auto* agent = new QARPathElementAgent("Item");
  auto values = QARHandle<QARSO>::Adopt(new QARSO);
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.pad));
  values->AddElement(path.get());
  agent->SetListOfValues(values.get());
  EXPECT_EQ(agent->GetListOfValues(), values.get());
  agent->InitializeAcquisition();
  EXPECT_EQ(agent->GetListOfValues(), nullptr);
  agent->Release();
}

}  // namespace

// Shells and thicknesses as the part-design library presents them: the factory's shell and
// thickness on the part's current feature, their lists of faces with the parameters of each face's
// own thickness, the tests of a picked face, the faces an update ignores, the part-design flag kept
// apart from the model, and the modelling standards by feature kind.
#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Fixture whose part has the pad as its current feature. The factory takes no input shape as an
// argument, so the current feature decides what a shell or thickness is made on.
class ShellHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  // Makes a new feature of the labelled face at each call, so adding a face and later removing it
  // through this helper checks that the lists compare faces and not feature pointers.
  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }

  QARTestBoxPart box{};
};

TEST_F(ShellHostTest, AShellHollowsTheCurrentFeatureWithItsDefaultsAndFacesOfTheirOwnThickness) {
  QARListValQARISpecObject_var top;
  top.Append(Featurized("Top"));
  // The default thicknesses are 2.0 inside and 0.5 outside; they come back below as the entry at
  // index 0.
  const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateShell(top, 2.0, 0.5);
  const QARIShell_var shell(made);
  ASSERT_TRUE(shell);
  EXPECT_EQ(QARIShapeInOutAccess_var(made)->GetInputShape().get(), static_cast<QARISpecObject*>(box.pad));
  EXPECT_EQ(shell->GetFacesToRemoveCount(), 1);
  EXPECT_EQ(shell->AddFaceToRemove(Featurized("Top")), E_FAIL) << "another featurization of the same face is held";
  EXPECT_EQ(shell->AddFaceWithDifferentThickness(Featurized("Front"), 3.0, 1.0), S_OK);
  QARISpecObject_var face;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  // Index 0 stands for the default thickness and the faces with their own thickness follow from 1.
  // The list of faces to remove is counted from 1 throughout, so its first face is [1].
  ASSERT_EQ(shell->GetFaceAndThicknessParameters(0, face, inside, outside), S_OK);
  EXPECT_EQ(face.get(), shell->GetFacesToRemove()[1].get()) << "the default entry's face is the first to remove";
  EXPECT_DOUBLE_EQ(inside->GetRealValue(), 2.0);
  EXPECT_DOUBLE_EQ(outside->GetRealValue(), 0.5);
  ASSERT_EQ(shell->GetFaceAndThicknessParameters(1, face, inside, outside), S_OK);
  EXPECT_TRUE(face);
  EXPECT_DOUBLE_EQ(inside->GetRealValue(), 3.0);
  // One face has its own thickness, so 1 is the last valid index and 2 fails.
  EXPECT_EQ(shell->GetFaceAndThicknessParameters(2, face, inside, outside), E_FAIL);
  // The face handed in is a fresh featurization of Front, yet it withdraws the entry made with an
  // earlier one and leaves no face with its own thickness.
  EXPECT_EQ(shell->WithdrawFaceWithDifferentThickness(Featurized("Front")), S_OK);
  EXPECT_EQ(shell->GetOtherThicknessFacesCount(), 0);
}

TEST_F(ShellHostTest, APickedFaceSuitsTheSolidOnlyOnASolid) {
  // An empty list of faces is accepted: the shell exists without any face to remove.
  const QARIShell_var shell(QARIPrtFactory_var(box.part)->CreateShell(QARListValQARISpecObject_var(), 1.0, 0.0));
  QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
  // The two tests of a face answer differently: this one is a yes for any value but zero, while
  // IsOnSupport gives a result code whose yes is S_OK, which is zero.
  EXPECT_NE(shell->SuitsTheSolid(top), 0);
  EXPECT_EQ(shell->IsOnSupport(top), S_OK) << "the face lies on the shell's input";
  top->Release();
  // A null path is answered with no, so a caller need not test for an empty pick first.
  EXPECT_EQ(shell->SuitsTheSolid(nullptr), 0);
}

TEST_F(ShellHostTest, TheFacesAnUpdateIgnoresJoinTheIgnoredFacesOfTheirKind) {
  const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 1.0);
  const QARIThick_var thick(made);
  thick->AddFaceToThicken(Featurized("Top"));
  // This only notes the face for the next update. The thickness's own count stays 0 until Update
  // runs and then becomes 1.
  QARShellThicknessUpdateControl::IgnoreOnNextUpdate(made, Featurized("Top"), 1);
  EXPECT_EQ(thick->GetIgnoredFacesCount(), 0);
  QARSpecObject::From(made.get())->Update();
  EXPECT_EQ(thick->GetIgnoredFacesCount(), 1);
  EXPECT_EQ(thick->RemoveIgnoredFace(Featurized("Top")), S_OK);
  EXPECT_EQ(thick->GetIgnoredFacesCount(), 0);
}

TEST_F(ShellHostTest, TheFlagAroundOKLeavesTheFeatureUpToDate) {
  const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateShell(QARListValQARISpecObject_var(), 1.0, 0.0);
  // The shell has to be up to date before the flag is touched, or the last check could not tell
  // whether the flag had put it out of date.
  QARSpecObject::From(made.get())->Update();
  QARIPrtShell_var(made)->StartDefinition();
  QARIPrtShell_var(made)->SetUnsmoothedUpdate(1);
  EXPECT_EQ(QARIPrtShell_var(made)->GetUnsmoothedUpdate(), 1);
  EXPECT_TRUE(QARSpecObject::From(made.get())->IsSelfUpToDate());
}

TEST_F(ShellHostTest, TheStandardsKeepTheirValuesByFeatureKind) {
  const QARISpecObject_var shell = QARIPrtFactory_var(box.part)->CreateShell(QARListValQARISpecObject_var(), 1.0, 0.0);
  const QARISpecObject_var thick = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 1.0);
  // A value no deviation would have. It must survive the failed read, which shows that the output
  // is left alone when no standard is set.
  double value = -1.0;
  EXPECT_EQ(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(shell.get(), strShellMaxDeviation, value, 0),
            E_FAIL);
  EXPECT_DOUBLE_EQ(value, -1.0);
  // Stored through a shell and read back through the same shell. The thickness below asks under
  // its own name and finds nothing, so one kind's standard does not leak into the other's.
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(shell.get(), strShellMaxDeviation, 0.2, 1, 0);
  EXPECT_EQ(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(shell.get(), strShellMaxDeviation, value, 0), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.2);
  EXPECT_EQ(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(thick.get(), strThickMaxDeviation, value, 0),
            E_FAIL)
      << "the thickness's maximum deviation is its own";
  EXPECT_TRUE(QAR3DModelingStandardServices::HasStandard(strShell, strShellMaxDeviation));
  // Only the single Set counts as a write; the reads, failed or not, add nothing.
  EXPECT_EQ(QAR3DModelingStandardServices::GetWriteCount(), 1);
}

}  // namespace

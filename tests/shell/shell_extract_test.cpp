// OK of a shell of one face whose update fails: the user may extract the geometry instead. The
// shell is then kept deactivated and a set beside it holds the extracted faces and their offsets.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShellScenario.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/shapedesign.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

namespace {

// Drives the shell command to an OK whose update has been made to fail, then checks what a yes or
// a no to the extraction question leaves in the part. StartFailingShell opens the command, picks
// one or two faces and arms the failure, so each test calls it first, then sets thicknesses on the
// shell and scripts the answer before OK. SetAfterShell and ExtractQuestion read the outcome: the
// set beside the shell and the window that was shown.
class ShellExtractTest : public ShellScenarioTest {
 protected:
  // The shell of one face to remove whose every update fails.
  void StartFailingShell(int faces = 1) {
    ASSERT_NE(StartShell(), nullptr);
    user->PickCell("face", "Top");
    if (faces > 1) user->PickCell("face", "Front");
    QARMfUpdateControl::FailNextUpdates(QARISpecObject_var(Shell()).get(), "The wall cannot be built.", -1);
  }
  static std::optional<QARRecord> ExtractQuestion() { return QARShownWindowNamed("Extract Geometry"); }
  // Looks at the immediate next sibling alone, so null means either that nothing follows the shell
  // or that something other than a geometrical set does.
  QARSpecObject* SetAfterShell() const {
    QARSpecObject* next = QARNextSibling(QARSpecObject::From(QARISpecObject_var(Shell()).get()));
    return next && next->IsSubTypeOf("GeometricalSet") ? next : nullptr;
  }
};

TEST_F(ShellExtractTest, YesKeepsTheShellDeactivatedAndExtractsItsFaceAndOffsetsBesideIt) {
  StartFailingShell();
  const QARIShell_var shell = Shell();
  shell->SetDefaultInsideThickness(2.0);
  shell->SetDefaultOutsideThickness(3.0);
  // The answer has to be scripted before OK, because the question comes up while OK is still
  // running.
  QARScriptedUser::Answer(true);
  user->OK();

  const std::optional<QARRecord> question = ExtractQuestion();
  ASSERT_TRUE(question) << "the user is asked";
  EXPECT_EQ(question->text,
            "The wall cannot be built.\n" + QARMsgCatalog::BuildMessage("QARPrtModifyShellCom", "Extract").str());
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "OK ends the command";
  EXPECT_EQ(QARIMechanicalProperties_var(shell.get())->IsInactive(), 1);
  EXPECT_FALSE(QARMfUpdateControl::IsInError(shell.get())) << "the failure that asked is forgotten";

  QARSpecObject* set = SetAfterShell();
  ASSERT_NE(set, nullptr) << "a set right after the shell";
  const std::string name = QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                           QARIAlias_var(shell.get())->GetAlias().str() + ")";
  EXPECT_EQ(set->GetName().str(), name);
  const auto& made = set->GetChildren();
  ASSERT_EQ(made.size(), 3U) << "the extract and one offset for each thickness";
  EXPECT_TRUE(made[0]->IsSubTypeOf(QARExtractType));
  // The extract codes propagation as 2 when the shell propagates its faces to remove and 3 when it
  // does not.
  EXPECT_EQ(made[0]->GetInteger("Propagation"), shell->GetPropagateFacesToRemove() ? 2 : 3);
  EXPECT_EQ(QARIZVNExtractSolide_var(made[0].get())->GetSolidOption(), 1);
  EXPECT_TRUE(made[0]->IsSelfUpToDate());
  // Outside comes first, the reverse of the order in which the thicknesses were set: made[1] has
  // orientation 0 and offset 3.0, made[2] has orientation 1 and offset 2.0.
  const double values[2] = {3.0, 2.0};
  for (int side : {0, 1}) {
    SCOPED_TRACE(side == 0 ? "outside" : "inside");
    QARSpecObject& offset = *made[side + 1];
    ASSERT_TRUE(offset.IsSubTypeOf(QAROffsetType));
    EXPECT_EQ(QARSpecObject::From(offset.GetObject("Input")), made[0].get());
    EXPECT_EQ(offset.GetInteger("Orientation"), side);
    EXPECT_DOUBLE_EQ(QARIZVNOffset_var(made[side + 1].get())->GetOffset()->GetRealValue(), values[side]);
    EXPECT_TRUE(offset.IsSelfUpToDate());
  }
}

TEST_F(ShellExtractTest, AThicknessOfZeroHasNoOffsetAndTheSmoothingFollowsTheShell) {
  StartFailingShell();
  const QARIShell_var shell = Shell();
  shell->SetDefaultInsideThickness(0.0);
  shell->SetDefaultOutsideThickness(1.5);
  shell->SetSmoothingMode(1);
  shell->SetMaximumDeviation(0.25);
  QARScriptedUser::Answer(true);
  user->OK();
  QARSpecObject* set = SetAfterShell();
  ASSERT_NE(set, nullptr);
  // The inside thickness of 0 yields no offset, so the set holds the extract at index 0 and the
  // outside offset of 1.5 at index 1.
  ASSERT_EQ(set->GetChildren().size(), 2U);
  const QARIZVNOffset_var offset(set->GetChildren()[1].get());
  ASSERT_TRUE(offset);
  // The two features number smoothing differently: mode 1 on the shell becomes type 3 on the
  // offset.
  EXPECT_EQ(offset->GetSmoothingType(), 3);
  ASSERT_TRUE(offset->GetMaximumDeviation());
  EXPECT_DOUBLE_EQ(offset->GetMaximumDeviation()->GetRealValue(), 0.25);
  EXPECT_EQ(offset->GetRegularization(), shell->GetRegularization());
}

TEST_F(ShellExtractTest, NoLeavesTheShellAsTheUpdateLeftItAndTheCommandOpen) {
  StartFailingShell();
  QARScriptedUser::Answer(false);
  user->OK();
  ASSERT_TRUE(ExtractQuestion());
  EXPECT_NE(QARPrtModifyCmd::GetCurrent(), nullptr) << "a failed OK keeps the command";
  EXPECT_EQ(QARIMechanicalProperties_var(QARISpecObject_var(Shell()).get())->IsInactive(), 0);
  EXPECT_EQ(SetAfterShell(), nullptr);
}

TEST_F(ShellExtractTest, TwoFacesToRemoveAreNotOfferedTheExtraction) {
  // No answer is scripted here, since with two faces OK must fail without asking.
  StartFailingShell(2);
  user->OK();
  EXPECT_FALSE(ExtractQuestion());
  EXPECT_EQ(SetAfterShell(), nullptr);
}

}  // namespace

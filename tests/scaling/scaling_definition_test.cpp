// The definition and edition of a scaling: another reference picked (journalled), the selector that
// asks for a reference, the ratio at OK, the edition's highlight, its error for a scaling that lost
// its reference, and the edition's Cancel; the panel is never copied.
#include <gtest/gtest.h>

#include <type_traits>

#include "ScalingScenario.h"
#include "qar/dialog.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"
#include "scaling/QARPrtCreateScalingPanel.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// A copy of the panel would share the controls its original's frame owns.
static_assert(!std::is_copy_constructible_v<QARPrtCreateScalingPanel> &&
              !std::is_copy_assignable_v<QARPrtCreateScalingPanel>);

// The helpers reach the running commands through global access points, so a test calls them while
// the command it looks at is open.
class ScalingDefinitionTest : public ScalingScenarioTest {
 protected:
  // Opens the scaling by its tree name, then takes the definition command that is current, not
  // what Edit returns. The result is null when no definition runs or when it is of another class,
  // so each test asserts it before use.
  QARPrtModifyScalingCommand* EditScaling() {
    user->Edit("Scaling.1");
    return dynamic_cast<QARPrtModifyScalingCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static int HighlightedCount() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
};

TEST_F(ScalingDefinitionTest, AnotherReferencePickedReplacesTheReferenceEnablesOKAndIsJournalled) {
  ASSERT_NE(StartCreation(), nullptr);
  // This first pick creates the scaling; Scalings()[0] and the current definition command exist
  // from here on.
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  const QARIScaling_var scaling = Scalings()[0];
  const QARISpecObject_var first = scaling->GetReference();
  QARPrtModifyScalingCommand* definition = dynamic_cast<QARPrtModifyScalingCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_NE(definition, nullptr);
  // OK is switched off by hand so that the enabled state checked below has to come from the second
  // pick.
  definition->GetPanel()->SetOKSensitivity(QARDlgDisable);
  user->PickCell("vertex", "Bottom/Back/Right", "Pad.1");
  const QARISpecObject_var second = scaling->GetReference();
  ASSERT_TRUE(second);
  // Identity is compared on the implementation objects behind the interface handles.
  EXPECT_NE(second->GetImpl(), first->GetImpl());
  EXPECT_EQ(definition->GetPanel()->GetObjectSelector()->GetShownElement(), second->GetImpl());
  EXPECT_EQ(definition->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
  // The creation is journalled with the first reference and ratio 1, and the second pick adds one
  // line instead of rewriting it.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"scaling1 = part1.AddNewScaling(ref(reference1), 1)",
                                                 "scaling1.put_ReferenceScalingSupport ref(reference2)"}));
  EXPECT_EQ(HighlightedCount(), 1) << "the pick is the one element highlighted";
  user->OK();
  EXPECT_EQ(Scalings()[0]->GetReference()->GetImpl(), second->GetImpl());
}

TEST_F(ScalingDefinitionTest, AClickInTheReferenceFieldEnablesApplyAndAsksTheCommandEachTime) {
  ASSERT_NE(StartCreation(), nullptr);
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  QARPrtModifyScalingCommand* definition = dynamic_cast<QARPrtModifyScalingCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_NE(definition, nullptr);
  // Starting from a disabled Apply makes the check after the clicks meaningful.
  definition->GetPanel()->SetAPPLYSensitivity(QARDlgDisable);
  // Counting starts after the records already there: with 3 of them, the loop begins at index 3,
  // so notifications from the creation or the pick are left out.
  const size_t before = QARGetRecords(QARRecordKind::NotificationSent).size();
  user->Click("ObjectFrame");
  // The second click finds the field already clicked and must still send its own notification.
  user->Click("ObjectFrame");
  int asked = 0;
  const auto sent = QARGetRecords(QARRecordKind::NotificationSent);
  for (size_t i = before; i < sent.size(); ++i)
    if (sent[i].name == "QARPrtSelectElementNotification") ++asked;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(definition->GetPanel()->GetButtonSensitivity(QARDlgWndBtnApply), QARDlgEnable);
  EXPECT_STREQ(definition->GetCurrentStateName(), "NulState");
  user->OK();
  EXPECT_EQ(Scalings().size(), 1u);
}

TEST_F(ScalingDefinitionTest, TheEditionHighlightsTheReferenceAndItsCancelGivesBackTheModel) {
  const QARIScaling_var scaling = MakeScaling("Top/Back/Left", 2.0);
  ASSERT_TRUE(scaling);
  // Taken after the creation and before the edition, so it holds ratio 2 and the first reference.
  const std::string before = QARModelFingerprint(box.part);
  QARPrtModifyScalingCommand* definition = EditScaling();
  ASSERT_NE(definition, nullptr);
  // Nothing has been picked in this edition yet, so the highlight comes from opening it.
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(definition->GetPanel()->GetVisibility(), QARDlgShow);
  user->Type("FrmMain/", "4");
  user->PickCell("vertex", "Top/Front/Right", "Pad.1");
  // Shows that the typed 4 reached the model and outlived the new pick; without this, an unchanged
  // fingerprint after Cancel would prove little.
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 4.0);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 2.0);
}

TEST_F(ScalingDefinitionTest, TheEditionKeepsTheRatioTypedAtOK) {
  const QARIScaling_var scaling = MakeScaling();
  ASSERT_NE(EditScaling(), nullptr);
  user->Type("FrmMain/", "0.25");
  user->OK();
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 0.25);
  // The ratio is journalled as a value put on its parameter, and the untouched reference adds no
  // line.
  EXPECT_EQ(Journal(), std::vector<std::string>{"parameter1.put_Value 0.25"});
}

TEST_F(ScalingDefinitionTest, EditingAScalingWithoutReferenceSaysSoAndStillOpensThePanel) {
  // The factory is called directly with a null reference, since creation through the command
  // starts from a pick.
  const QARIScaling_var scaling(QARIPrtFactory_var(box.part)->CreateScaling(QARISpecObject_var(), 3.0));
  ASSERT_TRUE(scaling);
  QARPrtModifyScalingCommand* definition = EditScaling();
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtContextuelInp2"});
  EXPECT_EQ(definition->GetPanel()->GetVisibility(), QARDlgShow);
  EXPECT_EQ(definition->GetPanel()->GetObjectSelector()->GetShownElement(), nullptr);
  // The pick repairs the scaling in the same edition, and its ratio of 3 must come through
  // unchanged.
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_TRUE(scaling->GetReference());
  user->OK();
  EXPECT_TRUE(scaling->GetReference());
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 3.0);
}

}  // namespace

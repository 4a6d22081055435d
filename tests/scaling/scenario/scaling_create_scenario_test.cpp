// Creating a scaling: the command waits for a reference element (or takes the one selected before
// it started), makes the scaling of ratio 1 at once, journals it and opens the scaling panel on it;
// in the panel the user picks another reference and types the ratio; OK keeps the scaling, Cancel
// takes it and its journal back.
#include <gtest/gtest.h>

#include "ScalingScenario.h"
#include "qar/agents.h"
#include "qar/features/prism.h"
#include "testkit/QARStackedCommand.h"

namespace {

class ScalingCreateScenarioTest : public ScalingScene {};

TEST_F(ScalingCreateScenarioTest, ThePickOfAReferenceMakesAScalingOfRatioOneJournalsItAndOpensThePanel) {
  StartScaling();
  ASSERT_TRUE(Running());
  EXPECT_EQ(Scalings(), 0);
  EXPECT_FALSE(PanelShown());
  user->Pick("Point.1");
  ASSERT_EQ(Scalings(), 1);
  QARSpecObject* scaling = ScalingFeatures().front();
  EXPECT_EQ(Calls(), std::vector<std::string>{scaling->GetName().str() + " = Part1.AddNewScaling(ref(Point.1), 1)"});
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  ASSERT_TRUE(Ratio());
  EXPECT_DOUBLE_EQ(Ratio()->GetRealValue(), 1.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_F(ScalingCreateScenarioTest, AReferenceSelectedBeforeTheCommandMakesTheScalingAtOnce) {
  QARPreselect(Named("Point.1"));
  StartScaling();
  ASSERT_TRUE(Running());
  EXPECT_EQ(Scalings(), 1);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  user->Cancel();
}

TEST_F(ScalingCreateScenarioTest, CancelTakesTheScalingAndItsJournalBack) {
  const std::string before = QARModelFingerprint(box.part);
  StartScaling();
  user->Pick("Point.1");
  ASSERT_EQ(Scalings(), 1);
  user->Pick("Point.2");
  TypeRatio(4.0);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Scalings(), 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(ScalingCreateScenarioTest, OKKeepsTheScalingWithTheRatioTyped) {
  StartScaling();
  user->Pick("Point.1");
  QARIQvoParm_var ratio = Ratio();
  ASSERT_TRUE(ratio);
  EXPECT_TRUE(TypeRatio(2.5));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  ASSERT_EQ(Scalings(), 1);
  EXPECT_DOUBLE_EQ(ratio->GetRealValue(), 2.5);
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_NE(calls.front().find("AddNewScaling(ref(Point.1), 1)"), std::string::npos);
}

// In the panel a new pick changes the reference: the scaling's, the selector's, one journal line,
// and OK may be pressed; the edit then shows the new reference.
TEST_F(ScalingCreateScenarioTest, AnotherReferencePickedInThePanelReplacesTheFirstAndIsJournaled) {
  StartScaling();
  user->Pick("Point.1");
  const std::string name = ScalingFeatures().front()->GetName().str();
  const int mark = QARMacroJournal::GetItemCount();
  user->Pick("Point.2");
  EXPECT_EQ(ShownReference(), Named("Point.2"));
  EXPECT_EQ(Calls(mark), std::vector<std::string>{name + ".put_ReferenceScalingSupport ref(Point.2)"});
  EXPECT_TRUE(OKSensitive());
  user->OK();
  EXPECT_FALSE(Running());
  user->Edit(name);
  EXPECT_EQ(ShownReference(), Named("Point.2"));
  user->Cancel();
}

// A ratio of 0 or below would make a flat or turned-over part: it is refused with a message and
// the scaling keeps a ratio above 0.
class ScalingRatioScenarioTest : public ScalingScene, public testing::WithParamInterface<double> {};

TEST_P(ScalingRatioScenarioTest, ARatioOfZeroOrBelowIsRefusedWithAMessage) {
  StartScaling();
  user->Pick("Point.1");
  QARIQvoParm_var ratio = Ratio();
  ASSERT_TRUE(ratio);
  TypeRatio(GetParam());
  user->OK();
  EXPECT_GT(ratio->GetRealValue(), 0.0);
  EXPECT_FALSE(ShownKeys().empty());
  if (Running()) user->Cancel();
  EXPECT_FALSE(Running());
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScalingRatioScenarioTest, testing::Values(0.0, -2.0),
                         [](const testing::TestParamInfo<double>& info) {
                           return info.param == 0.0 ? std::string("Zero") : std::string("Negative");
                         });

// When the part makes no scaling, nothing is journaled and the command waits for another pick.
TEST_F(ScalingCreateScenarioTest, AScalingThePartDoesNotMakeIsNotJournaledAndTheCommandWaitsForAnotherPick) {
  StartScaling();
  QARPrtFactoryControl::RefuseNextCreations(1);
  user->Pick("Point.1");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Scalings(), 0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_FALSE(PanelShown());
  user->Pick("Point.1");
  EXPECT_EQ(Scalings(), 1);
  EXPECT_EQ(Calls().size(), 1u);
  user->Cancel();
}

// A face of a solid is no element a scaling can stand on: nothing is made, and the next pick of a
// plane makes the scaling.
TEST_F(ScalingCreateScenarioTest, AFaceOfTheSolidMakesNothingAndThePickStartsAgain) {
  StartScaling();
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Scalings(), 0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  user->Pick("Point.1");
  EXPECT_EQ(Scalings(), 1);
  user->Cancel();
}

// A command started over the scaling leaves its panel on screen, and when it ends the panel comes
// back with its controls once.
TEST_F(ScalingCreateScenarioTest, ACommandStartedOverThePanelLeavesItShownAndItsControlsAreNotMadeTwice) {
  StartScaling();
  user->Pick("Point.1");
  ASSERT_TRUE(PanelShown());
  QARStackedCommand::StartOverRunning();
  EXPECT_TRUE(PanelShown());
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(CountNamed("ObjectFrame"), 1);
  EXPECT_EQ(CountNamed("LabObject"), 1);
  EXPECT_EQ(CountNamed("QvoLabel"), 1);
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  user->Cancel();
  EXPECT_EQ(Scalings(), 0);
}

// A plane is a reference as a point is.
TEST_F(ScalingCreateScenarioTest, APlaneIsAReferenceAsAPointIs) {
  StartScaling();
  user->Pick("Plane.XY");
  ASSERT_EQ(Scalings(), 1);
  EXPECT_EQ(ShownReference(), Named("Plane.XY"));
  EXPECT_EQ(Calls(), std::vector<std::string>{ScalingFeatures().front()->GetName().str() +
                                              " = Part1.AddNewScaling(ref(Plane.XY), 1)"});
  user->Pick("Point.1");
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  user->Cancel();
}

// A click in the reference field enables Apply and tells the command, once per click; the
// scaling is not changed by it.
TEST_F(ScalingCreateScenarioTest, AClickInTheReferenceFieldEnablesApplyAndTellsTheCommandOncePerClick) {
  StartScaling();
  user->Pick("Point.1");
  const int mark = QARMacroJournal::GetItemCount();
  auto sent = [] {
    long count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == "QARPrtSelectElementNotification") ++count;
    return count;
  };
  const long before = sent();
  user->Click("ObjectFrame");
  EXPECT_EQ(sent(), before + 1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_NE(Panel()->GetButtonSensitivity(QARDlgWndBtnApply), QARDlgDisable);
  user->Click("ObjectFrame");
  EXPECT_EQ(sent(), before + 2);
  EXPECT_TRUE(Running());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark);
  user->Cancel();
}

TEST_F(ScalingCreateScenarioTest, TheCommandsTextsAreTheirClassesThenTheirBases) {
  StartScaling();
  auto* creation = dynamic_cast<QARDialogAgent*>(command);
  ASSERT_NE(creation, nullptr);
  EXPECT_STREQ(creation->GetResourceFilename(0), "QARPrtCreateScalingCom");
  user->Pick("Point.1");
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  EXPECT_STREQ(definition->IsA(), "QARPrtModifyScalingCommand");
  EXPECT_STREQ(definition->GetResourceFilename(0), "QARPrtModifyScalingCommand");
  EXPECT_STREQ(definition->GetResourceFilename(1), "QARPrtModifyCmd");
  user->Cancel();
}

// ---- Editing an existing scaling ------------------------------------------------------------------

class ScalingEditScenarioTest : public ScalingScene {};

TEST_F(ScalingEditScenarioTest, TheEditOpensThePanelOnTheScalingAndCancelLeavesThePartAsItWas) {
  QARSpecObject* scaling = MakeScaling("Point.1");
  ASSERT_NE(scaling, nullptr);
  const std::string before = QARModelFingerprint(box.part);
  const int mark = QARMacroJournal::GetItemCount();
  QARCommand* edit = user->Edit(scaling->GetName().str());
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(edit->IsA(), "QARPrtEditScalingCommand");
  EXPECT_TRUE(Running(edit));
  ASSERT_NE(QARPrtModifyCmd::GetCurrent(), nullptr);
  EXPECT_STREQ(QARPrtModifyCmd::GetCurrent()->IsA(), "QARPrtModifyScalingCommand");
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ShownReference(), Named("Point.1"));
  ASSERT_TRUE(Ratio());
  EXPECT_DOUBLE_EQ(Ratio()->GetRealValue(), 1.0);
  EXPECT_TRUE(ShownKeys().empty());
  // The reference is what the view highlights, alone.
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  EXPECT_EQ(highlighted->GetSize(), 1);
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Point.1")).empty());
  user->Pick("Point.2");
  TypeRatio(3.0);
  user->Cancel();
  EXPECT_FALSE(Running(edit));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark);
}

TEST_F(ScalingEditScenarioTest, OKOfTheEditKeepsTheNewReferenceAndRatio) {
  QARSpecObject* scaling = MakeScaling("Point.1");
  ASSERT_NE(scaling, nullptr);
  const std::string name = scaling->GetName().str();
  const int mark = QARMacroJournal::GetItemCount();
  QARCommand* edit = user->Edit(name);
  user->Pick("Point.2");
  QARIQvoParm_var ratio = Ratio();
  ASSERT_TRUE(ratio);
  EXPECT_TRUE(TypeRatio(0.5));
  user->OK();
  EXPECT_FALSE(Running(edit));
  EXPECT_DOUBLE_EQ(ratio->GetRealValue(), 0.5);
  const std::vector<std::string> calls = Calls(mark);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), name + ".put_ReferenceScalingSupport ref(Point.2)");
  user->Edit(name);
  EXPECT_EQ(ShownReference(), Named("Point.2"));
  user->Cancel();
}

}  // namespace

// The creation of a scaling: the reference picked or selected before, the scaling made with the
// ratio 1 and journalled once, the panel on it, OK and Cancel.
#include <gtest/gtest.h>

#include "ScalingScenario.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/spec.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"
#include "scaling/QARPrtCreateScalingPanel.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class ScalingCreationTest : public ScalingScenarioTest {};

TEST_F(ScalingCreationTest, AVertexPickedOrSelectedBeforeMakesAScalingOfRatioOneShownInThePanel) {
  for (const bool preselected : {false, true}) {
    SCOPED_TRACE(preselected ? "selected before the command" : "picked in the command");
    TearDown();
    SetUp();
    if (preselected) QARPreselectInView(box.pad, "Top/Front/Left");
    QARPrtCreateScalingCom* command = StartCreation();
    ASSERT_NE(command, nullptr);
    if (!preselected) {
      EXPECT_TRUE(Scalings().empty()) << "nothing is made before a reference is given";
      user->PickCell("vertex", "Top/Front/Left", "Pad.1");
    }
    ASSERT_EQ(Scalings().size(), 1u);
    const QARIScaling_var scaling = Scalings()[0];
    EXPECT_DOUBLE_EQ(scaling->GetRatio(), 1.0);
    ASSERT_TRUE(scaling->GetReference());
    EXPECT_EQ(Journal(), std::vector<std::string>{"scaling1 = part1.AddNewScaling(ref(reference1), 1)"});
    QARPrtCreateScalingPanel* panel = command->GetDefinition()->GetPanel();
    EXPECT_EQ(panel->GetVisibility(), QARDlgShow);
    EXPECT_EQ(panel->GetObjectSelector()->GetShownElement(), scaling->GetReference()->GetImpl());
    ASSERT_NE(panel->GetFactorEditor(), nullptr);
    EXPECT_EQ(panel->GetFactorEditor()->GetParameter()->GetRealValue(), 1.0);
    // Two rows, the reference and the ratio, each with its label in the first column.
    QARDlgFrame* grid = panel->GetMainFrame();
    EXPECT_EQ(grid->GetDefaultOrientation(), 0);
    using Attached = QARDlgWindow::Attached;
    EXPECT_EQ(grid->GetVerticalTab(0), (QARDlgWindow::Tabulation{Attached{grid->FindDialog("LabObject"), 1},
                                                                 Attached{grid->FindDialog("QvoLabel"), 1}}));
    user->OK();
    EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "OK ends the creation";
    EXPECT_EQ(Scalings().size(), 1u);
  }
}

TEST_F(ScalingCreationTest, CancellingThePanelUndoesTheCreation) {
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(StartCreation(), nullptr);
  user->PickCell("vertex", "Top/Back/Right", "Pad.1");
  ASSERT_EQ(Scalings().size(), 1u);
  user->Type("FrmMain/", "3");
  user->Cancel();
  EXPECT_TRUE(Scalings().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr);
}

TEST_F(ScalingCreationTest, TheRatioTypedIsKeptByOKAndJournalledAfterTheCreation) {
  ASSERT_NE(StartCreation(), nullptr);
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  user->Type("FrmMain/", "2.5");
  user->OK();
  ASSERT_EQ(Scalings().size(), 1u);
  EXPECT_DOUBLE_EQ(Scalings()[0]->GetRatio(), 2.5);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"scaling1 = part1.AddNewScaling(ref(reference1), 1)",
                                                 "parameter1.put_Value 2.5"}));
}

// The ratio's editor refuses what a scaling cannot take, with the host's message: the ratio stays.
TEST_F(ScalingCreationTest, ARatioOfZeroOrBelowIsRefusedAndNeverReachesTheScaling) {
  struct Case {
    const char* typed;
    const char* key;
  };
  for (const Case& c :
       {Case{"0", "ValueOutOfRange"}, Case{"-2", "ValueOutOfRange"}, Case{"-0.001", "ValueOutOfRange"}}) {
    SCOPED_TRACE(c.typed);
    TearDown();
    SetUp();
    ASSERT_NE(StartCreation(), nullptr);
    user->PickCell("vertex", "Top/Front/Left", "Pad.1");
    EXPECT_ANY_THROW(user->Type("FrmMain/", c.typed));
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    user->OK();
    ASSERT_EQ(Scalings().size(), 1u);
    EXPECT_DOUBLE_EQ(Scalings()[0]->GetRatio(), 1.0);
    EXPECT_EQ(Journal().size(), 1u) << "only the creation is journalled";
  }
}

// A factory that makes nothing: no scaling, no journal line for one, the error said, and the
// command waits for another reference, which makes the scaling.
TEST_F(ScalingCreationTest, AScalingTheFactoryRefusesIsNotJournalledAndTheCommandWaitsForAnotherReference) {
  QARPrtCreateScalingCom* command = StartCreation();
  ASSERT_NE(command, nullptr);
  QARPrtFactoryControl::RefuseNextCreations(1);
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_TRUE(Scalings().empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt3"});
  EXPECT_STREQ(command->GetCurrentStateName(), "SelSupportState");
  user->PickCell("vertex", "Bottom/Back/Right", "Pad.1");
  ASSERT_EQ(Scalings().size(), 1u);
  EXPECT_EQ(Journal(), std::vector<std::string>{"scaling1 = part1.AddNewScaling(ref(reference1), 1)"});
}

// A reference selected before the command that makes no scaling, the factory refusing it or the
// part having none, is not taken again and again: the error is said once, the command waits for
// another reference, and the one picked then makes the scaling.
TEST_F(ScalingCreationTest, ASelectedReferenceThatMakesNoScalingIsSaidOnceAndTheCommandWaitsForAnother) {
  for (const bool noFactory : {false, true}) {
    SCOPED_TRACE(noFactory ? "the part has no factory" : "the factory refuses");
    TearDown();
    SetUp();
    QARPreselectInView(box.pad, "Top/Front/Left");
    if (noFactory)
      QARSwitchInterfaceOff(box.part, "QARIPrtFactory");
    else
      QARPrtFactoryControl::RefuseNextCreations(1);
    const size_t faults = QARGetEngineFaults().size();
    QARPrtCreateScalingCom* command = StartCreation();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(QARGetEngineFaults().size(), faults) << "the command ran away";
    EXPECT_TRUE(Scalings().empty());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt3"});
    ASSERT_TRUE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_STREQ(command->GetCurrentStateName(), "SelSupportState");
    if (noFactory) continue;
    user->PickCell("vertex", "Bottom/Back/Right", "Pad.1");
    ASSERT_EQ(Scalings().size(), 1u);
    EXPECT_EQ(Journal(), std::vector<std::string>{"scaling1 = part1.AddNewScaling(ref(reference1), 1)"});
  }
}

// A reference whose cells no longer exist on the result of its support is no reference.
TEST_F(ScalingCreationTest, AReferenceThatNoLongerResolvesMakesNothingAndTheCommandWaits) {
  QARPreselectInView(box.pad, "Top/Front/Left");
  QARListValQARBaseUnknown_var cylinder;
  cylinder.Append(QARBaseUnknown_var::Adopt(QARSceneBuilder::CylinderBody(QARMathPoint(0, 0, 0), 5.0, 10.0)));
  ASSERT_EQ(QARIGeometricalElement_var(box.pad)->SetResult(cylinder), S_OK);
  QARPrtCreateScalingCom* command = StartCreation();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(Scalings().empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_STREQ(command->GetCurrentStateName(), "SelSupportState");
}

TEST_F(ScalingCreationTest, TheJournalOfTheCreationRebuildsTheScaling) {
  QARReplayOverAnUndo replay;
  ASSERT_NE(StartCreation(), nullptr);
  user->PickCell("vertex", "Top/Front/Right", "Pad.1");
  user->Type("FrmMain/", "0.5");
  user->OK();
  const std::string made = QARModelFingerprintWithoutDisplay(box.part);
  replay.Undo(box.part);
  ASSERT_TRUE(Scalings().empty());
  EXPECT_EQ(replay.Replay(box.part), "");
  ASSERT_EQ(Scalings().size(), 1u);
  EXPECT_DOUBLE_EQ(Scalings()[0]->GetRatio(), 0.5);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), made);
}

}  // namespace

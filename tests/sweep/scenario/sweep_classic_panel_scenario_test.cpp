// The classic rib and slot panel as the user finds and drives it: its texts' chain, the merge-ends
// check that waits for both inputs and follows the first end's limit, the thin controls enabled by
// the thin and neutral-fibre checks, the profile-control combo that opens on what the rib has and
// gives up the other element when changed, and the move-profile check it rules.
#include <gtest/gtest.h>

#include "../sweep_fixture.h"
#include "qar/dialog.h"
#include "testkit/QARSceneBuilder.h"

namespace sweeptest {
namespace {

class SweepClassicPanelScenarioTest : public SweepTest {
 protected:
  void SetUp() override {
    SweepTest::SetUp();
    QARSetVidDisplayRequired(false);
    line = QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  }
  static QARDialog* Control(const char* name) {
    QARPrtSweepModifyCmd* definition = Definition();
    if (!definition || !definition->GetPanel()) return nullptr;
    return definition->GetPanel()->FindDialog(name);
  }
  static int Sensitivity(const char* name) {
    QARDialog* control = Control(name);
    return control ? control->GetSensitivity() : -1;
  }
  static int CheckState(const char* name) {
    auto* check = dynamic_cast<QARDlgCheckButton*>(Control(name));
    return check ? check->GetState() : -1;
  }
  static int ComboLine() {
    auto* combo = dynamic_cast<QARDlgCombo*>(Control("CmbPflCtrl"));
    return combo ? combo->GetSelect() : -1;
  }
  static QARBaseUnknown* ElementShown() {
    auto* field = dynamic_cast<SelectorField*>(Control("SelectId"));
    return field ? field->GetFeature() : nullptr;
  }

  QARSpecObject* line = nullptr;
};

TEST_F(SweepClassicPanelScenarioTest, ThePanelsTextsAreLookedUpInItsOwnFileThenTheBasePanels) {
  user.Start("QARPrtCreateRibCmd");
  QARPrtSweepPanel* panel = Definition()->GetPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtSweepPanel"));
  EXPECT_EQ(panel->GetResourceFilename(1), QARString("QARPrtDialog"));
  user.Cancel();
}

TEST_F(SweepClassicPanelScenarioTest, MergeEndsWaitsForBothInputsAndFollowsTheFirstEndsLimit) {
  user.Start("QARPrtCreateRibCmd");
  EXPECT_EQ(Sensitivity("ChkBtnLimits"), QARDlgDisable);
  user.Pick("Sketch.2");
  EXPECT_EQ(Sensitivity("ChkBtnLimits"), QARDlgDisable) << "no centre curve yet";
  user.Pick("Sketch.3");
  EXPECT_EQ(Sensitivity("ChkBtnLimits"), QARDlgEnable);
  EXPECT_EQ(CheckState("ChkBtnLimits"), QARDlgUncheck);
  user.Click("ChkBtnLimits");
  EXPECT_EQ(CheckState("ChkBtnLimits"), QARDlgCheck);
  // The first end's limit changed elsewhere: the check shows both ends are no longer up to next.
  QARISweep_var sweep(Sweep());
  sweep->SetEndType(1, strNone);
  EXPECT_EQ(CheckState("ChkBtnLimits"), QARDlgUncheck);
  sweep->SetEndType(1, strUpToNext);
  EXPECT_EQ(CheckState("ChkBtnLimits"), QARDlgCheck);
  user.OK();
}

// Thin off leaves every thin control disabled; thin on enables them but the second thickness while
// the neutral fibre is on; the merge check follows the thin check.
TEST_F(SweepClassicPanelScenarioTest, TheThinControlsFollowTheThinAndNeutralFibreChecks) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  user.Edit(rib->GetName().str());
  struct Step {
    const char* check;
    bool on;
    int first;   // LabThin1 and FraThin1
    int second;  // LabThin2 and FraThin2
    int fibre;   // ChkFiber
    int merge;   // ChkMerge
  };
  const int on = QARDlgEnable;
  const int off = QARDlgDisable;
  const Step steps[] = {
      {nullptr, false, off, off, off, off},   {"ChkThin", true, on, on, on, on},  {"ChkFiber", true, on, off, on, on},
      {"ChkThin", false, off, off, off, off}, {"ChkThin", true, on, off, on, on}, {"ChkFiber", false, on, on, on, on},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << (step.check ? step.check : "at opening") << " " << step.on);
    if (step.check) user.Check(step.check, step.on);
    EXPECT_EQ(Sensitivity("LabThin1"), step.first);
    EXPECT_EQ(Sensitivity("FraThin1"), step.first);
    EXPECT_EQ(Sensitivity("LabThin2"), step.second);
    EXPECT_EQ(Sensitivity("FraThin2"), step.second);
    EXPECT_EQ(Sensitivity("ChkFiber"), step.fibre);
    EXPECT_EQ(Sensitivity("ChkMerge"), step.merge);
  }
  user.OK();
  QARISweep_var sweep(rib);
  EXPECT_EQ(sweep->IsThin(), 1);
  EXPECT_EQ(sweep->IsNeutralFiber(), 0);
}

// The combo opens on the profile control the rib has, its element shown, and the move-profile
// check available once there is a direction or a surface.
TEST_F(SweepClassicPanelScenarioTest, TheComboOpensOnTheRibsProfileControlWithItsElement) {
  struct Case {
    const char* control;  // chosen when the rib was made, or keep angle
    int line;
    int moveProfile;  // the move-profile check's sensitivity
  };
  const Case cases[] = {
      {nullptr, 0, QARDlgDisable}, {"Pulling direction", 1, QARDlgEnable}, {"Reference surface", 2, QARDlgEnable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control ? c.control : "Keep angle");
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    QARSpecObject* element = nullptr;
    if (c.control) {
      user.Select("CmbPflCtrl", c.control);
      if (c.line == 1) {
        user.Pick("Line.1");
        element = line;
      } else {
        ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1"));
        element = QARSpecObject::From(QARISweep_var(Sweep())->GetReferenceSurface().get());
      }
    }
    user.OK();
    QARSpecObject* rib = Sweep();
    ASSERT_TRUE(rib);
    user.Edit(rib->GetName().str());
    EXPECT_EQ(ComboLine(), c.line);
    EXPECT_EQ(Sensitivity("MoveProfile"), c.moveProfile);
    if (element) {
      EXPECT_EQ(QARSpecObject::From(ElementShown()), element);
    } else {
      EXPECT_EQ(ElementShown(), nullptr);
    }
    user.Cancel();
    QARSpecObject::From(rib->GetFather().get())->RemoveChild(rib);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// Changing the profile control gives up the other one's element: a reference surface gives up the
// pulling direction (and its option), a pulling direction gives up the reference surface.
TEST_F(SweepClassicPanelScenarioTest, ChangingTheProfileControlGivesUpTheOtherElement) {
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  QARISweep_var sweep(Sweep());
  user.Select("CmbPflCtrl", "Pulling direction");
  user.Pick("Line.1");
  ASSERT_EQ(sweep->GetPullingDirElement().get(), QARISpecObject_var(line).get());
  user.Select("CmbPflCtrl", "Reference surface");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "RefSurfState");
  EXPECT_FALSE(sweep->GetPullingDirElement());
  EXPECT_EQ(sweep->IsPullingDirection(), 0);
  ASSERT_TRUE(user.PickCell("face", "Top", "Pad.1"));
  ASSERT_TRUE(sweep->GetReferenceSurface());
  user.Select("CmbPflCtrl", "Pulling direction");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
  EXPECT_FALSE(sweep->GetReferenceSurface());
  user.Cancel();
}

// Keep angle takes the profile off the path: the move-profile check is unchecked, which the rib
// follows, and disabled.
TEST_F(SweepClassicPanelScenarioTest, KeepAngleTakesTheProfileOffThePathAndDisablesItsCheck) {
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.Select("CmbPflCtrl", "Pulling direction");
  user.Pick("Line.1");
  EXPECT_EQ(Sensitivity("MoveProfile"), QARDlgEnable);
  user.Check("MoveProfile", true);
  QARIPrtSweep_var sweep(Sweep());
  ASSERT_EQ(sweep->IsMoveProfileToPath(), 1);
  user.Select("CmbPflCtrl", "Keep angle");
  EXPECT_EQ(CheckState("MoveProfile"), QARDlgUncheck);
  EXPECT_EQ(Sensitivity("MoveProfile"), QARDlgDisable);
  EXPECT_EQ(sweep->IsMoveProfileToPath(), 0);
  EXPECT_EQ(Sensitivity("SelectId"), QARDlgDisable);
  user.OK();
  EXPECT_EQ(QARIPrtSweep_var(Sweep())->IsMoveProfileToPath(), 0);
}

// A click into the element field asks for the element of the control chosen; under keep angle it
// asks for nothing.
TEST_F(SweepClassicPanelScenarioTest, AClickIntoTheElementFieldAsksForTheChosenControlsElement) {
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  auto* field = dynamic_cast<SelectorField*>(Control("SelectId"));
  ASSERT_TRUE(field);
  field->GetEditor()->SelectLine(0);
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ModifyState");
  user.Select("CmbPflCtrl", "Pulling direction");
  user.Pick("Line.1");
  ASSERT_STREQ(Definition()->GetCurrentStateName(), "ModifyState");
  ASSERT_TRUE(field->GetEditor()->SelectLine(0));
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "PullDirState");
  user.Cancel();
}

}  // namespace
}  // namespace sweeptest

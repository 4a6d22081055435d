// The angle type of a draft as the user switches it on the classic panel: to a variable angle and
// back to a constant angle, each switch refused or taken with its message and the panel's type
// buttons following the draft; and the clear request of the points field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

class DraftAngleTypeScenario : public DraftScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  // The creation by its dictionary name with the front face and the bottom face as neutral.
  QARPrtDraftModifyCom* Define(const char* creation = "QARPrtDraftStandardCreateCom") {
    auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start(creation));
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    command_ = launcher ? launcher->GetDefinitionCommand() : nullptr;
    return command_;
  }
  template <class Control>
  Control* Find(const char* name) const {
    auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command_);
    QARPrtDraftBothSidesPanel* panel = classic ? classic->GetPanel() : nullptr;
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  // Which type button is checked: "constant", "variable", or both or none as they stand.
  std::string PanelType() const {
    auto* constant = Find<QARDlgRadioButton>("DraftConstantButton");
    auto* variable = Find<QARDlgRadioButton>("DraftVariableButton");
    if (!constant || !variable) return "no type buttons";
    const bool c = constant->GetState() == 0x40000;
    const bool v = variable->GetState() == 0x40000;
    return c && !v   ? "constant"
           : v && !c ? "variable"
                     : "constant " + std::to_string(c) + " variable " + std::to_string(v);
  }
  static void SetAngles(const QARIPrtDraft_var& draft, const std::vector<double>& angles) {
    const QARListValQARISpecObject_var points = draft->GetVariablePoints();
    for (int i = 1; i <= points.Size(); ++i) draft->GetPointAngleParameter(points[i])->Valuate(angles[i - 1]);
  }

  QARPrtDraftModifyCom* command_ = nullptr;
};

// On the widget panel: a reflect-line draft switched to the constant type becomes a standard draft
// of mode 0 with its faces; switched then to a variable angle with valid inputs it says so with
// "PrtDraftInp5".
TEST_F(DraftAngleTypeScenario, AReflectDraftMadeConstantThenVariableSaysSo) {
  QARSetVidDisplayRequired(true);
  auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftReflectCreateCom"));
  ASSERT_TRUE(launcher);
  auto* definition = dynamic_cast<QARPrtVidDraftModifyCom*>(launcher->GetDefinitionCommand());
  ASSERT_TRUE(definition);
  user->PickCell("face", "Front");
  ASSERT_EQ(Draft()->GetMode(1), 1);
  user->Click("SimpleDraft");
  EXPECT_EQ(Draft()->GetMode(1), 0);
  EXPECT_EQ(Journal().back(), "draft1.put_Mode 0");
  EXPECT_EQ(Draft()->GetAngleMode(), 0);
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), Strings{"Front"});
  EXPECT_TRUE(QARShownMessages().empty());

  auto* neutral =
      dynamic_cast<QARKstVidMultiSelector*>(definition->GetWidget()->RetrieveSypNamedObject("NeutralSelector"));
  ASSERT_TRUE(neutral && neutral->ClickEditor());
  user->PickCell("face", "Bottom");
  ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 1);
  user->Click("VariableDraft");
  EXPECT_EQ(Draft()->GetAngleMode(), 1);
  EXPECT_EQ(definition->GetVariableMode(), 1);
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp5")});
  user->Cancel();
}

// A variable angle refused while the faces come from the neutral element: the draft stays
// constant and the panel returns to the constant type.
TEST_F(DraftAngleTypeScenario, ARefusedVariableSwitchLeavesTheConstantTypeShown) {
  auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
  ASSERT_TRUE(launcher);
  command_ = launcher->GetDefinitionCommand();
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  user->PickCell("face", "Bottom");
  user->Click("DraftVariableButton");
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp4")});
  EXPECT_EQ(Draft()->GetAngleMode(), 0);
  EXPECT_EQ(command_->GetVariableMode(), 0);
  EXPECT_EQ(PanelType(), "constant");
  user->Cancel();
}

// Back to a constant angle from the points field: points of one angle go and the panel shows the
// constant type; points of different angles refuse the switch and the panel shows the variable
// type again. Either way the command leaves the points field for the faces.
TEST_F(DraftAngleTypeScenario, TheConstantSwitchFromThePointsFieldFollowsThePointsAngles) {
  struct Case {
    std::vector<double> angles;
    const char* message;
    const char* type;
    int points;
  };
  for (const Case& c :
       {Case{{2.0, 2.0}, "PrtDraftInp5", "constant", 0}, Case{{2.0, 3.0}, "PrtDraftInp6", "variable", 2}}) {
    SCOPED_TRACE(c.message);
    ASSERT_TRUE(Define("QARPrtDraftVariableCreateCom"));
    user->Select("PointFrame/Editor", "0");
    ASSERT_EQ(std::string(command_->GetCurrentStateName()), "SelPoint");
    QARIPrtDraft_var draft = Draft();
    ASSERT_EQ(draft->GetVariablePoints().Size(), 2);
    SetAngles(draft, c.angles);
    const size_t shown = QARShownMessages().size();
    user->Click("DraftConstantButton");
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), QARErrorText(c.message));
    EXPECT_EQ(PanelType(), c.type);
    EXPECT_EQ(draft->GetVariablePoints().Size(), c.points);
    EXPECT_EQ(std::string(command_->GetCurrentStateName()), "SupportToDraft");
    auto* faces = Find<QARZVNUISelectorMulti>("ElementContMulti");
    ASSERT_TRUE(faces);
    EXPECT_TRUE(faces->IsSelected()) << "the focus goes to the faces";
    user->Cancel();
  }
}

// The clear request of the points field takes every point out of the draft with its handle and the
// angle field shows the draft's own angle again.
TEST_F(DraftAngleTypeScenario, TheClearRequestOfThePointsFieldRemovesEveryPoint) {
  ASSERT_TRUE(Define("QARPrtDraftVariableCreateCom"));
  user->Select("PointFrame/Editor", "0");
  user->PickCell("vertex", "Top/Front/Left");
  QARIPrtDraft_var draft = Draft();
  ASSERT_EQ(draft->GetVariablePoints().Size(), 3);
  auto* points = Find<QARZVNUISelectorMulti>("PointFrame");
  ASSERT_TRUE(points);
  ASSERT_TRUE(points->ChooseRemoveItem());
  EXPECT_EQ(draft->GetVariablePoints().Size(), 0);
  EXPECT_TRUE(command_->GetPointHandles().empty());
  EXPECT_EQ(points->GetFeatureCount(), 0);
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

}  // namespace

namespace {

// The variable switch gives up the second form before the faces are handed again: when the faces
// then refuse a variable angle, the draft is back to a constant angle in the first form.
TEST_F(DraftAngleTypeScenario, ARefusedVariableSwitchLeavesTheFirstForm) {
  QARSetVidDisplayRequired(true);
  QARSpecObject* cylinder = QARSceneBuilder::AddCylinder("Cylinder", box.body, {150, 25, 0}, 10.0, 30.0);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(cylinder));
  auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
  ASSERT_TRUE(launcher);
  auto* definition = dynamic_cast<QARPrtVidDraftModifyCom*>(launcher->GetDefinitionCommand());
  ASSERT_TRUE(definition);
  user->PickCell("face", "Lateral", "Cylinder");
  auto* neutral =
      dynamic_cast<QARKstVidMultiSelector*>(definition->GetWidget()->RetrieveSypNamedObject("NeutralSelector"));
  ASSERT_TRUE(neutral && neutral->ClickEditor());
  user->PickCell("face", "Bottom", "Cylinder");
  user->Select("ComboDraftForm", "1");
  ASSERT_EQ(Draft()->GetMode(1), 3);
  user->Click("VariableDraft");
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp7"));
  EXPECT_EQ(Draft()->GetAngleMode(), 0);
  EXPECT_EQ(Draft()->GetMode(1), 0);
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), Strings{"Lateral"});
  user->Cancel();
}

}  // namespace

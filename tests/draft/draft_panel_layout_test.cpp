// The classic draft panel's layout: the rows and columns of its frames by draft type and context,
// the type radios' icons, the figure, the points row of the variable angle, and the More part that
// opens by itself for a draft that uses its options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const QARDlgWindow::Tabulation& tab) {
  Names names;
  for (const auto& attached : tab) names.emplace_back(attached.control->GetName());
  return names;
}

class DraftPanelLayoutTest : public DraftScenarioTest {
 protected:
  // The creation started by the host with its argument (null, "SHAPE" or "Volume").
  void StartCreation(const char* command, const char* context) {
    auto* creation =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(command, const_cast<char*>(context)));
    ASSERT_NE(creation, nullptr);
    QARCommandSelector::Get().StartCommand(creation);
    panel = Panel();
    ASSERT_NE(panel, nullptr);
  }
  static QARDlgDialog* Panel() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(command)) return classic->GetPanel();
    return nullptr;
  }
  QARDlgWindow* Window(const char* name) const { return dynamic_cast<QARDlgWindow*>(panel->FindDialog(name)); }
  QARDlgFrame* More() const { return dynamic_cast<QARDlgFrame*>(panel->FindDialog("FrmMore")); }
  Names Rows(const char* frame) const {
    Names rows;
    for (int row = 0; row < 6; ++row) {
      const Names names = NamesOf(Window(frame)->GetHorizontalTab(row));
      std::string joined;
      for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
      if (!joined.empty()) rows.push_back(joined);
    }
    return rows;
  }
  bool MoreShown() const { return More() && More()->GetVisibility() == QARDlgShow; }

  QARDlgDialog* panel = nullptr;
};

}  // namespace

// Each draft type in each context gets its own rows in the main frame, its radios' icons, its
// figure and its More part.
TEST_F(DraftPanelLayoutTest, TheFramesFollowTheDraftTypeAndTheContext) {
  struct Case {
    const char* command;
    const char* context;
    Names mainRows;
    const char* constantIcon;
    const char* variableIcon;
    const char* figure;
    Names moreColumn;
  };
  const Names partStandard = {"DraftTypeFrame", "AngleLabel Angle", "ElementLabel ElementContMulti",
                              "SelectionByNeutral"};
  const Names withReference = {"DraftTypeFrame", "ReferenceElementLabel ReferenceElement", "AngleLabel Angle",
                               "ElementLabel ElementContMulti", "SelectionByNeutral"};
  const Names allMore = {"FrameParting", "LimitingElement", "DraftOptionFrame", "DraftMode"};
  const std::vector<Case> cases = {
      {"QARPrtDraftStandardCreateCom", nullptr, partStandard, "I_Draft", "I_DraftVariable", "F_DraftStandard", allMore},
      {"QARPrtDraftVariableCreateCom",
       nullptr,
       {"DraftTypeFrame", "AngleLabel Angle", "ElementLabel ElementContMulti", "PointLabel PointFrame"},
       "I_Draft",
       "I_DraftVariable",
       "F_DraftVariable",
       {"FrameParting", "LimitingElement", "DraftMode"}},
      {"QARPrtDraftStandardCreateCom", "Volume", withReference, "I_DraftVolume", "I_DraftVariableVolume",
       "F_DraftStandard", allMore},
      {"QARPrtDraftStandardCreateCom",
       "SHAPE",
       withReference,
       "I_DraftSurfacic",
       "I_DraftVariableSurfacic",
       "F_DraftStandard",
       {"DraftOptionFrame", "DraftMode"}},
      {"QARPrtDraftReflectCreateCom",
       nullptr,
       {"AngleLabel Angle", "ElementLabel ElementContMulti"},
       nullptr,
       nullptr,
       "",
       {"FrameParting", "LimitingElement", "DraftMode"}},
      {"QARPrtDraftReflectCreateCom",
       "Volume",
       {"ReferenceElementLabel ReferenceElement", "AngleLabel Angle", "ElementLabel ElementContMulti"},
       nullptr,
       nullptr,
       "",
       {"FrameParting", "LimitingElement", "DraftMode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " " << (c.context ? c.context : "part"));
    StartCreation(c.command, c.context);
    EXPECT_EQ(Rows("FrameMain1"), c.mainRows);
    const bool standard = c.constantIcon != nullptr;
    EXPECT_EQ(panel->GetTitle(), QARUnicodeString(standard ? "Draft Definition" : "Draft Reflect Line Definition"));
    for (const char* name : {"DraftTypeFrame", "FrameNeutral", "DraftOptionFrame", "PartingEqNeutral", "BothSides"})
      EXPECT_EQ(panel->FindDialog(name) != nullptr, standard) << name;
    if (standard) {
      auto* constant = dynamic_cast<QARDlgRadioButton*>(panel->FindDialog("DraftConstantButton"));
      auto* variable = dynamic_cast<QARDlgRadioButton*>(panel->FindDialog("DraftVariableButton"));
      ASSERT_TRUE(constant && variable);
      EXPECT_EQ(constant->GetIconName(), QARString(c.constantIcon));
      EXPECT_EQ(variable->GetIconName(), QARString(c.variableIcon));
      EXPECT_EQ(constant->GetState() == QARDlgCheck, std::string(c.figure) == "F_DraftStandard");
      EXPECT_EQ(Rows("FrameNeutral"),
                (Names{"NeutralLabel NeutralIcon NeutralCont", "NeutralPropagationLabel NeutralPropagationCombo"}));
      // Built disabled, the both-sides check is offered for a constant angle whose parting is the
      // neutral element, as a new draft's is.
      EXPECT_EQ(panel->FindDialog("BothSides")->FindDialog("BothSides")->GetSensitivity(),
                constant->GetState() == QARDlgCheck ? QARDlgEnable : QARDlgDisable);
    }
    EXPECT_EQ(panel->FindDialog("DraftModeFigure")->GetIconName(), QARString(c.figure));
    EXPECT_EQ(NamesOf(More()->GetVerticalTab(0)), c.moreColumn);
    // The material option reads neutral until set, shown or not.
    auto* material = dynamic_cast<QARDlgCombo*>(panel->FindDialog("MaterialOptionCombo"));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetSelect(), 0);
    EXPECT_EQ(panel->FindDialog("ReferenceElement") != nullptr, c.context != nullptr);
    user->Cancel();
  }
}

// Each field offers its own contextual menu: the removal for the faces, the directions for the
// pulling direction, the surfaces to make for the neutral and parting elements, the planes for the
// limiting elements.
TEST_F(DraftPanelLayoutTest, EachFieldOffersItsMenu) {
  StartCreation("QARPrtDraftStandardCreateCom", nullptr);
  auto items = [&](const char* name) {
    Names names;
    for (const auto& [item, category] : dynamic_cast<QARZVNUISelector*>(panel->FindDialog(name))->GetContextualItems())
      names.push_back(item);
    return names;
  };
  EXPECT_EQ(items("ElementContMulti"), Names{"QARZVNRemoveMenu"});
  const Names neutral = items("NeutralCont");
  ASSERT_EQ(neutral.size(), 22u);
  EXPECT_EQ(neutral.front(), "QARZVNExtractMenu");
  EXPECT_EQ(neutral[12], "QARZVNSweepMenu");
  EXPECT_EQ(neutral[20], "QARZVNRefPlaneBrowserMenu");
  EXPECT_EQ(neutral.back(), "QARZVNRemoveMenu");
  EXPECT_EQ(items("PartingCont"), neutral);
  EXPECT_EQ(items("PullingDirCont").front(), "QARZVNLineMenu");
  EXPECT_EQ(items("PullingDirCont").back(), "QARZVNRefCompassDirMenu");
  const Names limiting = items("LimitingSelectorList");
  ASSERT_EQ(limiting.size(), 10u);
  EXPECT_EQ(limiting[7], "QARZVNAssembleMenu");
  EXPECT_EQ(limiting.back(), "QARZVNRemoveMenu");
  user->Cancel();
}

// The variable angle puts the points row under the faces in place of the selection by neutral and
// takes the options out of the More part; the constant angle brings both back. Going to the
// variable angle twice makes one points field.
TEST_F(DraftPanelLayoutTest, TheVariableAngleTradesTheSelectionByNeutralRowForThePointsRow) {
  for (const char* context : {static_cast<const char*>(nullptr), "Volume"}) {
    SCOPED_TRACE(context ? context : "part");
    StartCreation("QARPrtDraftStandardCreateCom", context);
    const int pointsRow = context ? 4 : 3;
    user->PickCell("face", "Front");
    for (int round = 0; round < 2; ++round) {
      user->Check("DraftVariableButton", true);
      EXPECT_EQ(NamesOf(Window("FrameMain1")->GetHorizontalTab(pointsRow)), (Names{"PointLabel", "PointFrame"}));
      EXPECT_EQ(NamesOf(Window("FrameMain1")->GetVerticalTab(1)).back(), "PointFrame");
      EXPECT_EQ(panel->FindDialog("SelectionByNeutral")->GetVisibility(), QARDlgHide);
      EXPECT_EQ(NamesOf(More()->GetVerticalTab(0)), (Names{"FrameParting", "LimitingElement", "DraftMode"}));
      EXPECT_EQ(panel->FindDialog("DraftModeFigure")->GetIconName(), QARString("F_DraftVariable"));
      user->Check("DraftConstantButton", true);
      EXPECT_EQ(NamesOf(Window("FrameMain1")->GetHorizontalTab(pointsRow)), Names{"SelectionByNeutral"});
      EXPECT_EQ(panel->FindDialog("PointFrame")->GetVisibility(), QARDlgHide);
      EXPECT_EQ(NamesOf(More()->GetVerticalTab(0)),
                (Names{"FrameParting", "LimitingElement", "DraftOptionFrame", "DraftMode"}));
      EXPECT_EQ(panel->FindDialog("DraftModeFigure")->GetIconName(), QARString("F_DraftStandard"));
    }
    user->Check("DraftVariableButton", true);
    int pointFields = 0;
    for (const auto& attached : Window("FrameMain1")->GetVerticalTab(1))
      pointFields += std::string(attached.control->GetName()) == "PointFrame";
    EXPECT_EQ(pointFields, 1);
    user->Cancel();
  }
}

// In the shape context the More part holds the options alone; taking them out for the variable
// angle and back keeps them there.
TEST_F(DraftPanelLayoutTest, TheShapeContextGetsItsOptionsBackAfterTheVariableAngle) {
  StartCreation("QARPrtDraftStandardCreateCom", "SHAPE");
  user->Check("DraftVariableButton", true);
  EXPECT_EQ(NamesOf(More()->GetVerticalTab(0)), Names{"DraftMode"});
  user->Check("DraftConstantButton", true);
  EXPECT_EQ(NamesOf(More()->GetVerticalTab(0)), (Names{"DraftOptionFrame", "DraftMode"}));
  EXPECT_EQ(NamesOf(More()->GetVerticalTab(1)), Names{"DraftOptionFrame"});
  user->Cancel();
}

// The More part opens by itself for a draft whose parting is its neutral element (a new draft's
// is), or that has the square form; a draft that uses none of its options leaves it closed.
TEST_F(DraftPanelLayoutTest, TheMorePartOpensForADraftThatUsesItsOptions) {
  user->Start("QARPrtDraftStandardCreateCom");
  panel = Panel();
  ASSERT_EQ(Draft()->GetPartingOption(), 1);
  EXPECT_TRUE(MoreShown());
  user->Cancel();
  MakeFrontDraft();
  user->Edit("Draft.1");
  panel = Panel();
  ASSERT_NE(panel, nullptr);
  // The parting is the neutral element: a parting option of 1.
  EXPECT_EQ(MoreShown(), Draft()->GetPartingOption() != 0);
  user->Cancel();
  struct Case {
    const char* what;
    void (*set)(QARIPrtDraft_var&);
  };
  for (const Case& c : {Case{"nothing used", [](QARIPrtDraft_var& d) { d->SetPartingOption(0); }},
                        Case{"square form", [](QARIPrtDraft_var& d) {
                               d->SetPartingOption(0);
                               d->SetMode(3, 1);
                             }}}) {
    SCOPED_TRACE(c.what);
    QARIPrtDraft_var draft = Draft();
    c.set(draft);
    user->Edit("Draft.1");
    panel = Panel();
    EXPECT_EQ(MoreShown(), std::string(c.what) != "nothing used");
    user->Cancel();
  }
}

// With the modification switch set, each field names itself in the 3D view with its catalog text;
// the points field gets its text when it is made, whatever the switch.
TEST_F(DraftPanelLayoutTest, TheFieldsTake3DLabelTextsFromThePanelsCatalog) {
  const int saved = prt_ui_modification;
  for (const int modification : {0, 1}) {
    SCOPED_TRACE(modification);
    prt_ui_modification = modification;
    StartCreation("QARPrtDraftStandardCreateCom", nullptr);
    auto label = [&](const char* field) {
      return dynamic_cast<QARZVNUISelector*>(panel->FindDialog(field))->Get3DLabelText();
    };
    const std::pair<const char*, const char*> fields[] = {{"ElementContMulti", "Face(s) to draft"},
                                                          {"NeutralCont", "Neutral Element"},
                                                          {"PullingDirCont", "Pulling Direction"},
                                                          {"PartingCont", "Parting Element"},
                                                          {"LimitingSelectorList", "Limiting Element(s)"}};
    for (const auto& [field, text] : fields)
      EXPECT_EQ(label(field), QARUnicodeString(modification ? text : "")) << field;
    user->Check("DraftVariableButton", true);
    EXPECT_EQ(label("PointFrame"), QARUnicodeString("Points"));
    user->Cancel();
  }
  prt_ui_modification = saved;
}

// A draft on both sides through its classic panel: the second side's defaults, the tabs that say
// which side the neutral and pulling-direction picks are for, the type buttons, the mode and the
// driving side.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftBothSidesCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "draft/panels/QARPrtDraftPanel.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/ScriptFailure.h"

namespace {

class DraftBothSidesTest : public DraftScenarioTest {
 protected:
  // The host starts the creation command it made.
  QARPrtDraftModifyCom* Start() {
    auto* creation = new QARPrtDraftBothSidesCreateCom();
    QARCommandSelector::Get().StartCommand(creation);
    return creation->GetDefinitionCommand();
  }
  static QARPrtDraftBothSidesPanel* PanelOf(QARPrtDraftModifyCom* command) {
    return command ? dynamic_cast<QARPrtDraftBothSidesPanel*>(command->GiveMyPanel()) : nullptr;
  }
  // The sensitivity of a control named as "Page/Control" or "Control"; -1 without it.
  // The journal's lines from position first on.
  static std::vector<std::string> Since(size_t first) {
    const std::vector<std::string> lines = Journal();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
  }
  static int Sensitivity(QARPrtDraftModifyCom* command, const std::string& path) {
    QARDialog* found = PanelOf(command);
    std::stringstream steps(path);
    for (std::string step; found && std::getline(steps, step, '/');) found = found->FindDialog(step.c_str());
    return found ? found->GetSensitivity() : -1;
  }
};

TEST_F(DraftBothSidesTest, TheCreationOpensTheBothSidesPanelWithAnIndependentSecondSide) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetDraftType(), QARPrtDraftModifyCom::kBothSides);
  QARPrtDraftBothSidesPanel* panel = PanelOf(command);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(dynamic_cast<QARPrtDraftPanel*>(panel)) << "the single-side panel has no second side";
  for (const char* control : {"BoiteAOnglet", "Side1Page", "PartingPage", "Side2Page", "NeutralElts2", "PullDirCombo2",
                              "draftModeCombo", "BoutonDownReflect"})
    EXPECT_TRUE(panel->FindDialog(control)) << control;

  // A draft not yet on both sides becomes one: its second side independent, not yet typed, with
  // side 1's angle, on a second angle parameter the panel edits; the second page can be reached.
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->GetBothSidesMode(), 2);
  EXPECT_EQ(draft->GetMode(2), -1);
  const QARIQvoParm_var second = QARIDraft_var(draft)->GetAngleParameter(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetName(), QARUnicodeString(strDraftAngle2));
  EXPECT_NEAR(second->GetRealValue(), QARIDraft_var(draft)->GetAngle(1), 1e-9);
  EXPECT_TRUE(panel->FindDialog("FrameAngle2") && panel->FindDialog("FrameAngle2")->FindDialog("Angle2"));
  EXPECT_EQ(panel->GetMode(), 2);
  EXPECT_EQ(panel->GetSideType(2), -1);
  EXPECT_EQ(Sensitivity(command, "Side2Page"), QARDlgEnable);
  EXPECT_EQ(Sensitivity(command, "draftModeCombo"), QARDlgDisable);
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
}

// The page shown says the side: the neutral and pulling-direction picks of "Side2Page" go to
// side 2 and leave side 1 as it was.
TEST_F(DraftBothSidesTest, PicksOnTheSecondSidePageGoToSideTwo) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  user->PickCell("face", "Front");
  user->Check("BoutonDownStandard", true);
  user->Select("BoiteAOnglet", "PartingPage");
  EXPECT_EQ(command->GetPanelNeutralSide(), 1);
  user->Select("BoiteAOnglet", "Side2Page");
  EXPECT_EQ(command->GetPanelNeutralSide(), 2);

  const size_t journaled = Journal().size();
  user->Select("NeutralElts2/Editor", "0");
  user->PickCell("face", "Back");
  user->PickCell("face", "Top");
  // Picked again on side 2, a neutral face leaves side 2.
  user->PickCell("face", "Back");
  user->Select("PullDirCombo2/Editor", "0");
  user->PickCell("face", "Bottom");
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(Labels(draft->GetNeutralElements(2)), std::vector<std::string>{"Top"});
  EXPECT_TRUE(draft->GetNeutralElements(1).Size() == 0);
  EXPECT_TRUE(draft->GetPullingDirectionElement(2));
  EXPECT_FALSE(draft->GetPullingDirectionElement(1));
  // Side 2's entries go to the draft's second domain, where a replay puts them.
  const std::vector<std::string> lines = Journal();
  ASSERT_GT(lines.size(), journaled);
  for (size_t i = journaled; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind("draft1.DraftDomains.Item(2).", 0), 0u) << lines[i];

  // Back on side 1, a neutral pick is side 1's.
  user->Select("BoiteAOnglet", "Side1Page");
  user->Select("NeutralElts/Editor", "0");
  user->PickCell("face", "Back");
  EXPECT_EQ(Labels(draft->GetNeutralElements(1)), std::vector<std::string>{"Back"});
  EXPECT_EQ(Labels(draft->GetNeutralElements(2)), std::vector<std::string>{"Top"});
  EXPECT_EQ(Journal().back().rfind("draft1.put_NeutralElement ", 0), 0u);
  user->Cancel();
}

// Side 2's neutral field lists side 2's neutral elements, its own warning icon says whether side 2
// has one, and a click in a field lights that field alone (both pulling-direction fields together).
TEST_F(DraftBothSidesTest, TheSecondSidesNeutralFieldShowsItsElementsWithItsOwnIconAndAClickLightsItAlone) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARPrtDraftBothSidesPanel* panel = PanelOf(command);
  ASSERT_TRUE(panel);
  user->PickCell("face", "Front");
  user->Check("BoutonDownStandard", true);
  user->Select("BoiteAOnglet", "Side2Page");
  auto listed = [panel](const char* name) {
    auto* field = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(name));
    std::vector<QARBaseUnknown*> elements;
    for (int i = 1; field && i <= field->GetFeatureCount(); ++i) elements.push_back(field->GetFeature(i).get());
    return elements;
  };
  const std::vector<const char*> fields = {"NeutralCont",   "NeutralElts", "NeutralElts2",        "PullDirCombo",
                                           "PullDirCombo2", "PartingCont", "LimitingSelectorList"};
  auto lit = [panel, &fields]() {
    std::vector<std::string> names;
    for (const char* name : fields) {
      QARDialog* field = panel->FindDialog(name);
      auto* list = field ? dynamic_cast<QARDlgSelectorList*>(field->FindDialog("Editor")) : nullptr;
      if (list && list->GetSelectCount() > 0) names.emplace_back(name);
    }
    return names;
  };
  auto visibility = [panel](const char* icon) {
    QARDialog* found = panel->FindDialog(icon);
    return found ? found->GetVisibility() : -1;
  };
  const int firstIcon = visibility("NeutralIcon");

  user->Select("NeutralElts2/Editor", "0");
  EXPECT_EQ(lit(), std::vector<std::string>{"NeutralElts2"});
  user->PickCell("face", "Back");
  QARIPrtDraft_var draft = Draft();
  ASSERT_EQ(draft->GetNeutralElements(2).Size(), 1);
  EXPECT_EQ(listed("NeutralElts2"), std::vector<QARBaseUnknown*>{draft->GetNeutralElements(2)[1].get()});
  EXPECT_TRUE(listed("NeutralElts").empty());
  EXPECT_EQ(visibility("NeutralIcon2"), QARDlgHide);
  EXPECT_EQ(visibility("NeutralIcon"), firstIcon) << "side 1's icon is side 1's";
  // Picked again, the face leaves side 2, which has no neutral element any more.
  user->PickCell("face", "Back");
  EXPECT_TRUE(listed("NeutralElts2").empty());
  EXPECT_EQ(visibility("NeutralIcon2"), QARDlgShow);
  EXPECT_EQ(visibility("NeutralIcon"), firstIcon);

  user->Select("PullDirCombo2/Editor", "0");
  EXPECT_EQ(lit(), (std::vector<std::string>{"PullDirCombo", "PullDirCombo2"}));
  user->Select("BoiteAOnglet", "Side1Page");
  user->Select("NeutralCont/Editor", "0");
  EXPECT_EQ(lit(), std::vector<std::string>{"NeutralCont"});
  user->Select("BoiteAOnglet", "PartingPage");
  // The parting field is shut while the parting element is the neutral one.
  EXPECT_EQ(Sensitivity(command, "PartingCont"), QARDlgDisable);
  user->Check("PartingEqualNeutralCheckBtn", false);
  user->Select("PartingCont/Editor", "0");
  EXPECT_EQ(lit(), std::vector<std::string>{"PartingCont"});
  user->Select("LimitingSelectorList/Editor", "0");
  EXPECT_EQ(lit(), std::vector<std::string>{"LimitingSelectorList"});
  user->Cancel();
}

// Under the new look the faces field names the last face picked in the 3D view.
TEST_F(DraftBothSidesTest, UnderTheNewLookTheFacesFieldLabelsTheLastFace) {
  // The switch goes back whatever the test's outcome.
  struct Restore {
    int saved = prt_ui_modification;
    ~Restore() { prt_ui_modification = saved; }
  } restore;
  prt_ui_modification = 1;
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  auto* faces = dynamic_cast<QARZVNUISelector*>(PanelOf(command)->FindDialog("NeutralCont"));
  ASSERT_TRUE(faces);
  user->PickCell("face", "Front");
  user->PickCell("face", "Left");
  const QARListValQARISpecObject_var drafted = QARIDraft_var(Draft())->GetFaces();
  ASSERT_EQ(drafted.Size(), 2);
  EXPECT_EQ(faces->Get3DLabelElement(), static_cast<QARBaseUnknown*>(drafted[2].get()));
  EXPECT_EQ(faces->Get3DLabelMode(), 1);
  user->Cancel();
}

// The type buttons: each click writes both sides' types and journals each on its side's domain;
// the second side's page and the mode follow, the mode journaled on the draft.
TEST_F(DraftBothSidesTest, TheTypeButtonsWriteBothSidesAndTheSecondPageFollows) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARIPrtDraft_var draft = Draft();

  size_t journaled = Journal().size();
  user->Check("BoutonUpStandard", true);
  EXPECT_EQ(draft->GetMode(1), 0);
  EXPECT_EQ(draft->GetMode(2), -1);
  EXPECT_EQ(Sensitivity(command, "Side2Page"), QARDlgDisable);
  EXPECT_EQ(Sensitivity(command, "BoutonDownReflect"), QARDlgDisable);
  EXPECT_EQ(Since(journaled), (std::vector<std::string>{"draft1.put_Mode 0", "draft1.DraftDomains.Item(2).put_Mode -1",
                                                        "draft1.put_BothSidesMode 3"}))
      << "a side without type is journaled as it stands";
  EXPECT_THROW(user->Select("BoiteAOnglet", "Side2Page"), ScriptFailure);

  journaled = Journal().size();
  user->Check("BoutonDownStandard", true);
  EXPECT_EQ(Since(journaled), (std::vector<std::string>{"draft1.put_Mode 0", "draft1.DraftDomains.Item(2).put_Mode 0",
                                                        "draft1.put_BothSidesMode 2"}))
      << "the second side's type is written once";
  EXPECT_EQ(draft->GetMode(2), 0);
  EXPECT_EQ(draft->GetBothSidesMode(), 2) << "two standard sides are independent";
  EXPECT_EQ(Sensitivity(command, "Side2Page"), QARDlgEnable);
  user->Select("BoiteAOnglet", "Side2Page");
  EXPECT_EQ(command->GetPanelNeutralSide(), 2);

  // Side 1 reflect takes the second side's type back and hides side 1's faces.
  user->Check("BoutonUpReflect", true);
  EXPECT_EQ(draft->GetMode(1), 1);
  EXPECT_EQ(draft->GetMode(2), -1);
  EXPECT_EQ(Journal().back(), "draft1.DraftDomains.Item(2).put_Mode -1");
  QARDialog* faces = PanelOf(command)->FindDialog("FrameElement");
  ASSERT_TRUE(faces);
  EXPECT_EQ(faces->GetVisibility(), QARDlgHide);
  EXPECT_EQ(command->GetPanelNeutralSide(), 1) << "side 1's page is shown again";
  user->Cancel();
}

// Each side's variable-angle controls stand shut; side 1's button shows its table.
TEST_F(DraftBothSidesTest, TheVariableControlsOfEachSideStandShutUntilOpened) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  for (const char* suffix : {"", "2"}) {
    SCOPED_TRACE(suffix);
    const std::string page = std::string("Side") + (*suffix ? "2" : "1") + "Page/";
    EXPECT_EQ(Sensitivity(command, page + "FrameAngle" + suffix + "/AngleVariableCombo" + suffix), QARDlgDisable);
    EXPECT_EQ(Sensitivity(command, page + "ShowVariablePushButton" + suffix), QARDlgDisable);
    auto* table =
        dynamic_cast<QARDlgMultiList*>(PanelOf(command)->FindDialog(("TableauVariable" + std::string(suffix)).c_str()));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetVisibility(), QARDlgHide);
    EXPECT_EQ(table->GetSensitivity(), QARDlgDisable);
  }
  auto* button = dynamic_cast<QARDlgPushButton*>(PanelOf(command)->FindDialog("ShowVariablePushButton"));
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->Push()) << "a shut button takes no push";
  button->SetSensitivity(QARDlgEnable);
  ASSERT_TRUE(button->Push());
  EXPECT_EQ(PanelOf(command)->FindDialog("TableauVariable")->GetVisibility(), QARDlgShow);
  EXPECT_EQ(PanelOf(command)->FindDialog("TableauVariable")->GetSensitivity(), QARDlgEnable);
  EXPECT_EQ(PanelOf(command)->FindDialog("TableauVariable2")->GetVisibility(), QARDlgHide);
  user->Cancel();
}

// Each field offers what it takes in its contextual menu; the neutral fields offer planes only
// while their side is standard.
TEST_F(DraftBothSidesTest, EachFieldOffersWhatItTakesAndTheNeutralFieldsFollowTheSideTypes) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARPrtDraftBothSidesPanel* panel = PanelOf(command);
  ASSERT_TRUE(panel);
  // The items of a field's menu, the category of each before a slash when it has one.
  auto menu = [panel](const char* name) {
    std::vector<std::string> items;
    if (auto* field = dynamic_cast<QARZVNUISelector*>(panel->FindDialog(name)))
      for (const auto& [item, category] : field->GetContextualItems())
        items.push_back(category.empty() ? item : category + "/" + item);
    return items;
  };
  const std::vector<std::string> planes = {
      "QARZVNWireframeCategory/QARZVNPlaneMenu",           "QARZVNWireframeCategory/QARZVNRefXYPlaneMenu",
      "QARZVNWireframeCategory/QARZVNRefYZPlaneMenu",      "QARZVNWireframeCategory/QARZVNRefZXPlaneMenu",
      "QARZVNWireframeCategory/QARZVNRefLocalXYPlaneMenu", "QARZVNWireframeCategory/QARZVNRefLocalYZPlaneMenu",
      "QARZVNWireframeCategory/QARZVNRefLocalZXPlaneMenu", "QARZVNOperationsCategory/QARZVNAssembleMenu",
      "QARZVNOperationsCategory/QARZVNExtrapolMenu"};
  std::vector<std::string> planesAndRemoval = planes;
  planesAndRemoval.push_back("QARZVNRemoveMenu");
  const std::vector<std::string> none;
  struct Case {
    const char* field;
    std::vector<std::string> items;
  };
  for (const Case& c : {Case{"PartingCont", planes}, Case{"LimitingSelectorList", planesAndRemoval},
                        Case{"NeutralElts", planesAndRemoval}, Case{"NeutralElts2", planesAndRemoval},
                        Case{"NeutralCont", {"QARZVNRemoveMenu"}}, Case{"ElementCont2", none}})
    EXPECT_EQ(menu(c.field), c.items) << c.field;
  const std::vector<std::string> directions = menu("PullDirCombo");
  ASSERT_EQ(directions.size(), 9u);
  EXPECT_EQ(directions.front(), "QARZVNWireframeCategory/QARZVNLineMenu");
  EXPECT_EQ(directions.back(), "QARZVNWireframeCategory/QARZVNRefCompassDirMenu");
  EXPECT_EQ(menu("PullDirCombo2"), directions);

  user->Check("BoutonUpReflect", true);
  EXPECT_EQ(menu("NeutralElts"), none);
  EXPECT_EQ(menu("NeutralElts2"), none);
  user->Check("BoutonUpStandard", true);
  EXPECT_EQ(menu("NeutralElts"), planesAndRemoval);
  user->Check("BoutonDownStandard", true);
  EXPECT_EQ(menu("NeutralElts2"), planesAndRemoval);
  user->Check("BoutonUpReflect", true);
  user->Check("BoutonDownReflect", true);
  EXPECT_EQ(menu("NeutralElts2"), none);
  user->Cancel();
}

// A reflect second side opens the mode combo: driving and driven lets a driving button choose
// the side, and the driven side's pulling-direction field gives way to the driving side's.
TEST_F(DraftBothSidesTest, TheDrivingSideDrivesThePullingDirectionInTheDrivingAndDrivenMode) {
  QARPrtDraftModifyCom* command = Start();
  ASSERT_TRUE(command);
  QARIPrtDraft_var draft = Draft();
  user->Check("BoutonUpReflect", true);
  user->Check("BoutonDownReflect", true);
  EXPECT_EQ(draft->GetMode(2), 1);
  EXPECT_TRUE(std::ranges::count(Journal(), "draft1.DraftDomains.Item(2).put_Mode 1") == 1);
  ASSERT_EQ(Sensitivity(command, "draftModeCombo"), QARDlgEnable);

  user->Select("draftModeCombo", "Driving/Driven");
  EXPECT_EQ(draft->GetBothSidesMode(), 1);
  user->Check("Side2Page/drivingDirectionButton", true);
  EXPECT_EQ(draft->GetDrivingSide(), 2);
  EXPECT_EQ(Journal().back(), "draft1.put_DrivingSide 2");
  EXPECT_EQ(Sensitivity(command, "FramePullDir"), QARDlgDisable);
  EXPECT_EQ(Sensitivity(command, "FramePullDir2"), QARDlgEnable);
  EXPECT_EQ(Sensitivity(command, "FrameAngle"), QARDlgDisable);
  EXPECT_EQ(Sensitivity(command, "FrameAngle2"), QARDlgEnable);

  user->Select("draftModeCombo", "Independent");
  EXPECT_EQ(draft->GetBothSidesMode(), 2);
  EXPECT_EQ(Journal().back(), "draft1.put_BothSidesMode 2");
  EXPECT_EQ(Sensitivity(command, "Side1Page/drivingDirectionButton"), QARDlgDisable);
  user->Cancel();
}

}  // namespace

namespace {

// The parting page holds the editor of the draft's fitted parameter under its label; what is
// typed there is the parameter's value.
TEST_F(DraftBothSidesTest, ThePartingPageEditsTheDraftsFittedParameter) {
  QARPrtDraftModifyCom* command = Start();
  QARPrtDraftBothSidesPanel* panel = PanelOf(command);
  ASSERT_TRUE(panel);
  QARDialog* frame =
      panel->FindDialog("PartingPage") ? panel->FindDialog("PartingPage")->FindDialog("FrameFitted") : nullptr;
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->FindDialog("FittedParameterLabel"));
  auto* editor = dynamic_cast<QARQvoParamFrame*>(frame->FindDialog("FittedParameter"));
  ASSERT_TRUE(editor);
  const QARIQvoParm_var fitted = Draft()->GetFittedParameter();
  ASSERT_TRUE(fitted);
  EXPECT_EQ(editor->GetParameter().get(), fitted.get());
  user->Type("FittedParameter", "0.5");
  EXPECT_DOUBLE_EQ(fitted->GetRealValue(), 0.5);
  user->Cancel();
}

}  // namespace

namespace {

// What the command shows through the panel's lesser operations: the faces list emptied or with one
// line chosen, OK made sensitive, a side's associativity made insensitive with its pulling
// direction gone, both pulling directions cleared, each side's angle parameter kept, and the
// fitted mode that leaves nothing else to choose.
TEST_F(DraftBothSidesTest, TheLesserOperationsShowWhatTheCommandAsks) {
  QARPrtDraftModifyCom* command = Start();
  QARPrtDraftBothSidesPanel* panel = PanelOf(command);
  ASSERT_TRUE(panel);
  user->PickCell("face", "Front");
  user->PickCell("face", "Left");
  auto* faces = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("NeutralCont"));
  ASSERT_TRUE(faces);
  ASSERT_EQ(faces->GetFeatureCount(), 2);
  auto* lines = dynamic_cast<QARDlgSelectorList*>(faces->FindDialog("Editor"));
  ASSERT_TRUE(lines);
  panel->SelectFaceLine(faces->GetFeature(2));
  int chosen = -1;
  EXPECT_EQ(lines->GetSelect(&chosen, 1), 1);
  EXPECT_EQ(chosen, 1) << "the second face's line";
  panel->ClearFaceList();
  EXPECT_EQ(faces->GetFeatureCount(), 0);

  panel->SetOKSensitivity(QARDlgDisable);
  panel->EnableOK();
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);

  const QARListValQARISpecObject_var drafted = QARIDraft_var(Draft())->GetFaces();
  ASSERT_GT(drafted.Size(), 0);
  auto* pullDir2 = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("PullDirCombo2"));
  auto* pullDir1 = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("PullDirCombo"));
  ASSERT_TRUE(pullDir1 && pullDir2);
  for (int side : {1, 2}) panel->SetPullDirFeature(drafted[1], side);
  panel->SetPullDirAssociativitySensitivity(QARDlgDisable, 2);
  EXPECT_EQ(panel->FindDialog("PullDirAssociativity2")->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(pullDir2->GetFeatureCount(), 0);
  EXPECT_EQ(pullDir1->GetFeatureCount(), 1) << "side 1 keeps its pulling direction";
  panel->SetPullDirAssociativitySensitivity(QARDlgEnable, 1);
  EXPECT_EQ(pullDir1->GetFeatureCount(), 1);
  panel->ClearPullDirSelectors();
  EXPECT_EQ(pullDir1->GetFeatureCount(), 0);

  EXPECT_EQ(panel->GetAngleParameter(1).get(), QARIDraft_var(Draft())->GetAngleParameter(1).get());
  const QARIQvoParm_var second = panel->GetAngleParameter(2);
  ASSERT_TRUE(second);
  panel->SetAngleParameter(panel->GetAngleParameter(1), 2);
  EXPECT_EQ(panel->GetAngleParameter(2).get(), panel->GetAngleParameter(1).get());
  panel->SetAngleParameter(second, 7);
  EXPECT_EQ(panel->GetAngleParameter(2).get(), second.get()) << "any other side is side 2";

  auto* mode = dynamic_cast<QARDlgCombo*>(panel->FindDialog("draftModeCombo"));
  ASSERT_TRUE(mode);
  mode->SetSensitivity(QARDlgEnable);
  panel->AddFittedMode(true);
  EXPECT_EQ(mode->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(panel->FindDialog("PartingCont")->GetSensitivity(), QARDlgDisable);
  for (const char* button : {"BoutonUpStandard", "BoutonUpReflect", "BoutonDownStandard", "BoutonDownReflect"})
    EXPECT_EQ(panel->FindDialog(button)->GetSensitivity(), QARDlgDisable) << button;
  EXPECT_EQ(panel->FindDialog("FrameFitted")->GetVisibility(), QARDlgShow);
  user->Cancel();
}

}  // namespace

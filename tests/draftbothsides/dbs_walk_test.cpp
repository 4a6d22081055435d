// The both-sides draft as a user plays it, step by step: where each panel event leads the command,
// what a pick colours and marks, which elements a mode, method or option takes away, the driving
// side and its picture, the by-reference check, the More rows that follow the method, and what a
// new draft starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DraftBSScenario.h"
#include "draftbothsides/QARPrtDraftBSMoreFrame.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/featbuild.h"
#include "qar/features/geometricelements.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/viewer2d.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kNeutral{120, 120, 255};
constexpr Colour kFaceToDraft{200, 100, 100};
constexpr Colour kNone{-1, -1, -1};

class DbsWalkTest : public DraftBSScenarioTest {
 protected:
  Colour ColourOf(const char* face) const { return QARSceneBuilder::TemporaryColourOf(box.pad, face); }
  static long CountKey(const std::string& key) {
    const std::vector<std::string> keys = QARShownMessageKeys();
    return std::count(keys.begin(), keys.end(), key);
  }
  template <class Control>
  Control* Control_(const char* name) const {
    return Panel() ? dynamic_cast<Control*>(Panel()->FindDialog(name)) : nullptr;
  }
  bool Checked(const char* name) const {
    auto* check = Control_<QARDlgCheckButton>(name);
    return check && check->GetState() == QARDlgCheck;
  }
  int Sensitivity(const char* name) const {
    auto* control = Control_<QARDialog>(name);
    return control ? control->GetSensitivity() : -1;
  }
  int Visibility(const char* name) const {
    auto* control = Control_<QARDialog>(name);
    return control ? control->GetVisibility() : -1;
  }
  std::vector<std::string> MenuOf(const char* list) const {
    std::vector<std::string> items;
    if (auto* selector = Control_<QARZVNUISelector>(list))
      for (const auto& item : selector->GetContextualItems()) items.push_back(item.first);
    return items;
  }
  // The viewer's texts of the parting indicator.
  static long PartingIndicators() {
    const std::string text = QARMsgCatalog::BuildMessage("QARPrtDraftBSPanel", "NlsTextPartingElemIndicator").str();
    long count = 0;
    for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols())
      if (symbol->GetText().str() == text) ++count;
    return count;
  }
  // A surface of its own in a geometrical set, above the box.
  void AddSurface() const {
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSpecObject_var surface = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0})));
    set->InsertChild(surface.get());
    QARSceneBuilder::SetUpToDate(surface.get());
  }
  // Whether the help picture shows an image (the tests write only the image they expect).
  bool PictureShown() const {
    QARPrtHelpingPictureFrame* helper = Panel()->GetMoreFrameHelp()->GetHelper();
    auto* viewer = dynamic_cast<QARNavigation2DViewer*>(helper->FindDialog("ImageViewerId"));
    const auto& reps = viewer->GetShownReps();
    return std::any_of(reps.begin(), reps.end(),
                       [](QAR2DRep* rep) { return dynamic_cast<QAR2DImagePixelRep*>(rep) != nullptr; });
  }
};

// A mode or method change from a field other than the parting field leads back to it; from the
// parting field and the More tab it stays.
TEST_F(DbsWalkTest, AModeOrMethodChangeLeadsBackToThePartingFieldFromTheOtherMainFields) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* field;  // the control clicked to reach the state, empty for the More tab
    const char* state;
    const char* after;
  };
  const Case cases[] = {
      {"MainPartingSel", "PartingState", "PartingState"},
      {"MainPullDirSel", "PullingDirState", "PartingState"},
      {"Neutrals1SelectorList", "Neutrals1State", "PartingState"},
      {"Neutrals2SelectorList", "Neutrals2State", "PartingState"},
      {"FacesSelectorList", "SupportState", "PartingState"},
      {"", "LimitingState", "LimitingState"},
  };
  for (const char* combo : {"ModeCombo", "MethodCombo"})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << combo << " from " << c.state);
      user->Select("TabContainer", "MainTabPage");
      user->Select("ModeCombo", "Neutral / Neutral");
      if (*c.field)
        ClickField(c.field);
      else
        user->Select("TabContainer", "MoreTabPage");
      ASSERT_EQ(State(), c.state);
      if (std::string(combo) == "ModeCombo")
        user->Select("ModeCombo", "Reflect line / Reflect line");
      else
        user->Select("MethodCombo", "Independent");
      EXPECT_EQ(State(), c.after);
    }
}

// A tab event that names the tab the command is already on changes nothing.
TEST_F(DbsWalkTest, ATabEventForTheTabAlreadyShownIsSwallowed) {
  ASSERT_TRUE(Start());
  ClickField("Neutrals2SelectorList");
  Send(new QARPrtDraftBSMainNotification());
  EXPECT_EQ(State(), "Neutrals2State");
  Send(new QARPrtDraftBSMoreNotification());
  EXPECT_EQ(State(), "LimitingState");
  Send(new QARPrtDraftBSMoreNotification());
  EXPECT_EQ(State(), "LimitingState");
  Send(new QARPrtDraftBSMainNotification());
  EXPECT_EQ(State(), "PartingState");
}

// The neutral faces are light blue, the faces to draft red, the parting element carries its
// indicator; the end of the command takes every mark away.
TEST_F(DbsWalkTest, ThePickedInputsAreMarkedUntilTheCommandEnds) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ASSERT_TRUE(Start());
    PickFrontFaceDraft();
    EXPECT_EQ(ColourOf("Bottom"), kNeutral);
    EXPECT_EQ(ColourOf("Back"), kNeutral);
    EXPECT_EQ(ColourOf("Front"), kFaceToDraft);
    EXPECT_EQ(ColourOf("Left"), kNone);
    EXPECT_EQ(PartingIndicators(), 1);
    if (ok)
      user->OK();
    else
      user->Cancel();
    for (const char* face : {"Bottom", "Back", "Front"}) EXPECT_EQ(ColourOf(face), kNone) << face;
    EXPECT_EQ(PartingIndicators(), 0);
  }
}

// Taken out again, an element loses its colour; the others keep theirs.
TEST_F(DbsWalkTest, AnElementPickedAgainLosesItsMark) {
  ASSERT_TRUE(Start());
  PickFrontFaceDraft();
  user->PickCell("face", "Front");
  EXPECT_EQ(ColourOf("Front"), kNone);
  EXPECT_EQ(ColourOf("Back"), kNeutral);
  ClickField("Neutrals2SelectorList");
  user->PickCell("face", "Back");
  EXPECT_EQ(ColourOf("Back"), kNone);
  EXPECT_EQ(ColourOf("Bottom"), kNeutral);
}

// With the modification switch on, the parting element has no indicator.
TEST_F(DbsWalkTest, ThePartingIndicatorWaitsForTheModificationSwitchOff) {
  prt_ui_modification = 1;  // the session's reset turns it off again
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  EXPECT_EQ(PartingIndicators(), 0);
  user->Cancel();
}

// Surfaces may be neutral elements only in the independent method of a standard draft without
// selection by neutral; leaving it takes them out with a warning.
TEST_F(DbsWalkTest, SurfacesAreNeutralElementsOnlyInTheIndependentMethod) {
  AddSurface();
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top");
  ASSERT_EQ(State(), "Neutrals1State");
  user->Pick("Surface.1");
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0) << "fitted: faces only";
  user->Select("MethodCombo", "Independent");
  ClickField("Neutrals1SelectorList");
  user->Pick("Surface.1");
  ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 1) << "independent: the surface is taken";
  EXPECT_EQ(MenuOf("Neutrals1SelectorList").front(), "QARZVNPlaneMenu");
  EXPECT_EQ(CountKey("WarningNeutralSelection"), 0);
  user->Select("MethodCombo", "Fitted");
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(CountKey("WarningNeutralSelection"), 1);
  EXPECT_EQ(MenuOf("Neutrals1SelectorList"), std::vector<std::string>{"QARZVNRemoveMenu"});
}

// The fitted method turns the propagations off only in the standard mode.
TEST_F(DbsWalkTest, TheFittedMethodTurnsThePropagationsOffInTheStandardModeOnly) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* mode;
    int propagation;
  };
  for (const Case& c : {Case{"Neutral / Neutral", 0}, Case{"Reflect line / Reflect line", 1}}) {
    SCOPED_TRACE(c.mode);
    user->Select("ModeCombo", c.mode);
    user->Select("MethodCombo", "Independent");
    Draft()->SetNeutralPropagation(1, 1);
    Draft()->SetNeutralPropagation(1, 2);
    Draft()->SetSelectionByNeutral(1);
    user->Select("MethodCombo", "Fitted");
    EXPECT_EQ(Draft()->GetNeutralPropagation(1), c.propagation);
    EXPECT_EQ(Draft()->GetNeutralPropagation(2), c.propagation);
    EXPECT_EQ(Draft()->GetSelectionByNeutral(), 0);
    EXPECT_EQ(Draft()->GetBothSidesMode(), 3);
  }
}

// The propagation checks write the propagation of their side.
TEST_F(DbsWalkTest, EachPropagationCheckWritesItsSide) {
  ASSERT_TRUE(Start());
  user->Select("MethodCombo", "Independent");
  user->Check("NeutralProp2Check", true);
  EXPECT_EQ(Draft()->GetNeutralPropagation(2), 1);
  EXPECT_EQ(Draft()->GetNeutralPropagation(1), 0);
  user->Check("NeutralProp1Check", true);
  user->Check("NeutralProp2Check", false);
  EXPECT_EQ(Draft()->GetNeutralPropagation(1), 1);
  EXPECT_EQ(Draft()->GetNeutralPropagation(2), 0);
}

// The two driving checks exclude each other; the side checked drives, and the reflect picture
// shows the driving or the driven side.
TEST_F(DbsWalkTest, TheSideCheckedDrivesAndTheReflectPictureFollows) {
  QARTestPictureFolder pictures;
  pictures.WriteBmpPicture("F_BSPANEL_RR_DRIVEN_3D.bmp", 40, 40);
  ASSERT_TRUE(Start());
  user->Select("ModeCombo", "Reflect line / Reflect line");
  user->Select("MethodCombo", "Driving / Driven");
  ASSERT_EQ(Draft()->GetBothSidesMode(), 1);
  EXPECT_TRUE(Checked("1stSideCheck"));
  EXPECT_FALSE(Checked("2ndSideCheck"));
  EXPECT_FALSE(PictureShown()) << "side 1 drives: the driving picture";
  user->Check("2ndSideCheck", true);
  EXPECT_FALSE(Checked("1stSideCheck"));
  EXPECT_EQ(Draft()->GetDrivingSide(), 2);
  EXPECT_TRUE(PictureShown()) << "side 2 drives: the driven picture";
  user->Check("1stSideCheck", true);
  EXPECT_FALSE(Checked("2ndSideCheck"));
  EXPECT_EQ(Draft()->GetDrivingSide(), 1);
  EXPECT_FALSE(PictureShown());
  user->Check("1stSideCheck", false);
  EXPECT_TRUE(Checked("2ndSideCheck")) << "unchecking one side checks the other";
  EXPECT_EQ(Draft()->GetDrivingSide(), 2);
}

// Unchecked once, the by-reference check stays disabled until a pulling-direction element is
// there again.
TEST_F(DbsWalkTest, TheByReferenceCheckComesBackWithAPullingDirectionElement) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Checked("MainByRefCheck"));
  EXPECT_EQ(Sensitivity("MainByRefCheck"), QARDlgDisable) << "no pulling-direction element yet";
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");  // its plane gives the pulling direction
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1));
  EXPECT_TRUE(Checked("MainByRefCheck"));
  EXPECT_EQ(Sensitivity("MainByRefCheck"), QARDlgEnable);
  user->Check("MainByRefCheck", false);
  EXPECT_FALSE(Draft()->GetPullingDirectionElement(1));
  EXPECT_EQ(Sensitivity("MainByRefCheck"), QARDlgDisable);
  ClickField("MainPullDirSel");
  user->PickCell("face", "Left");
  EXPECT_TRUE(Checked("MainByRefCheck"));
  EXPECT_EQ(Sensitivity("MainByRefCheck"), QARDlgEnable);
}

// The adjustment rows of the More tab belong to the fitted method.
TEST_F(DbsWalkTest, TheMoreTabShowsTheAdjustmentRowsForTheFittedMethodOnly) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* mode;
    const char* method;
    int visibility;
  };
  for (const Case& c :
       {Case{"Neutral / Neutral", "Fitted", QARDlgShow}, Case{"Neutral / Neutral", "Independent", QARDlgHide},
        Case{"Reflect line / Reflect line", "Driving / Driven", QARDlgHide},
        Case{"Reflect line / Reflect line", "Fitted", QARDlgShow}}) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.method);
    user->Select("ModeCombo", c.mode);
    user->Select("MethodCombo", c.method);
    for (const char* control : {"AdjustmentLabel", "DraftBSMoreAdjustValue", "PartingAdjustmentLabel",
                                "DraftBSMorePartingAdjustValue", "MoreSeparator1"})
      EXPECT_EQ(Visibility(control), c.visibility) << control;
  }
}

// The mode switch gives both neutral lists the plane menu, whatever the method; a method change
// gives it only for the independent method without selection by neutral.
TEST_F(DbsWalkTest, TheNeutralListsOfferPlanesAsTheModeAndMethodSay) {
  ASSERT_TRUE(Start());
  user->Select("ModeCombo", "Reflect line / Reflect line");
  EXPECT_EQ(MenuOf("Neutrals1SelectorList"), std::vector<std::string>{"QARZVNRemoveMenu"});
  user->Select("ModeCombo", "Neutral / Neutral");
  ASSERT_EQ(Panel()->GetMethodCombo()->GetSelect(), 0) << "fitted";
  for (const char* list : {"Neutrals1SelectorList", "Neutrals2SelectorList"}) {
    const std::vector<std::string> menu = MenuOf(list);
    ASSERT_EQ(menu.size(), 10u) << list;
    EXPECT_EQ(menu.front(), "QARZVNPlaneMenu") << list;
    EXPECT_EQ(menu.back(), "QARZVNRemoveMenu") << list;
  }
  user->Select("MethodCombo", "Fitted");
  EXPECT_EQ(MenuOf("Neutrals2SelectorList"), std::vector<std::string>{"QARZVNRemoveMenu"});
  user->Select("MethodCombo", "Independent");
  EXPECT_EQ(MenuOf("Neutrals2SelectorList").size(), 10u);
  user->Check("ByNeutralCheck", true);
  EXPECT_EQ(MenuOf("Neutrals2SelectorList"), std::vector<std::string>{"QARZVNRemoveMenu"});
  EXPECT_EQ(Sensitivity("FacesSelectorList"), QARDlgDisable);
  user->Check("ByNeutralCheck", false);
  EXPECT_EQ(MenuOf("Neutrals2SelectorList").size(), 10u);
  EXPECT_EQ(Sensitivity("FacesSelectorList"), QARDlgEnable);
}

// A refresh for no field shows the draft again and makes no field current.
TEST_F(DbsWalkTest, ARefreshForNoFieldFocusesNone) {
  ASSERT_TRUE(Start());
  ClickField("Neutrals2SelectorList");
  for (int field : {6, -1}) {
    ASSERT_EQ(Panel()->UpdateSelectors(field), S_OK);
    for (const char* selector : {"MainPartingSel", "MainPullDirSel", "Neutrals1SelectorList", "Neutrals2SelectorList",
                                 "FacesSelectorList", "LimitingSelectorList"})
      EXPECT_FALSE(Control_<QARZVNUISelector>(selector)->IsSelected()) << field << " " << selector;
  }
}

// Only planar faces limit the draft.
TEST_F(DbsWalkTest, OnlyAPlanarFaceLimitsTheDraft) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  ASSERT_TRUE(Start());
  user->Select("TabContainer", "MoreTabPage");
  user->PickCell("face", "Lateral", second.pad->GetName().str());
  QARListValQARISpecObject_var limiting;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(limiting, orientations);
  EXPECT_EQ(limiting.Size(), 0);
  user->PickCell("face", "Top", second.pad->GetName().str());
  Draft()->GetLimitingElements(limiting, orientations);
  EXPECT_EQ(limiting.Size(), 1);
}

// What a failed preview left displayed goes with Cancel.
TEST_F(DbsWalkTest, ACancelAfterAFailedPreviewLeavesNothingOfIt) {
  ASSERT_TRUE(Start());
  PickFrontFaceDraft();
  user->OK();
  ASSERT_TRUE(EditDraft());
  QARSpecObject* draft = Drafts().back();
  const QARISpecObject_var reached = QARPreselectCell(box.pad, "Left");
  QARMfUpdateControl::FailNextUpdateWith(draft, new QARError("PrtDraftInp2", "QARPrtErrorMsg"), reached.get());
  ASSERT_TRUE(command->PushPreviewButton());
  const QARIPrtManageFeatBuild_var builds(draft);
  ASSERT_TRUE(builds);
  ASSERT_TRUE(builds->GetBuildObject(1)) << "the failed preview left what it reached";
  user->Cancel();
  EXPECT_FALSE(builds->GetBuildObject(1));
}

// A face to draft plays no other role: picked as parting element, pulling direction or limiting
// element it is refused, the field keeping what it had.
TEST_F(DbsWalkTest, AFaceToDraftIsRefusedAsPartingPullingDirectionOrLimitingElement) {
  ASSERT_TRUE(Start());
  PickFrontFaceDraft();
  const QARISpecObject_var parting = Draft1()->GetPartingElement();
  const QARISpecObject_var pulling = Draft()->GetPullingDirectionElement(1);
  ASSERT_TRUE(parting && pulling);
  long refused = CountKey("PrtDraftBSInp1");
  ClickField("MainPartingSel");
  user->PickCell("face", "Front");
  EXPECT_EQ(Draft1()->GetPartingElement().get(), parting.get());
  EXPECT_EQ(CountKey("PrtDraftBSInp1"), ++refused) << "parting";
  ClickField("MainPullDirSel");
  user->PickCell("face", "Front");
  EXPECT_EQ(Draft()->GetPullingDirectionElement(1).get(), pulling.get());
  EXPECT_EQ(CountKey("PrtDraftBSInp1"), ++refused) << "pulling direction";
  user->Select("TabContainer", "MoreTabPage");
  user->PickCell("face", "Front");
  QARListValQARISpecObject_var limiting;
  std::vector<int> orientations;
  Draft()->GetLimitingElements(limiting, orientations);
  EXPECT_EQ(limiting.Size(), 0);
  EXPECT_EQ(CountKey("PrtDraftBSInp1"), ++refused) << "limiting";
}

// An edited draft takes surfaces as neutral elements when its side 1 is in the reflect-line mode,
// only faces otherwise, until a method change checks the neutral elements again.
TEST_F(DbsWalkTest, AnEditedDraftTakesSurfacesAsNeutralsAsItsModeSaysUntilAChange) {
  AddSurface();
  ASSERT_TRUE(Start());
  PickFrontFaceDraft();
  user->OK();
  struct Case {
    int mode, method;
    bool taken;             // the surface is taken at once
    const char* change;     // the method chosen afterwards
    bool takenAfterChange;  // the surface is kept or taken after that change
  };
  for (const Case& c : {Case{1, 3, true, "Fitted", false}, Case{0, 2, false, "Independent", true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", method " << c.method);
    Draft()->SetMode(c.mode, 1);
    Draft()->SetMode(c.mode, 2);
    Draft()->SetBothSidesMode(c.method);
    ASSERT_TRUE(EditDraft());
    const int before = Draft()->GetNeutralElements(1).Size();
    ClickField("Neutrals1SelectorList");
    user->Pick("Surface.1");
    EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), before + (c.taken ? 1 : 0));
    user->Select("MethodCombo", c.change);
    if (!c.taken) {
      ClickField("Neutrals1SelectorList");
      user->Pick("Surface.1");
    }
    EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), before + (c.takenAfterChange ? 1 : 0));
    user->Cancel();
  }
}

// With selection by neutral the faces that the neutral elements give are shown paler than picked
// faces to draft; turning it off takes their colour away.
TEST_F(DbsWalkTest, TheFacesFoundByTheNeutralAreShownPaler) {
  constexpr Colour kFound{200, 140, 140};
  ASSERT_TRUE(Start());
  user->Select("MethodCombo", "Independent");
  user->Check("ByNeutralCheck", true);
  ClickField("Neutrals1SelectorList");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(ColourOf("Bottom"), kNeutral);
  for (const char* face : {"Front", "Back", "Left", "Right"}) EXPECT_EQ(ColourOf(face), kFound) << face;
  EXPECT_EQ(ColourOf("Top"), kNone);
  user->Check("ByNeutralCheck", false);
  for (const char* face : {"Front", "Back", "Left", "Right"}) EXPECT_EQ(ColourOf(face), kNone) << face;
  EXPECT_EQ(ColourOf("Bottom"), kNeutral);
}

}  // namespace

// The both-sides draft panel as the user sees it: the Main tab rebuilt for each mode and method,
// the method lines a mode offers, OK and Preview only once the inputs suffice, the help picture
// whose input texts turn red while the input is missing, and the More part kept at OK.
#include <gtest/gtest.h>

#include <string>

#include "DraftBSScenario.h"
#include "draftbothsides/QARPrtDraftBSMoreFrame.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/preferences.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"

namespace {

constexpr const char* kCatalog = "QARPrtDraftBSPanel";
constexpr const char* kInputTexts[] = {"NlsTextPartingElemId", "NlsTextPullingDirId", "NlsTextNeutral1Id",
                                       "NlsTextNeutral2Id"};

class DraftBSPanelTest : public DraftBSScenarioTest {
 protected:
  void SetUp() override {
    DraftBSScenarioTest::SetUp();
    // The texts read as their keys, so that the picture's texts can be told apart.
    for (const char* key : kInputTexts) QARSetSessionMessage(kCatalog, key, key);
    for (const char* key :
         {"NlsTextAngleId", "NlsTextAngle1Id", "NlsTextAngle2Id", "NlsTextLimitingId", "NlsTextPartingLineAdjId"})
      QARSetSessionMessage(kCatalog, key, key);
  }
  bool Has(const char* control) const { return Panel() && Panel()->FindDialog(control); }
  bool OkEnabled() const {
    const bool ok = Panel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    EXPECT_EQ(ok, Panel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable) << "OK and Preview go together";
    return ok;
  }
  // The texts the help picture shows, each with its colour: 'r' red, 'g' green, '?' another.
  std::string Picture() const {
    QARPrtHelpingPictureFrame* helper = Panel()->GetMoreFrameHelp()->GetHelper();
    auto* viewer = dynamic_cast<QARNavigation2DViewer*>(helper->FindDialog("ImageViewerId"));
    std::string shown;
    for (QAR2DRep* rep : viewer->GetShownReps())
      if (auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(rep)) {
        int r = 0, g = 0, b = 0, a = 0;
        label->GetColorRGBA(r, g, b, a);
        shown += label->GetText().str() + (r == 255 && g == 0 ? ":r " : r == 0 && g == 255 ? ":g " : ":? ");
      }
    return shown;
  }
  std::string Methods() const {
    std::string lines;
    QARDlgCombo* combo = Panel()->GetMethodCombo();
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      QARUnicodeString line;
      combo->GetLine(line, i);
      lines += (i ? "|" : "") + line.str();
    }
    return lines;
  }
};

// Each mode and method has its own Main tab.
TEST_F(DraftBSPanelTest, EachModeAndMethodRebuildsTheMainTab) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* mode;
    const char* method;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"Neutral / Neutral",
       "Fitted",
       {"DraftBSMainBasicAngle", "FacesSelectorList", "MainPartingSel"},
       {"ByNeutralCheck", "NeutralProp1Check", "DraftBSMain1stSideAngle", "1stSideCheck"}},
      {"Neutral / Neutral",
       "Independent",
       {"ByNeutralCheck", "NeutralProp1Check", "NeutralProp2Check", "DraftBSMain1stSideAngle",
        "DraftBSMain2ndSideAngle"},
       {"DraftBSMainBasicAngle", "1stSideCheck"}},
      {"Reflect line / Reflect line",
       "Driving / Driven",
       {"1stSideCheck", "2ndSideCheck", "DraftBSMainBasicAngle"},
       {"FacesSelectorList", "ByNeutralCheck", "NeutralProp1Check"}},
      {"Reflect line / Reflect line",
       "Independent",
       {"DraftBSMain1stSideAngle", "DraftBSMain2ndSideAngle"},
       {"FacesSelectorList", "NeutralProp1Check", "1stSideCheck", "DraftBSMainBasicAngle"}},
  };
  for (const Case& c : cases) {
    user->Select("ModeCombo", c.mode);
    user->Select("MethodCombo", c.method);
    for (const char* control : c.present) EXPECT_TRUE(Has(control)) << c.mode << " " << c.method << ": " << control;
    for (const char* control : c.absent) EXPECT_FALSE(Has(control)) << c.mode << " " << c.method << ": " << control;
  }
  user->Select("ModeCombo", "Reflect line / Reflect line");
  EXPECT_EQ(Methods(), "Fitted|Driving / Driven|Independent");
  user->Select("ModeCombo", "Neutral / Neutral");
  EXPECT_EQ(Methods(), "Fitted|Independent");
}

TEST_F(DraftBSPanelTest, OKAndPreviewWaitForTheInputsThatTheModeNeeds) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(OkEnabled());
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  EXPECT_FALSE(OkEnabled()) << "side 2 has no neutral element yet";
  ClickField("Neutrals2SelectorList");
  user->PickCell("face", "Back");
  EXPECT_FALSE(OkEnabled()) << "no face to draft yet";
  user->Select("MethodCombo", "Independent");
  user->Check("ByNeutralCheck", true);
  EXPECT_TRUE(OkEnabled()) << "the faces follow from the neutral elements";
  user->Check("ByNeutralCheck", false);
  EXPECT_FALSE(OkEnabled());
  ClickField("FacesSelectorList");
  user->PickCell("face", "Front");
  EXPECT_TRUE(OkEnabled());
}

// The picture names the inputs: red while missing; the pulling direction, which the draft always
// has as a direction, and the angles always green.
TEST_F(DraftBSPanelTest, TheHelpPictureMarksTheMissingInputsInRed) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Picture(),
            "NlsTextAngleId:g NlsTextPartingElemId:r NlsTextPullingDirId:g NlsTextNeutral1Id:r NlsTextNeutral2Id:r ");
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1)) << "the planar neutral face gives the pulling direction";
  EXPECT_EQ(Picture(),
            "NlsTextAngleId:g NlsTextPartingElemId:g NlsTextPullingDirId:g NlsTextNeutral1Id:g NlsTextNeutral2Id:r ");
  ASSERT_EQ(command->RemoveElement(Draft()->GetPullingDirectionElement(1), DraftBSPullingDirField, 1), S_OK);
  ClickField("MainPullDirSel");
  EXPECT_EQ(Picture(),
            "NlsTextAngleId:g NlsTextPartingElemId:g NlsTextPullingDirId:g NlsTextNeutral1Id:g NlsTextNeutral2Id:r ");
  user->Select("MethodCombo", "Independent");
  EXPECT_EQ(Picture().find("NlsTextAngle1Id:g NlsTextAngle2Id:g"), 0u) << Picture();
  user->Select("TabContainer", "MoreTabPage");
  EXPECT_EQ(Picture(), "NlsTextLimitingId:? ") << "the More tab's base picture has the limiting text alone";
  user->Select("MethodCombo", "Fitted");
  EXPECT_NE(Picture().find("NlsTextPartingLineAdjId"), std::string::npos) << Picture();
}

// An edited draft opens on the line of its mode and method, and opening writes neither back (a
// driving/driven draft in the neutral mode shows the fitted line).
TEST_F(DraftBSPanelTest, AnEditedDraftOpensOnTheLinesOfItsModeAndMethod) {
  ASSERT_TRUE(Start());
  PickFrontFaceDraft();
  user->OK();
  struct Case {
    int mode, method;
    int modeLine, methodLine;
  };
  for (const Case& c :
       {Case{0, 3, 1, 0}, Case{0, 2, 1, 1}, Case{0, 1, 1, 0}, Case{1, 1, 0, 1}, Case{1, 2, 0, 2}, Case{1, 3, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", method " << c.method);
    QARIPrtDraft_var draft = Draft();
    draft->SetMode(c.mode, 1);
    draft->SetMode(c.mode, 2);
    draft->SetBothSidesMode(c.method);
    ASSERT_TRUE(EditDraft());
    EXPECT_EQ(Panel()->GetModeCombo()->GetSelect(), c.modeLine);
    EXPECT_EQ(Panel()->GetMethodCombo()->GetSelect(), c.methodLine);
    EXPECT_EQ(draft->GetBothSidesMode(), c.method) << "opening writes nothing";
    EXPECT_EQ(draft->GetMode(1), c.mode);
    user->Cancel();
  }
}

// Shown unless the user hid it; kept only by OK.
TEST_F(DraftBSPanelTest, TheMorePartIsKeptAtOKOnly) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Panel()->GetMoreFrame()->GetVisibility(), QARDlgShow) << "shown without a preference";
  Panel()->GetMoreFrame()->SetVisibility(QARDlgHide);
  user->Cancel();
  unsigned char visible = 9;
  QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository("DraftBSMore");
  ASSERT_TRUE(repository);
  EXPECT_NE(repository->ReadSetting("BSMoreVisible", visible), S_OK) << "a Cancel writes no preference";

  ASSERT_TRUE(Start());
  Panel()->GetMoreFrame()->SetVisibility(QARDlgHide);
  PickFrontFaceDraft();
  user->OK();
  ASSERT_EQ(repository->ReadSetting("BSMoreVisible", visible), S_OK);
  EXPECT_EQ(visible, 0);
  ASSERT_TRUE(EditDraft());
  EXPECT_EQ(Panel()->GetMoreFrame()->GetVisibility(), QARDlgHide);
  user->Cancel();
}

}  // namespace

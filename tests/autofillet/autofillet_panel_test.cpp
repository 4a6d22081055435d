// The automatic fillet's classic panel, as the user drives it: the controls of a solid automatic
// fillet, the selection type whose faces exclude the other type's, OK and Preview while faces to
// fillet are missing, the round radius option and the threshold kept within the radii, the lists'
// remove and replace requests, the automatic slivers after a preview, and the help picture whose
// texts turn red for the lists still missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletMoreFrame.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/journal.h"
#include "qar/paramframe.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"
#include "testkit/ScriptFailure.h"

namespace {

constexpr const char* kCatalog = "QARPrtAutoFilletPanel";
constexpr const char* kTexts[] = {"NlsFacesToFilletId", "NlsTextFuncSurfId", "NlsSliverCrackId",
                                  "NlsTextCurvatureWarnId"};

class AutoFilletPanelTest : public QARBoxPartUserTest {
 protected:
  void Start() {
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
        QARCommandSelector::Get().StartCommand("QARPrtModifyAutoFilletCommand"));
    ASSERT_TRUE(command);
    panel = command->GetPanel();
    ASSERT_TRUE(panel);
  }
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  int Count(int state) const {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) AutoFillet()->GetFunctionalFaces(elements);
    if (state == AutoFilletSlivers) AutoFillet()->GetSliversAndCracks(elements);
    if (state == AutoFilletFacesToFillet) AutoFillet()->GetFacesToFillet(elements);
    return elements.Size();
  }
  bool OkEnabled() const {
    const bool ok = panel->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    EXPECT_EQ(ok, panel->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable) << "OK and Preview go together";
    return ok;
  }
  // The colour of each text of kTexts on the help picture: 'r' red, 'g' green, '-' not shown.
  std::string Colours() const {
    QARPrtHelpingPictureFrame* helper = panel->GetAutoFilletMoreFrame()->GetHelper();
    auto* viewer = dynamic_cast<QARNavigation2DViewer*>(helper->FindDialog("ImageViewerId"));
    std::string colours;
    for (const char* text : kTexts) {
      char colour = '-';
      for (QAR2DRep* rep : viewer->GetShownReps())
        if (auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(rep);
            label && label->GetText() == QARMsgCatalog::BuildMessage(kCatalog, text)) {
          int r = 0, g = 0, b = 0, a = 0;
          label->GetColorRGBA(r, g, b, a);
          colour = r == 255 && g == 0 ? 'r' : r == 0 && g == 255 ? 'g' : '?';
        }
      colours += colour;
    }
    return colours;
  }

  QARPrtModifyAutoFilletCommand* command = nullptr;
  QARPrtAutoFilletPanel* panel = nullptr;
};

TEST_F(AutoFilletPanelTest, ASolidAutoFilletShowsThePartingFieldAndNoSupport) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_TRUE(panel->GetPartElemSelector());
  EXPECT_FALSE(panel->GetSuppSurfSelector());
  EXPECT_FALSE(panel->FindDialog("_pMaterialSideButton"));
  EXPECT_EQ(panel->GetSelectionTypeCombo()->GetSelect(), 0);
  EXPECT_EQ(panel->GetSelectionTypeCombo()->GetLineCount(), 2);
  EXPECT_TRUE(panel->GetFuncSurfSelector()->IsSelected());
  EXPECT_TRUE(OkEnabled());
  EXPECT_EQ(panel->GetSliversAutoButton()->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(panel->GetRadiusImage()->GetIconName(), "F_AutoFilletSameRadius");
  EXPECT_EQ(panel->GetRoundRadiusEditor()->GetSensitivity(), QARDlgDisable);
  const QARDlgGridConstraints& label = panel->FindDialog("_pLabFilletRadiusFrm")->GetGridConstraints();
  EXPECT_EQ(label.row, 4);
  EXPECT_EQ(label.column, 0);
}

// Each selection type takes the faces of the other out of the automatic fillet and leads to its
// own field; faces selection without a face to fillet leaves OK and Preview off.
TEST_F(AutoFilletPanelTest, TheSelectionTypeExcludesTheOtherTypesFaces) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->PickCell("face", "Top", "Pad.1");
  user->PickCell("face", "Front", "Pad.1");
  ASSERT_EQ(Count(AutoFilletFunctionalFaces), 2);
  user->Select("_CmbSelectionType", "1");
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);
  EXPECT_EQ(panel->GetFuncSurfSelector()->GetFeatureCount(), 0);
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FacesToFilletState");
  EXPECT_TRUE(panel->GetFacesToFilletSelector()->IsSelected());
  EXPECT_FALSE(OkEnabled());
  EXPECT_THROW(user->OK(), ScriptFailure);
  user->PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(Count(AutoFilletFacesToFillet), 1);
  EXPECT_TRUE(OkEnabled());

  user->Select("_CmbSelectionType", "0");
  EXPECT_EQ(Count(AutoFilletFacesToFillet), 0);
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
  EXPECT_EQ(panel->GetFacesToFilletSelector()->GetSensitivity(), QARDlgDisable);
  EXPECT_TRUE(OkEnabled());
  user->PickCell("face", "Bottom", "Pad.1");
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  ASSERT_TRUE(AutoFillet());
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
}

// The rounds take the fillet radius until the option gives them their own.
TEST_F(AutoFilletPanelTest, TheRoundRadiusFollowsTheFilletRadiusUntilTheOptionIsChecked) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->Type("AutoFilletFilletRadius", "8");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 8.0);
  EXPECT_THROW(user->Type("AutoFilletRoundRadius", "2"), ScriptFailure) << "the round radius is not the user's";

  user->Check("_pSameRadius", true);
  EXPECT_EQ(AutoFillet()->GetSameRadius(), 0);
  EXPECT_EQ(panel->GetRadiusImage()->GetIconName(), "F_AutoFilletDifferentRadius");
  user->Type("AutoFilletRoundRadius", "2");
  user->Type("AutoFilletFilletRadius", "6");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 2.0);

  user->Check("_pSameRadius", false);
  EXPECT_EQ(AutoFillet()->GetSameRadius(), 1);
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 6.0);
  EXPECT_EQ(panel->GetRadiusImage()->GetIconName(), "F_AutoFilletSameRadius");
}

// Off, the threshold is half the smaller radius; on, it is the user's but never above either radius.
TEST_F(AutoFilletPanelTest, TheThresholdStaysWithinTheRadii) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->Check("_pSameRadius", true);
  user->Type("AutoFilletFilletRadius", "5");
  user->Type("AutoFilletRoundRadius", "3");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 1.5);
  EXPECT_EQ(panel->GetThresholdEditor()->GetSensitivity(), QARDlgDisable);
  EXPECT_THROW(user->Type("AutoFilletThreshold", "2"), ScriptFailure);

  user->Check("_pThresholdAnalysis", true);
  EXPECT_EQ(AutoFillet()->GetThresholdActivation(), 1);
  EXPECT_THROW(user->Type("AutoFilletThreshold", "4"), ScriptFailure) << "above the round radius";
  user->Type("AutoFilletRoundRadius", "9");
  user->Type("AutoFilletThreshold", "4");
  user->Type("AutoFilletRoundRadius", "3");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 3.0) << "lowered with the round radius";
  user->OK();
  double threshold = 0.0;
  int active = 0;
  AutoFillet()->GetDefaultThreshold(threshold);
  AutoFillet()->GetDefaultThresholdActivation(active);
  EXPECT_DOUBLE_EQ(threshold, 3.0);
  EXPECT_EQ(active, 1);

  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(panel->GetThresholdEditor()->GetSensitivity(), QARDlgEnable) << "the option is on again";
  user->Cancel();
}

// A functional face or a sliver chosen for replacement goes at once; a face to fillet waits for
// the pick that takes its place.
TEST_F(AutoFilletPanelTest, TheListsRemoveAndReplaceAsTheirFieldsSay) {
  struct Case {
    const char* list;
    int state;
    const char* field;
    bool waits;
  };
  for (const Case& c : {Case{"FuncSurfaceSelectorList", AutoFilletFunctionalFaces, "", false},
                        Case{"SliversSelectorList", AutoFilletSlivers, "SliversSelectorList", false},
                        Case{"FacesToFilletSelectorList", AutoFilletFacesToFillet, "", true}}) {
    ASSERT_NO_FATAL_FAILURE(Start());
    if (c.state == AutoFilletFacesToFillet) user->Select("_CmbSelectionType", "1");
    auto* list = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(c.list));
    ASSERT_TRUE(list);
    if (c.state == AutoFilletSlivers) {
      ASSERT_TRUE(list->Click());
    }
    for (const char* face : {"Front", "Back", "Left"}) user->PickCell("face", face, "Pad.1");
    ASSERT_EQ(Count(c.state), 3) << c.list;

    ASSERT_TRUE(list->PushBag());
    QARDlgSelectorList* lines = list->GetZVNSelectorList();
    const int firstAndLast[] = {0, 2};
    lines->SetSelect(firstAndLast, 2);
    ASSERT_TRUE(list->RemoveSelected());
    EXPECT_EQ(Count(c.state), 1) << c.list;
    EXPECT_EQ(list->GetFeatureCount(), 1);

    lines->SelectLine(0);
    ASSERT_TRUE(list->ReplaceSelected());
    list->PushClose();
    EXPECT_EQ(Count(c.state), c.waits ? 1 : 0) << c.list;
    user->PickCell("face", "Right", "Pad.1");
    EXPECT_EQ(Count(c.state), 1) << c.list;
    user->Cancel();
  }
}

// The faces a preview recognised as slivers are offered by the button once, then taken and
// journaled. With a fillet radius of 25 the box's four side faces, 20 high, are too narrow.
TEST_F(AutoFilletPanelTest, ThePreviewsSliversAreTakenByTheButton) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->PickCell("face", "Top", "Pad.1");
  user->Type("AutoFilletFilletRadius", "25");
  EXPECT_THROW(user->Click("_pSliversAutoButton"), ScriptFailure) << "no preview yet";
  user->Apply();
  QARMacroJournal::StartRecording();
  user->Click("_pSliversAutoButton");
  EXPECT_EQ(Count(AutoFilletSlivers), 4);
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{
                "autoFillet1.put_SliversAndCrack ref(reference1)", "autoFillet1.put_SliversAndCrack ref(reference2)",
                "autoFillet1.put_SliversAndCrack ref(reference3)", "autoFillet1.put_SliversAndCrack ref(reference4)"}))
      << "journaled, so that a macro makes the same slivers";
  EXPECT_EQ(panel->GetSliversSelector()->GetFeatureCount(), 4);
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState") << "back to the field of the selection type";
  EXPECT_EQ(panel->GetSliversAutoButton()->GetSensitivity(), QARDlgDisable);
}

// Each preview finds the slivers afresh: the faces too narrow for an earlier radius are not
// offered once a smaller radius has been previewed.
TEST_F(AutoFilletPanelTest, ASecondPreviewReplacesTheSliversTheFirstFound) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->PickCell("face", "Top", "Pad.1");
  user->Type("AutoFilletFilletRadius", "25");
  user->Apply();
  user->Type("AutoFilletFilletRadius", "10");
  user->Apply();
  user->Click("_pSliversAutoButton");
  EXPECT_EQ(Count(AutoFilletSlivers), 0);
  user->Type("AutoFilletFilletRadius", "25");
  user->Apply();
  user->Click("_pSliversAutoButton");
  EXPECT_EQ(Count(AutoFilletSlivers), 4);
  user->Cancel();
}

// The texts of the lists the selection type needs are red while those lists are empty.
TEST_F(AutoFilletPanelTest, TheHelpPictureNamesTheMissingListsInRed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(panel->GetAutoFilletMoreFrame());
  EXPECT_EQ(Colours(), "-rr-") << "functional faces: both lists missing, no threshold warning";
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Colours(), "-gr-");
  user->Check("_pThresholdAnalysis", true);
  EXPECT_EQ(Colours(), "-grg");
  user->Select("_CmbSelectionType", "1");
  EXPECT_EQ(Colours(), "r-gg") << "faces selection asks only for the faces to fillet";
  user->PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(Colours(), "g-gg");
}

TEST_F(AutoFilletPanelTest, TheMoreVisibilityOfOKIsRestoredNextTime) {
  for (int shown : {QARDlgShow, QARDlgHide}) {
    ASSERT_NO_FATAL_FAILURE(Start());
    panel->GetMoreFrame()->SetVisibility(shown);
    user->PickCell("face", "Top", "Pad.1");
    user->OK();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), shown);
    user->Cancel();
  }
}

}  // namespace

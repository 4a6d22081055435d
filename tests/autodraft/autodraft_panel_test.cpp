// The automatic draft's classic panel, as the user drives it: the fields it keeps in step with the
// draft, OK and Preview enabled only once the inputs suffice for the mode, the mode and angle it
// writes, the functional-faces list's remove and replace requests, and the help picture whose
// texts turn red for the inputs still missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autodraft/QARPrtAutoDraftMoreFrame.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/paramframe.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/ScriptFailure.h"

namespace {

// Drives the classic panel with picks, combo choices and typed values, then checks the panel and
// the draft against each other. Start() has to come first in a test, since it sets the command and
// panel pointers the helpers use. Draft() and Faces() read the model side, OkEnabled() and
// Colours() the panel side. The help picture's labels are found by their text, looked up in the
// catalog named here.
constexpr const char* kCatalog = "QARPrtAutoDraftPanel";

class AutoDraftPanelTest : public QARBoxPartUserTest {
 protected:
  void Start() {
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(
        QARCommandSelector::Get().StartCommand("QARPrtModifyAutoDraftCommand"));
    ASSERT_TRUE(command);
    panel = command->GetPanel();
    ASSERT_TRUE(panel);
  }
  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // Needs a draft in the body, so it is of use while the command runs or after OK, not after
  // Cancel. Each call fills a new list, which lets a test keep an earlier one for comparison.
  QARListValQARISpecObject_var Faces() const {
    QARListValQARISpecObject_var faces;
    Draft()->GetFunctionalFaces(faces);
    return faces;
  }
  // Besides answering for OK, it checks at each call that Preview has the same state.
  bool OkEnabled() const {
    const bool ok = panel->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    EXPECT_EQ(ok, panel->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable) << "OK and Preview go together";
    return ok;
  }
  // The colour of a text of the help picture, named by its key: 'r' red, 'g' green, '?' neither
  // or not shown.
  char Colour(const char* key) const {
    const std::string text = QARMsgCatalog::BuildMessage(kCatalog, key).str();
    QARPrtHelpingPictureFrame* helper = panel->GetAutoDraftMoreFrame()->GetHelper();
    auto* viewer = dynamic_cast<QARNavigation2DViewer*>(helper->FindDialog("ImageViewerId"));
    // The label is recognised by its displayed text; the first shown one that matches decides the
    // colour.
    for (QAR2DRep* rep : viewer->GetShownReps())
      if (auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(rep); label && label->GetText().str() == text) {
        int r = 0, g = 0, b = 0, a = 0;
        label->GetColorRGBA(r, g, b, a);
        // Blue and alpha are not looked at: 255, 0 gives 'r', 0, 255 gives 'g', and 255, 255 gives
        // '?'.
        return r == 255 && g == 0 ? 'r' : r == 0 && g == 255 ? 'g' : '?';
      }
    return '?';
  }
  // One letter per label in the order of the keys: two for the functional faces, then the pulling
  // direction, then the parting element. "rrgr" thus means that the direction alone is given.
  std::string Colours() const {
    std::string colours;
    for (const char* text : {"NlsTextFuncSurfId", "NlsTextFuncSurf1Id", "NlsTextPullDirId", "NlsTextPartElemId"})
      colours += Colour(text);
    return colours;
  }

  // Null until Start() has run, and set anew by each further Start().
  QARPrtModifyAutoDraftCommand* command = nullptr;
  QARPrtAutoDraftPanel* panel = nullptr;
};

TEST_F(AutoDraftPanelTest, ARemoveMaterialDraftIsDefinedThroughThePanelAndKeptAtOK) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(panel->GetModeCombo()->GetSelect(), 0) << "the new draft adds material";
  EXPECT_TRUE(panel->GetPullDirSelector()->IsSelected());
  EXPECT_FALSE(OkEnabled());
  // The scripted user throws when the button is disabled, so the command is still open for the
  // steps below.
  EXPECT_THROW(user->OK(), ScriptFailure);

  user->PickCell("face", "Top");
  QARISpecObject_var direction;
  Draft()->GetMainPullingDirection(direction);
  ASSERT_TRUE(direction);
  EXPECT_EQ(panel->GetPullDirSelector()->GetShownElement(), direction.get());
  EXPECT_TRUE(OkEnabled()) << "adding material needs no parting element";

  user->Select("ModeCombo", "1");
  int mode = 0;
  Draft()->GetMode(mode);
  EXPECT_EQ(mode, 2);
  EXPECT_TRUE(panel->GetPartElemSelector()->IsSelected()) << "the mode change leads to the parting element";
  EXPECT_FALSE(OkEnabled()) << "removing material needs the parting element";

  // No click on the field is needed, because the mode change has just made it current.
  user->PickCell("face", "Bottom");
  QARISpecObject_var parting;
  Draft()->GetPartingElement(parting);
  ASSERT_TRUE(parting);
  EXPECT_EQ(panel->GetPartElemSelector()->GetShownElement(), parting.get());
  EXPECT_TRUE(OkEnabled());

  // The parting field is still current here; without this click Front would go to it instead of
  // the face list.
  panel->GetFuncSurfSelector()->Click();
  EXPECT_TRUE(panel->GetFuncSurfSelector()->IsSelected());
  user->PickCell("face", "Front");
  EXPECT_EQ(panel->GetFuncSurfSelector()->GetFeatureCount(), 1);

  user->Type("AutoDraftMainAngle", "7");
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  // Looked up again after the command has ended, to show that OK left the draft in the body.
  const QARIPrtAutoDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  double angle = 0.0;
  draft->GetDraftAngleValue(angle);
  EXPECT_DOUBLE_EQ(angle, 7.0);
  EXPECT_EQ(Faces().Size(), 1);
}

TEST_F(AutoDraftPanelTest, CancelInThePanelTakesTheNewDraftBack) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->PickCell("face", "Top");
  user->Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  // The draft went into the body while the command ran, so finding none shows that Cancel removed
  // it.
  EXPECT_FALSE(Draft());
}

TEST_F(AutoDraftPanelTest, TheFaceListRemovesFromTheLastAndReplacesTheOneSelected) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QARZVNUISelectorMulti* list = panel->GetFuncSurfSelector();
  list->Click();
  for (const char* face : {"Front", "Back", "Left"}) user->PickCell("face", face);
  ASSERT_EQ(list->GetFeatureCount(), 3);
  // Kept in the order of the picks and counted from 1: Front, Back, Left. So before[2] is Back.
  const QARListValQARISpecObject_var before = Faces();

  ASSERT_TRUE(list->PushBag());
  QARDlgSelectorList* lines = list->GetZVNSelectorList();
  const int firstAndLast[] = {0, 2};
  lines->SetSelect(firstAndLast, 2);
  ASSERT_TRUE(list->RemoveSelected());
  ASSERT_EQ(Faces().Size(), 1);
  // The objects behind the handles are compared, not the handles themselves.
  EXPECT_EQ(Faces()[1]->GetImpl(), before[2]->GetImpl());
  EXPECT_EQ(list->GetFeatureCount(), 1);

  lines->SelectLine(0);
  // This only marks Back; the exchange happens at the next pick, after the list has been closed.
  // Were the mark lost, Right would be added and the count would be 2.
  ASSERT_TRUE(list->ReplaceSelected());
  list->PushClose();
  user->PickCell("face", "Right");
  ASSERT_EQ(Faces().Size(), 1);
  EXPECT_NE(Faces()[1]->GetImpl(), before[2]->GetImpl()) << "the selected face gave its place";
}

TEST_F(AutoDraftPanelTest, TheHelpPictureShowsTheModeAndTheMissingInputsInRed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(panel->GetAutoDraftMoreFrame());
  EXPECT_EQ(Colours(), "rrrr") << "nothing is given yet";
  user->PickCell("face", "Top");
  EXPECT_EQ(Colours(), "rrgr");
  panel->GetFuncSurfSelector()->Click();
  user->PickCell("face", "Front");
  // One functional face turns both of its labels green. Parting stays red although mode 1 allows
  // OK without it.
  EXPECT_EQ(Colours(), "gggr") << "the parting element is asked for in both modes";
  user->Select("ModeCombo", "1");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Colours(), "gggg");
}

TEST_F(AutoDraftPanelTest, TheMoreVisibilityOfOKIsRestoredNextTime) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(panel->GetMoreFrame()->GetVisibility(), QARDlgShow) << "shown without a preference";
  panel->GetMoreFrame()->SetVisibility(QARDlgHide);
  user->Cancel();
  // The 9 is just a starting value; the returned code is what tells that no setting was stored.
  unsigned char visible = 9;
  EXPECT_NE(QARSysPreferenceRepository::GetPreferenceRepository("AutoDraftMore")
                ->ReadSetting("AutoDraftMoreVisible", visible),
            S_OK)
      << "a Cancel writes no preference";
  // Two different values are tried, since a panel that opened with one fixed visibility could
  // match at most one of them.
  for (unsigned shown : {2u, 4u}) {
    ASSERT_NO_FATAL_FAILURE(Start());
    panel->GetMoreFrame()->SetVisibility(static_cast<int>(shown));
    // The direction is enough to enable OK in the default mode, and OK is what stores the
    // visibility.
    user->PickCell("face", "Top");
    user->OK();
    // This second start reads back what the OK above has stored.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(static_cast<unsigned>(panel->GetMoreFrame()->GetVisibility()), shown);
    user->Cancel();
  }
}

TEST_F(AutoDraftPanelTest, ThePartingMenuOffersPlanesUnlessSwitchedOff) {
  for (bool noPlane : {false, true}) {
    // Set before Start(), so that the panel is built with the switch already in place.
    prt_cfo_autodraft_noplane = noPlane ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(Start());
    int planes = 0;
    for (const auto& [item, category] : panel->GetPartElemSelector()->GetContextualItems())
      planes += item.find("Plane") != std::string::npos;
    EXPECT_EQ(planes, noPlane ? 0 : 7);
    user->Cancel();
  }
  // The switch is a global that outlives the test, so it is put back to off for the tests that
  // follow.
  prt_cfo_autodraft_noplane = 0;
}

// The picture's texts and the places they stand at are the shipped catalog's: each label shows
// its message where the catalog's positions put it.
TEST_F(AutoDraftPanelTest, ThePicturesTextsStandWhereTheShippedCatalogPutsThem) {
  ASSERT_NO_FATAL_FAILURE(Start());
  struct Label {
    const char* key;
    float x, y;
  };
  const Label labels[] = {{"NlsTextFuncSurfId", -110.0f, 90.0f},
                          {"NlsTextFuncSurf1Id", 20.0f, -70.0f},
                          {"NlsTextPullDirId", 60.0f, 100.0f},
                          {"NlsTextPartElemId", -110.0f, -100.0f}};
  QARPrtHelpingPictureFrame* helper = panel->GetAutoDraftMoreFrame()->GetHelper();
  auto* viewer = dynamic_cast<QARNavigation2DViewer*>(helper->FindDialog("ImageViewerId"));
  ASSERT_TRUE(viewer);
  for (const Label& expected : labels) {
    SCOPED_TRACE(expected.key);
    const std::string text = QARMsgCatalog::BuildMessage(kCatalog, expected.key).str();
    // An opening '[' is taken as the sign of a key without a text.
    EXPECT_NE(text.front(), '[') << "the catalog has the text";
    // Exactly one label must match. Without the count, a label that is not there would pass, as
    // the position checks would not run.
    int found = 0;
    for (QAR2DRep* rep : viewer->GetShownReps())
      if (auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(rep); label && label->GetText().str() == text) {
        ++found;
        EXPECT_FLOAT_EQ(label->GetPosition().x, expected.x);
        EXPECT_FLOAT_EQ(label->GetPosition().y, expected.y);
      }
    EXPECT_EQ(found, 1);
  }
  user->Cancel();
}

}  // namespace

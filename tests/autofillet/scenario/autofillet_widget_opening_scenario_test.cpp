// The automatic fillet's widget panel as the user finds it when the command opens: the selection
// type the fillet's faces choose, the field that has the keyboard, the round-radius check and its
// picture, the invert-material and slivers buttons, and what OK and Preview allow; the widget
// given no fillet keeps the one it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "qar/widgets.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

class AutoFilletOpeningScenarioTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand> {
 protected:
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  bool HasFocus(const char* selector) const { return Child<QARKstVidSelectorBase>(selector)->GetHasFocus() != 0; }
  int Shown(const char* selector) const { return Child<QARKstVidMultiSelector>(selector)->GetObjectList().Size(); }
  int SelectedLine() const { return Child<QARVidCtlSimpleCombo>("ComboSelectionType")->GetSelectedIndex(); }
  bool Enabled(const char* control) const { return Child<QARVidWidget>(control)->GetEnableFlag() != 0; }
  bool OkAndPreviewEnabled() const {
    QARVidFraDialog* dialog = command->GiveMyVidPanel();
    const bool ok = dialog->GetButtonEnableFlag(QARVidButtonOK) != 0;
    EXPECT_EQ(ok, dialog->GetButtonEnableFlag(QARVidButtonPreview) != 0) << "OK and Preview go together";
    return ok;
  }
  // An automatic fillet made with the classic panel: faces to fillet when faces, else functional
  // faces, one of each label; then edited with the widget panel.
  void MakeThenEdit(bool faces, std::initializer_list<const char*> labels) {
    QARSetVidDisplayRequired(false);
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Start("QARPrtModifyAutoFilletCommand"));
    ASSERT_TRUE(command);
    if (faces) user->Select("_CmbSelectionType", "1");
    for (const char* label : labels) user->PickCell("face", label, "Pad.1");
    user->OK();
    ASSERT_TRUE(AutoFillet());
    Edit();
  }
  void Edit() {
    QARSetVidDisplayRequired(true);
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit("AutoFillet.1"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->GetWidget());
  }
};

// A new fillet opens on the solid selection with the functional faces asked for first; a fillet
// with faces to fillet opens on the faces selection, showing them, with its field asked for.
TEST_F(AutoFilletOpeningScenarioTest, TheFilletsFacesChooseTheSelectionTypeItOpensOn) {
  ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", true));
  EXPECT_EQ(SelectedLine(), 0);
  EXPECT_TRUE(HasFocus("SelectorFunctionalFaces"));
  EXPECT_FALSE(HasFocus("SelectorFacesToFillet"));
  EXPECT_TRUE(OkAndPreviewEnabled()) << "a new fillet of the whole solid can be made at once";
  user->Cancel();

  Open();
  ASSERT_NO_FATAL_FAILURE(MakeThenEdit(true, {"Top", "Front"}));
  EXPECT_EQ(SelectedLine(), 1);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 2);
  EXPECT_TRUE(OkAndPreviewEnabled());
  user->Cancel();

  Open();
  ASSERT_NO_FATAL_FAILURE(MakeThenEdit(false, {"Top"}));
  EXPECT_EQ(SelectedLine(), 0) << "functional faces alone keep the solid selection";
  EXPECT_EQ(Shown("SelectorFunctionalFaces"), 1);
  EXPECT_TRUE(HasFocus("SelectorFunctionalFaces"));
  user->Cancel();
}

// The round-radius check shows whether the rounds take their own radius, and the square beside it
// the picture of that choice; a mode that is neither reads as the same radius.
TEST_F(AutoFilletOpeningScenarioTest, TheRoundRadiusCheckAndPictureFollowTheFilletsMode) {
  struct Case {
    int same;     // the fillet's round-radius mode
    int checked;  // the check's state
    int pictureWidth;
  };
  const Case cases[] = {{1, 0, 10}, {0, 1, 20}, {2, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.same);
    Open();
    QARTestPictureFolder pictures;
    pictures.WriteBmpPicture("Zw_AutoFilletSameRadius.bmp", 10, 10);
    pictures.WriteBmpPicture("Zw_AutoFilletDifferentRadius.bmp", 20, 20);
    ASSERT_NO_FATAL_FAILURE(MakeThenEdit(false, {"Top"}));
    user->Cancel();
    AutoFillet()->SetSameRadius(c.same);
    ASSERT_NO_FATAL_FAILURE(Edit());
    EXPECT_EQ(Child<QARVidCtlCheckBox>("RoundRadiusChkBx")->GetCheckState(), c.checked);
    QARPixelImage* shown = Child<QARVidGPSquare>("LabImageFrm")->GetPixelImage();
    ASSERT_TRUE(shown);
    int width = 0, height = 0;
    shown->GetSize(width, height);
    EXPECT_EQ(width, c.pictureWidth);
    user->Cancel();
  }
}

// The slivers button waits for a preview; the invert-material button has no support to turn over
// on a solid's fillet.
TEST_F(AutoFilletOpeningScenarioTest, TheSliversAndInvertButtonsStartDisabledOnASolid) {
  ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", true));
  EXPECT_FALSE(Enabled("SliversCracksBtn"));
  EXPECT_FALSE(Enabled("InvertMaterialBtn"));
  user->Cancel();
}

// The curvature check shows whether the fillet takes its threshold into account.
TEST_F(AutoFilletOpeningScenarioTest, TheCurvatureCheckShowsTheThresholdActivation) {
  for (int active : {1, 0}) {
    SCOPED_TRACE(active);
    Open();
    ASSERT_NO_FATAL_FAILURE(MakeThenEdit(false, {"Top"}));
    user->Cancel();
    AutoFillet()->SetThresholdActivation(active);
    ASSERT_NO_FATAL_FAILURE(Edit());
    EXPECT_EQ(Child<QARVidCtlCheckBox>("CurvatureRadiusChkBx")->GetCheckState(), active);
    user->Cancel();
  }
}

// The widget given no fillet refuses it and goes on with the one it holds.
TEST_F(AutoFilletOpeningScenarioTest, TheWidgetGivenNoFilletKeepsItsOwn) {
  ASSERT_NO_FATAL_FAILURE(MakeThenEdit(true, {"Top"}));
  QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget();
  EXPECT_EQ(widget->SetAutoFillet(nullptr), E_FAIL);
  widget->UpdatePanel(AutoFilletFacesToFillet);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 1) << "the fields still show the fillet's faces";
  user->Cancel();
}

// A surfacic fillet without its support: the radius options change the fillet but leave OK and
// Preview as they were.
TEST_F(AutoFilletOpeningScenarioTest, WithoutItsSupportTheOptionsLeaveOKAsItWas) {
  QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  QARAddTestFeature(box.part, "GSMFeature", "Bodiless.1");
  QARSetVidDisplayRequired(true);
  auto* made = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtModifyAutoFilletCommand", const_cast<char*>("SHAPE")));
  ASSERT_TRUE(made);
  command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(QARCommandSelector::Get().StartCommand(made));
  ASSERT_TRUE(command && command->GetWidget());
  EXPECT_TRUE(Child<QARKstVidSelector>("SupportSelector")->GetVisibleFlag());
  EXPECT_TRUE(HasFocus("SupportSelector")) << "the support is asked for first";
  const bool ok = OkAndPreviewEnabled();
  user->Check("CurvatureRadiusChkBx", true);
  EXPECT_EQ(AutoFillet()->GetThresholdActivation(), 1);
  EXPECT_EQ(OkAndPreviewEnabled(), ok);
  user->Check("CurvatureRadiusChkBx", false);
  EXPECT_EQ(AutoFillet()->GetThresholdActivation(), 0);
  EXPECT_EQ(OkAndPreviewEnabled(), ok);
  user->Type("FilletRadiusParm", "4");
  EXPECT_DOUBLE_EQ(AutoFillet()->GetFilletRadius(), 4.0);
  EXPECT_EQ(OkAndPreviewEnabled(), ok);
  user->Cancel();
}

// Back to the solid selection, the faces to fillet leave the fillet from the last picked to the
// first, each journaled, and their field is empty; the functional faces' field is asked for.
TEST_F(AutoFilletOpeningScenarioTest, BackToTheSolidTheFacesToFilletLeaveFromTheLast) {
  ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", true));
  user->Select("ComboSelectionType", "1");
  for (const char* face : {"Top", "Front", "Left"}) user->PickCell("face", face, "Pad.1");
  ASSERT_EQ(Shown("SelectorFacesToFillet"), 3);
  const std::vector<std::string> picked = QARMacroJournal::GetLines();
  ASSERT_GE(picked.size(), 3u);
  // Each pick added one reference: the removals name them from the last to the first.
  std::vector<std::string> expected;
  for (size_t i = picked.size(); i > picked.size() - 3; --i) {
    std::string line = picked[i - 1];
    const size_t at = line.find("put_FacesToFillets");
    ASSERT_NE(at, std::string::npos) << line;
    expected.push_back(line.replace(at, std::string("put_FacesToFillets").size(), "WithdrawFacesToFillets"));
  }
  user->Select("ComboSelectionType", "0");
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  const std::vector<std::string> removed(lines.begin() + static_cast<std::ptrdiff_t>(picked.size()), lines.end());
  EXPECT_EQ(removed, expected);
  QARListValQARISpecObject_var faces;
  AutoFillet()->GetFacesToFillet(faces);
  EXPECT_EQ(faces.Size(), 0);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 0);
  EXPECT_TRUE(HasFocus("SelectorFunctionalFaces"));
  EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
  user->Cancel();
}

}  // namespace

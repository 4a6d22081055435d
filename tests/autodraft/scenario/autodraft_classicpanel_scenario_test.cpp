// The automatic draft's classic panel as the user sees it: its title and mode lines, the field it
// selects as the command moves, OK and Preview following the inputs the mode needs, the mode
// change leading to the parting element.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/catalogs.h"
#include "qar/settings.h"

namespace {

class AutoDraftClassicPanelScenario : public AutoDraftScenario {
 protected:
  void SetUp() override {
    AutoDraftScenario::SetUp();
    ASSERT_NO_FATAL_FAILURE(Start(false));
    panel = command->GetPanel();
  }
  // Which of the three selectors is selected: "faces", "direction", "parting" or "none".
  std::string Selected() const {
    std::string selected;
    if (panel->GetFuncSurfSelector()->IsSelected()) selected += "faces";
    if (panel->GetPullDirSelector()->IsSelected()) selected += "direction";
    if (panel->GetPartElemSelector()->IsSelected()) selected += "parting";
    return selected.empty() ? "none" : selected;
  }
  bool PreviewEnabled() const { return panel->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable; }
  QARPrtAutoDraftPanel* panel = nullptr;
};

TEST_F(AutoDraftClassicPanelScenario, ThePanelHasItsTitleAndItsTwoModes) {
  EXPECT_EQ(panel->GetTitle().str(), "Automatic Draft Definition");
  QARDlgCombo* modes = panel->GetModeCombo();
  ASSERT_EQ(modes->GetLineCount(), 2);
  QARUnicodeString add, remove;
  modes->GetLine(add, 0);
  modes->GetLine(remove, 1);
  EXPECT_EQ(add.str(), "Add material");
  EXPECT_EQ(remove.str(), "Remove material");
  user->Cancel();
}

// The panel selects the field the command is in, whether the user chose it on the panel or the
// command moved there.
TEST_F(AutoDraftClassicPanelScenario, ThePanelSelectsTheFieldTheCommandIsIn) {
  EXPECT_EQ(Selected(), "direction");
  PickFace("Top");
  EXPECT_EQ(Selected(), "direction");
  Choose(AutoDraftField::Faces);
  EXPECT_EQ(Selected(), "faces");
  PickFace("Front");
  EXPECT_EQ(Selected(), "faces");
  user->Select("ModeCombo", "1");
  EXPECT_EQ(Selected(), "parting") << "a mode change leads to the parting element";
  PickFace("Bottom");
  EXPECT_EQ(Selected(), "parting");
  Choose(AutoDraftField::PullingDirection);
  EXPECT_EQ(Selected(), "direction");
  user->Cancel();
}

// OK and Preview go together: they need the main pulling direction, and in the remove-material
// mode the parting element as well; reversing the draft or typing an angle keeps them as they are.
TEST_F(AutoDraftClassicPanelScenario, OKAndPreviewFollowTheInputsTheModeNeeds) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool enabled;
  };
  const Step steps[] = {
      {"nothing given", [] {}, false},
      {"a direction", [this] { PickFace("Top"); }, true},
      {"an angle", [this] { user->Type("AutoDraftMainAngle", "8"); }, true},
      {"the arrow reversed", [this] { EXPECT_TRUE(command->GetArrow()->Click()); }, true},
      {"remove material", [this] { user->Select("ModeCombo", "1"); }, false},
      {"an angle again", [this] { user->Type("AutoDraftMainAngle", "9"); }, false},
      {"a parting element", [this] { PickFace("Bottom"); }, true},
      {"the parting element taken back", [this] { PickFace("Bottom"); }, false},
      {"add material", [this] { user->Select("ModeCombo", "0"); }, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(OkEnabled(), step.enabled) << step.what;
    EXPECT_EQ(PreviewEnabled(), step.enabled) << step.what;
  }
  user->Cancel();
}

// With the base library's switch of the new interface on, the three fields carry the texts of
// their 3D labels, and the functional faces' label stands on the last face listed.
class AutoDraftClassicLabelsScenario : public AutoDraftScenario {
 protected:
  void SetUp() override {
    AutoDraftScenario::SetUp();
    prt_ui_modification = 1;
  }
  void TearDown() override {
    prt_ui_modification = 0;
    AutoDraftScenario::TearDown();
  }
};

TEST_F(AutoDraftClassicLabelsScenario, WithTheNewInterfaceTheFieldsCarryTheirLabels) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  QARPrtAutoDraftPanel* panel = command->GetPanel();
  const auto text = [](const char* key) { return QARMsgCatalog::BuildMessage("QARPrtAutoDraftPanel", key).str(); };
  EXPECT_EQ(panel->GetFuncSurfSelector()->Get3DLabelText().str(), text("PanelMultiFuncSurf"));
  EXPECT_EQ(panel->GetPartElemSelector()->Get3DLabelText().str(), text("NlsTextPartElemId"));
  EXPECT_EQ(panel->GetPullDirSelector()->Get3DLabelText().str(), text("NlsTextPullDirId"));
  PickFace("Top");
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  PickFace("Back");
  QARListValQARISpecObject_var faces;
  Draft()->GetFunctionalFaces(faces);
  ASSERT_EQ(faces.Size(), 2);
  EXPECT_EQ(panel->GetFuncSurfSelector()->Get3DLabelElement(), faces[2].get()) << "the last face listed";
  user->Cancel();
}

}  // namespace

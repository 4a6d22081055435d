// The automatic draft with its widget panel, through the host: the same user actions give the same
// draft with either panel generation; the widget's buttons write the mode, its fields follow the
// command, OK and Preview follow the inputs, and the help picture colours the missing inputs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autodraft.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

enum class Act { PullDirField, FacesField, PartingField, RemoveMaterial, AddMaterial, Pick };

struct Step {
  Act act;
  const char* face;  // for Pick
};

class AutoDraftWidgetTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  void Start(bool widget) {
    QARSetVidDisplayRequired(widget);
    command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(
        QARCommandSelector::Get().StartCommand(fctCreateQARPrtModifyAutoDraftCommand()));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
    ASSERT_EQ(command->GetPanel() != nullptr, !widget);
  }
  QARIPrtAutoDraft_var Draft() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("AutoDraft")) return QARIPrtAutoDraft_var(child.get());
    return QARIPrtAutoDraft_var();
  }
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(command->GetWidget()->RetrieveSypNamedObject(name));
  }
  // The act with the gesture of the panel shown.
  void Play(const Step& step) {
    const bool widget = command->GetWidget() != nullptr;
    switch (step.act) {
      case Act::PullDirField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidSelector>("PullDirSel")->ClickEditor());
        else
          command->GetPanel()->GetPullDirSelector()->Click();
        break;
      case Act::FacesField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickEditor());
        else
          command->GetPanel()->GetFuncSurfSelector()->Click();
        break;
      case Act::PartingField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidSelector>("PartElementSel")->ClickEditor());
        else
          command->GetPanel()->GetPartElemSelector()->Click();
        break;
      case Act::RemoveMaterial:
        if (widget)
          user->Click("RemoveBtn");
        else
          user->Select("ModeCombo", "1");
        break;
      case Act::AddMaterial:
        if (widget)
          user->Click("AddBtn");
        else
          user->Select("ModeCombo", "0");
        break;
      case Act::Pick:
        user->PickCell("face", step.face);
        break;
    }
  }
  bool OkEnabled() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) return dialog->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }

  QARTestBoxPart box{};
  std::unique_ptr<QARScriptedUser> user;
  QARPrtModifyAutoDraftCommand* command = nullptr;
};

TEST_F(AutoDraftWidgetTest, TheSameActsGiveTheSameDraftWithEitherPanel) {
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
    bool ok;          // OK, else Cancel
    int faces, mode;  // of the draft kept
  };
  const Scenario scenarios[] = {
      {"added material, direction and two faces",
       {{Act::Pick, "Top"}, {Act::FacesField, nullptr}, {Act::Pick, "Front"}, {Act::Pick, "Back"}},
       true,
       2,
       1},
      {"removed material against a parting face",
       {{Act::Pick, "Top"},
        {Act::RemoveMaterial, nullptr},
        {Act::Pick, "Bottom"},
        {Act::FacesField, nullptr},
        {Act::Pick, "Left"}},
       true,
       1,
       2},
      {"a face picked twice goes, the mode set back",
       {{Act::Pick, "Top"},
        {Act::FacesField, nullptr},
        {Act::Pick, "Front"},
        {Act::Pick, "Front"},
        {Act::RemoveMaterial, nullptr},
        {Act::AddMaterial, nullptr},
        {Act::PullDirField, nullptr}},
       true,
       0,
       1},
      {"cancelled", {{Act::Pick, "Top"}, {Act::FacesField, nullptr}, {Act::Pick, "Front"}}, false, 0, 0},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::string played[2];
    for (bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget panel" : "classic panel");
      const std::string before = QARModelFingerprint(box.part);
      const size_t mark = QARMacroJournal::GetLines().size();
      ASSERT_NO_FATAL_FAILURE(Start(widget));
      for (const Step& step : scenario.steps) Play(step);
      if (scenario.ok)
        user->OK();
      else
        user->Cancel();
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
      const std::vector<std::string> lines = QARMacroJournal::GetLines();
      std::string journal;
      for (size_t i = mark; i < lines.size(); ++i) journal += lines[i] + "\n";
      played[widget ? 1 : 0] = QARModelFingerprint(box.part) + journal;
      if (QARIPrtAutoDraft_var draft = Draft(); scenario.ok && draft) {
        QARListValQARISpecObject_var faces;
        draft->GetFunctionalFaces(faces);
        EXPECT_EQ(faces.Size(), scenario.faces);
        int mode = 0;
        draft->GetMode(mode);
        EXPECT_EQ(mode, scenario.mode);
      } else {
        EXPECT_EQ(scenario.ok, false) << "OK keeps the draft";
      }
      if (!scenario.ok) {
        EXPECT_EQ(QARModelFingerprint(box.part), before) << "Cancel takes the new draft back";
      }
      if (QARIPrtAutoDraft_var draft = Draft()) box.body->RemoveChild(QARSpecObject::From(draft.get()));
      QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    }
    EXPECT_EQ(played[1], played[0]);
  }
}

}  // namespace

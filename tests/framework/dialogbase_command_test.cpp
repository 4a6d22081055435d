// The classic panel base in a running definition command, as the user drives it: the standard
// buttons, Help, the context button, the user's actions sent with _Send to the command's agents,
// the Preview sensitivity the command allows, and the command-stack notification passed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogbase_support.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/mmui.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace dialogbasetest {
namespace {

using Strings = std::vector<std::string>;

// A definition command with a test panel (More part and context button), logging what reaches it:
// "Apply", "Help", "Length" (its agent valued by the panel), "Context:<sender>", "OK", "Cancel",
// "End:<cancel type>".
class PanelCommand : public QARPrtModifyCmd {
 public:
  PanelCommand(QARSpecObject* feature, Strings& log, bool previewAllowed = true)
      : QARPrtModifyCmd("DialogBaseCommand", 0), feature_(feature), log_(log), previewAllowed_(previewAllowed) {
    panel = new TestPanel(1, 1);
    panel->SetFather(this);
    panel->SetFatherCommand(this);
    AddAnalyseNotificationCB(panel, "QARDlgDiaHELPNotification", &PanelCommand::HelpAction, nullptr);
  }
  ~PanelCommand() override { panel->RequestDelayedDestruction(); }

  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override { return panel; }
  bool PREVIEWAllowed() override { return previewAllowed_; }

  void BuildGraph() override {
    QARPrtModifyCmd::BuildGraph();
    QARDialogState* edit = GetInitialPanelState("Edit");
    lengthAgent_ = new QARDialogAgent("LengthAgent");
    lengthAgent_->AcceptOnNotify(panel, QARPrtLength1Notification::ClassName());
    edit->AddDialogAgent(lengthAgent_);
    lengthAgent_->Release();  // the state holds it
    AddTransition(edit, edit, IsOutputSetCondition(lengthAgent_), Action(&PanelCommand::LengthAction));
  }

  bool OkAction(void* data) override {
    log_.push_back("OK");
    return QARPrtModifyCmd::OkAction(data);
  }
  bool ApplyAction(void* data) override {
    log_.push_back("Apply");
    return QARPrtModifyCmd::ApplyAction(data);
  }
  bool CancelAction(void* data) override {
    log_.push_back("Cancel");
    return QARPrtModifyCmd::CancelAction(data);
  }
  void ContextAction(QARCommand* sender, QARNotification* notification, void* data) override {
    log_.push_back(std::string("Context:") + sender->GetName());
    QARPrtModifyCmd::ContextAction(sender, notification, data);
  }
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override {
    if (auto* end = dynamic_cast<QARStateCancelNotification*>(notification))
      log_.push_back("End:" + std::to_string(end->GetType()));
    return QARPrtModifyCmd::Cancel(cmd, notification);
  }

  TestPanel* panel;

 private:
  void HelpAction(QARCommand*, QARNotification*, void*) { log_.push_back("Help"); }
  bool LengthAction(void*) {
    log_.push_back("Length");
    lengthAgent_->InitializeAcquisition();
    return true;
  }

  QARISpecObject_var feature_;
  Strings& log_;
  bool previewAllowed_;
  QARDialogAgent* lengthAgent_ = nullptr;  // held by its state
};

// A sketch-based definition command that only records the shape updates its panel asks for.
class SketchBasedFatherCommand : public QARPrtModifySketchBasedFeatureCmd {
 public:
  explicit SketchBasedFatherCommand(Strings& log)
      : QARPrtModifySketchBasedFeatureCmd("SketchBasedFather", 0), log_(log) {}
  QARDlgDialog* GiveMyPanel() override { return nullptr; }
  void UpdateShape(int registerParameters, int showError) override {
    log_.push_back("UpdateShape:" + std::to_string(registerParameters) + std::to_string(showError));
  }

 private:
  Strings& log_;
};

class DialogBaseCommandTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    editor = QARFrmEditor::OpenEditor(box.part);
    feature = QARAddTestFeature(box.body, "VelmorDialogTestFeature", "Test.1");
  }

  PanelCommand* Start() {
    auto* command = new PanelCommand(feature, log);
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
  static QARDlgPushButton* Button(QARPrtDialog* panel, const char* name) {
    return static_cast<QARDlgPushButton*>(panel->FindDialog(name));
  }

  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
  QARSpecObject* feature = nullptr;
  Strings log;
};

TEST_F(DialogBaseCommandTest, ThePanelsButtonsAndActionsReachItsCommand) {
  PanelCommand* command = Start();
  TestPanel* panel = command->panel;

  ASSERT_TRUE(panel->PushApply());
  ASSERT_TRUE(panel->PushHelp());
  panel->_Send(new QARPrtLength1Notification());
  panel->_Send(new QARPrtLength1Notification());
  ASSERT_TRUE(Button(panel, "PshMore")->Push());
  ASSERT_TRUE(Button(panel, "Context")->Push());
  ASSERT_TRUE(panel->PushOK());

  EXPECT_EQ(log, (Strings{"Apply", "Help", "Length", "Length", "Context:TestPanel", "OK", "End:2"}));
}

TEST_F(DialogBaseCommandTest, TheCancelButtonCancelsTheCommand) {
  PanelCommand* command = Start();

  ASSERT_TRUE(command->panel->PushCancel());

  EXPECT_EQ(log, (Strings{"Cancel", "End:1"}));
}

TEST_F(DialogBaseCommandTest, APanelOutOfTheCommandTreeSendsNothingAndLeaksNothing) {
  PanelCommand* command = Start();
  TestPanel* panel = command->panel;
  panel->SetFather(nullptr);

  panel->_Send(new QARPrtLength1Notification());
  panel->SetFather(command);
  panel->_Send(new QARPrtLength1Notification());
  ASSERT_TRUE(panel->PushCancel());

  // The leak check of the fixture sees the notification that went nowhere.
  EXPECT_EQ(log, (Strings{"Length", "Cancel", "End:1"}));
}

TEST_F(DialogBaseCommandTest, TheContextButtonNeedsTheStoredFatherCommand) {
  PanelCommand* command = Start();
  TestPanel* panel = command->panel;
  panel->SetFatherCommand(nullptr);

  ASSERT_TRUE(Button(panel, "Context")->Push());
  panel->SetFatherCommand(command);
  ASSERT_TRUE(panel->PushCancel());

  EXPECT_EQ(log, (Strings{"Cancel", "End:1"}));
}

TEST_F(DialogBaseCommandTest, ATypedValueRegistersTheFeatureThroughTheOwningDefinitionCommand) {
  PanelCommand* command = Start();
  command->panel->UpdateDim();
  EXPECT_EQ(feature->Host().dimensionUpdates, 1);

  command->panel->SetFatherCommand(nullptr);
  command->panel->UpdateDim();
  EXPECT_EQ(feature->Host().dimensionUpdates, 1);
  command->panel->SetFatherCommand(command);
}

TEST_F(DialogBaseCommandTest, ATypedValueUpdatesTheShapeOnlyUnderASketchBasedDefinitionCommand) {
  QARHandle<SketchBasedFatherCommand> sketchBased =
      QARHandle<SketchBasedFatherCommand>::Adopt(new SketchBasedFatherCommand(log));
  PanelHolder<TestPanel> panel(new TestPanel(0, 0));
  panel->SetFatherCommand(sketchBased.get());
  panel->UpdateShape();
  EXPECT_EQ(log, (Strings{"UpdateShape:11"}));

  PanelCommand* plain = Start();
  plain->panel->UpdateShape();  // not sketch-based: nothing
  EXPECT_EQ(log, (Strings{"UpdateShape:11"}));
}

TEST_F(DialogBaseCommandTest, TheCommandStackNotificationGoesOnToTheStoredFatherCommand) {
  PanelCommand* command = Start();
  TestPanel* panel = command->panel;
  // Out of the command tree, only the panel's forwarding can bring it to the command.
  panel->SetFather(nullptr);
  auto* info = new QARGuiCommandStackInfo(1, QARISpecObject_var(feature), "PRTSketch");
  auto* outsider = new QARCommand(nullptr, "CommandStack");

  outsider->SendNotification(panel, new QARGuiCommandStackNotification(info));

  EXPECT_EQ(command->GetZVNCmdName(), "PRTSketch");
  info->Release();
  outsider->Release();
  panel->SetFather(command);
  ASSERT_TRUE(panel->PushCancel());
}

TEST_F(DialogBaseCommandTest, PreviewIsSensitiveUnlessOffOrForbiddenByTheDefinitionCommand) {
  enum class Father { None, PlainCommand, DefinitionAllowing, DefinitionForbidding };
  struct Case {
    const char* name;
    Father father;
    int on;
    int expected;
  };
  const Case cases[] = {
      {"no father, on", Father::None, 1, QARDlgEnable},
      {"plain command, on", Father::PlainCommand, 1, QARDlgEnable},
      {"definition allowing, on", Father::DefinitionAllowing, 1, QARDlgEnable},
      {"definition forbidding, on", Father::DefinitionForbidding, 1, QARDlgDisable},
      {"definition allowing, off", Father::DefinitionAllowing, 0, QARDlgDisable},
      {"plain command, off", Father::PlainCommand, 0, QARDlgDisable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelHolder<TestPanel> panel(new TestPanel(0, 0));
    QARCommand* father = nullptr;
    if (c.father == Father::PlainCommand) father = new QARCommand(nullptr, "Plain");
    if (c.father == Father::DefinitionAllowing) father = new PanelCommand(feature, log, true);
    if (c.father == Father::DefinitionForbidding) father = new PanelCommand(feature, log, false);
    panel->SetFatherCommand(father);
    panel->SetPREVIEWSensitivity(c.expected == QARDlgEnable ? QARDlgDisable : QARDlgEnable);

    panel->ManagePREVIEWSensitivity(c.on);

    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), c.expected);
    if (father) father->Release();
  }
}

}  // namespace
}  // namespace dialogbasetest

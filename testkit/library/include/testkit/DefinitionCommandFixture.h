// What the panel-command and definition-command tests share: a test late type with a preview
// extension (and an interruptible variant), the design-service components of a test world that
// records what it was asked and answers what the test chose, a small definition command on the
// test feature with its classic (and optional widget) panel, a launcher that runs it as the agent
// of its state, and the fixture: a box part in an open editor with a test feature in its body.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/QARPrtStyleManager.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/widgets.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace spinetest {

using Strings = std::vector<std::string>;

// The test late types: "VelmorTestFeature" is a shape feature (a solid unless its "Behavior" says
// otherwise) whose preview extension records what it is asked and builds the preview by updating
// the feature; "VelmorTestLongFeature" derives from it and answers QARIInterrupt.
inline constexpr const char* kTestFeatureType = "VelmorTestFeature";
inline constexpr const char* kLongFeatureType = "VelmorTestLongFeature";

// What the test world's components answer and what they were asked. The objects are the
// session's; no references are kept. The fixture empties it around each test.
struct World {
  // Functional design: features the functional services accept, the holder of each.
  std::set<QARBaseUnknown*> functional;
  std::map<QARBaseUnknown*, QARBaseUnknown*> holders;
  bool displayContextRaises = false;
  // The show state the functional show services keep for a feature (1, shown, when absent).
  std::map<QARBaseUnknown*, int> shown;
  // Upgrade of older functional features.
  int upgradeNeeded = 0;
  std::vector<QARBaseUnknown*> upgradeBlocking;
  bool upgradeRaises = false;
  // The display-only-parents manager.
  bool parentsDisplayFails = false;
  // Everything asked, in order: "DisplayContext:Test.1", "Upgrade:Test.1", "EditionCancelled:Test.1",
  // "Parents.Reset", "Parents.Display:Test.1", "Insertion:Test.1,created=1,modified=0", "ShowInputs:Test.1"...
  Strings calls;
  // The preview extension's log: "Build", "Show", "Hide", "Reset".
  Strings preview;
};
World& TheWorld();
// The calls of the world that start with prefix.
Strings CallsStartingWith(const std::string& prefix);

// Installs the components of the test world for the session: functional services, functional
// product services, the functional show services, aggregation services, the display-only-parents
// manager and the shape utilities. The fixture takes the show services out of the dictionary again.
void InstallWorldComponents();

// The name of an object as the tests write it.
std::string NameOf(QARBaseUnknown* object);

// ---------------------------------------------------------------------------------------------
// The test definition command
// ---------------------------------------------------------------------------------------------
struct CommandOptions {
  int createFlag = 0;
  QARString header{};
  bool classicPanel = true;
  bool widgetPanel = false;
  bool previewAllowed = true;
  bool disableOKAfterPreviewError = false;
  // A path element agent in the panel state, filtered by IsDirectionNotFeaturized.
  bool pickAgent = false;
  QARPathElement* activeObjectPath = nullptr;
  // The default option masks of the panel's items: the command then has a style manager.
  std::vector<int> styleMasks{};
  // Called after the base's Cancel (to report an error after the end, for instance).
  std::function<void(class TestDefinitionCommand&)> afterCancel{};
};

class TestDefinitionCommand : public QARPrtModifyCmd {
 public:
  TestDefinitionCommand(QARSpecObject* feature, CommandOptions options = {});
  ~TestDefinitionCommand() override;

  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  QARVidFraDialog* GiveMyVidPanel() override { return vidPanel_; }
  void BuildGraph() override;
  bool InitAction(void* data) override;
  void ActivateCommand() override;
  bool PREVIEWAllowed() override { return options_.previewAllowed; }
  bool DisableOKAfterPreviewError() override { return options_.disableOKAfterPreviewError; }
  HRESULT SaveAsDefaultAction() override;
  bool ApplyAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // The user types a new length in the panel: the command takes it, the preview is reset and the
  // changed dimension registered.
  void TypeLength(double length);

  // Services the tests call as feature commands do.
  using QARPrtModifyCmd::BuildPreviewVisu;
  using QARPrtModifyCmd::FunctionalPreview;
  using QARPrtModifyCmd::GetXMLKey;
  using QARPrtModifyCmd::ResetPreviewVisu;
  using QARPrtModifyCmd::RestorePreviousState;
  using QARPrtModifyCmd::SetGraphicProperties;
  using QARPrtModifyCmd::UpdateDim;

  QARPathElementAgent* GetPickAgent() const { return pickAgent_; }
  int initActions = 0;
  int saveAsDefaults = 0;
  // What the base's ApplyAction answered, each time Apply was pressed.
  std::vector<bool> applyAnswers;
  // The behaviour of the pick agent while ActivateCommand ran, each time.
  std::vector<QARAgentBehavior> behaviorsDuringActivation;

 private:
  QARISpecObject_var feature_;
  CommandOptions options_;
  QARDlgDialog* panel_ = nullptr;
  QARVidFraDialog* vidPanel_ = nullptr;
  QARPathElementAgent* pickAgent_ = nullptr;
};

// The style manager of the test command: each item's default mask is the one given. It counts the
// managers destroyed.
class TestStyleManager : public QARPrtStyleManager {
 public:
  explicit TestStyleManager(std::vector<int> defaults);
  ~TestStyleManager() override;
  int GetDefaultStyle(int item) override { return defaults_[static_cast<size_t>(item - 1)]; }
  static int destroyed;

 private:
  std::vector<int> defaults_;
};

// A launcher that runs a definition command as the agent of its one state and ends with it: it
// completes when the command completed and is cancelled when the command was. It takes over the
// caller's reference on the command and gives it up when it ends. It counts the
// QARPrtCtxFtrInEditionNotification that reach it.
class TestLauncher : public QARStateCommand {
 public:
  explicit TestLauncher(TestDefinitionCommand* definition);
  ~TestLauncher() override;
  void BuildGraph() override;
  void CountInEdition(QARCommand*, QARNotification*, void*) { ++inEditionNotifications; }
  bool EndedByCancel(void*);

  int inEditionNotifications = 0;

 private:
  TestDefinitionCommand* definition_;
};

// ---------------------------------------------------------------------------------------------
// The fixture
// ---------------------------------------------------------------------------------------------
class DefinitionCommandTest : public QARSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a definition command on feature through the command selector (which owns it).
  TestDefinitionCommand* Start(QARSpecObject* feature, CommandOptions options = {});
  TestDefinitionCommand* Start(CommandOptions options = {}) { return Start(feature, std::move(options)); }
  // Starts it as the agent of a test launcher's state.
  TestDefinitionCommand* StartInLauncher(QARSpecObject* feature, CommandOptions options = {});
  static bool IsRunning(const QARCommand* command);

  QARIPrtPart_var Part() const { return QARIPrtPart_var(box.part); }
  std::string CurrentFeatureName() const;
  int UpdatesOf(QARSpecObject* object) const;
  // Blocking windows shown since the test started.
  std::vector<QARDlgModalRecord> Modals() const { return QARDlgModalRecords(); }

  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
  QARSpecObject* feature = nullptr;  // "Test.1", after Pad.1 in the main body
  TestLauncher* launcher = nullptr;  // of the last StartInLauncher, while it runs
};

}  // namespace spinetest

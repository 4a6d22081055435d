// The creation launcher base driven as the host drives a creation command: a test launcher that
// creates a test feature and runs its definition command in "ModifState", ended by OK, by Cancel or
// refused on an empty main body; its visualization mode, its undo and its DPX end; the first-feature
// test of the main body and the current feature moved aside in a stacked context.
#include <gtest/gtest.h>

#include <functional>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/journal.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// What a test creation launcher saw when the host ended it.
struct CreationEnd {
  std::vector<int> cancelTypes;
  // The type of the agent end notification that was its last notification, -1 without one.
  int lastAgentEnd = -2;
};

// Creates "Test.2" in body and journals its creation, then runs its definition command in
// "ModifState". When it needs material and the main body has none, it shows "PrtInp9" through its
// definition command and leads straight to the cancel state, as the hole and pocket commands do.
class TestCreationLauncher : public QARPrtCreateCom {
 public:
  TestCreationLauncher(QARSpecObject* body, CreationEnd& end, bool needsMaterial = false)
      : QARPrtCreateCom("TestCreationLauncher", 0, QARCommandModeExclusive, nullptr, nullptr),
        body_(body),
        end_(end),
        needsMaterial_(needsMaterial) {}
  ~TestCreationLauncher() override {
    if (definition_) definition_->Release();
  }

  void BuildGraph() override {
    QARDialogState* modif = GetInitialState("ModifState");
    if (needsMaterial_ && FirstInMainTool() == E_FAIL) {
      definition_ = new TestDefinitionCommand(nullptr, {.createFlag = 1});
      definition_->ManageError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
      AddTransition(modif, GetCancelState());
      return;
    }
    created_ = QARISpecObject_var(QARAddTestFeature(body_, kTestFeatureType, "Test.2"));
    JournalCreation();
    definition_ = new TestDefinitionCommand(QARSpecObject::From(created_.get()), {.createFlag = 1});
    modif->AddDialogAgent(definition_);
    AddTransition(modif, GetCancelState(), Condition(&TestCreationLauncher::DefinitionCancelled));
    AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
  }

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override {
    auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
    end_.cancelTypes.push_back(cancel ? cancel->GetType() : -1);
    auto* agentEnd = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
    end_.lastAgentEnd = agentEnd ? agentEnd->GetType() : -1;
    EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(created_.get()));
    return QARPrtCreateCom::Cancel(cmd, notification);
  }

  TestDefinitionCommand* Definition() const { return definition_; }

 private:
  bool DefinitionCancelled(void*) {
    auto* agentEnd = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
    return agentEnd && agentEnd->GetType() == QARAgentEndCancelled;
  }
  void JournalCreation() {
    QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    OrvekPart_var part(body_->GetPartObject());
    if (!item || !part) return;
    item->SetMethod("AddNewTestFeature", 0, 1);
    item->SetReceiver(OrvekPart::ClassName(), part);
    item->SetReturnedObject(1, created_.get());
    QARIExecLogEnv::InsertLogItem(item);
  }

  QARSpecObject* body_;
  CreationEnd& end_;
  bool needsMaterial_;
  QARISpecObject_var created_;
  TestDefinitionCommand* definition_ = nullptr;
};

// A creation launcher that only exposes the services of the base.
class BareCreationLauncher : public QARPrtCreateCom {
 public:
  BareCreationLauncher() : QARPrtCreateCom(QARCommandModeExclusive) {}
  using QARPrtCreateCom::SetContext;
};

class CreationLauncherTest : public DefinitionCommandTest {
 protected:
  TestCreationLauncher* StartCreation(QARSpecObject* inBody, bool needsMaterial = false) {
    auto* launcher = new TestCreationLauncher(inBody, end, needsMaterial);
    QARCommandSelector::Get().StartCommand(launcher);
    return launcher;
  }
  static int VisuMode() { return QARMuiVisuManage::GetIt()->GetVisuMode(); }
  static std::vector<int> VisuModes() { return QARMuiVisuManage::GetIt()->GetVisuModeHistory(); }

  CreationEnd end;
};

TEST_F(CreationLauncherTest, OKKeepsTheFeatureTellsTheProtocolItIsDoneAndGivesTheVisualizationBack) {
  QARMacroJournal::StartRecording();
  TestCreationLauncher* launcher = StartCreation(box.body);
  EXPECT_EQ(VisuMode(), 2);
  QARSpecObject* created = box.body->FindByName("Test.2");
  ASSERT_NE(created, nullptr);

  launcher->Definition()->PushOKButton();

  EXPECT_EQ(box.body->FindByName("Test.2"), created);
  EXPECT_EQ(end.cancelTypes, std::vector<int>{QARCancelCompleted});
  EXPECT_EQ(end.lastAgentEnd, QARAgentEndCompleted);
  ASSERT_EQ(QARGetDPXRecords().size(), 1u);
  EXPECT_EQ(QARGetDPXRecords()[0].kind, QARDPXRecord::Done);
  EXPECT_EQ(QARGetDPXRecords()[0].feature, created);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 1);
  EXPECT_EQ(VisuMode(), 1);
  QARMacroJournal::StopRecording();
}

TEST_F(CreationLauncherTest, CancelInTheDefinitionCommandTakesTheFeatureAndItsJournalAway) {
  QARMacroJournal::StartRecording();
  TestCreationLauncher* launcher = StartCreation(box.body);
  ASSERT_NE(box.body->FindByName("Test.2"), nullptr);
  ASSERT_EQ(QARMacroJournal::GetItemCount(), 1);

  launcher->Definition()->PushCancelButton();

  EXPECT_EQ(end.lastAgentEnd, QARAgentEndCancelled);
  EXPECT_EQ(end.cancelTypes, std::vector<int>{QARCancelCancelled});  // through the cancel state
  EXPECT_EQ(box.body->FindByName("Test.2"), nullptr);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_EQ(QARGetDPXRecords().size(), 1u);
  EXPECT_EQ(QARGetDPXRecords()[0].kind, QARDPXRecord::Cancel);
  EXPECT_EQ(VisuMode(), 1);
  QARMacroJournal::StopRecording();
}

TEST_F(CreationLauncherTest, AFeatureThatWouldBeTheFirstOfAnEmptyMainBodyIsRefusedWithPrtInp9) {
  QARSetSessionMessage("QARPrtErrorMsg", "PrtInp9", "There is no material to work on.");
  QARSpecObject* empty = QARCreatePart("Empty");
  QARFrmEditor::OpenEditor(empty);
  QARSpecObject* emptyBody = QARSpecObject::From(QARIPrtPart_var(empty)->GetMainTool().get());

  StartCreation(emptyBody, true);

  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].name, QARString("QARPrtErrorPanel"));
  EXPECT_EQ(Modals()[0].message, QARUnicodeString("There is no material to work on."));
  EXPECT_EQ(end.cancelTypes, std::vector<int>{QARCancelCancelled});
  EXPECT_EQ(emptyBody->GetChildren().size(), 0u);
  EXPECT_TRUE(QARGetDPXRecords().empty());  // no definition command ended
  EXPECT_EQ(VisuMode(), 1);
}

TEST_F(CreationLauncherTest, AnInterruptedCreationKeepsItsFeature) {
  StartCreation(box.body);

  Start(box.pad);  // another exclusive command interrupts the creation

  EXPECT_EQ(end.cancelTypes, std::vector<int>{QARCancelInterrupted});
  EXPECT_NE(box.body->FindByName("Test.2"), nullptr);
}

TEST_F(CreationLauncherTest, TheVisualizationIsGivenBackOnceWhetherOrNotCancelRan) {
  auto* cancelled = new BareCreationLauncher;
  cancelled->Cancel(cancelled, nullptr);
  EXPECT_EQ(VisuMode(), 1);
  cancelled->Release();
  EXPECT_EQ(VisuModes(), (std::vector<int>{2, 1}));

  auto* destroyed = new BareCreationLauncher;
  EXPECT_EQ(VisuMode(), 2);
  destroyed->Release();
  EXPECT_EQ(VisuModes(), (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(CreationLauncherTest, TheContextCodeAnswersTheFourContextTests) {
  auto launcher = QARHandle<BareCreationLauncher>::Adopt(new BareCreationLauncher);
  EXPECT_TRUE(launcher->IsInPartContext());
  const int codes[] = {0, 1, 4, 5, 2};
  for (int code : codes) {
    SCOPED_TRACE(code);
    launcher->SetContext(code);
    EXPECT_EQ(launcher->GetContextType(), code);
    EXPECT_EQ(launcher->IsInPartContext(), code == 0);
    EXPECT_EQ(launcher->IsInShapeContext(), code == 1);
    EXPECT_EQ(launcher->IsInVolumeContext(), code == 4);
    EXPECT_EQ(launcher->IsInFunctionalContext(), code == 5);
  }
}

struct FirstFeatureCase {
  const char* name;
  // Builds the part (an editor is opened on it) and answers the feature to make current.
  std::function<QARSpecObject*(QARSpecObject* mainBody)> current;
  HRESULT expected;
};

TEST_F(CreationLauncherTest, FirstInMainToolFailsOnlyWhileTheMainBodyThatWouldHoldTheFeatureHasNoResult) {
  const std::vector<FirstFeatureCase> cases = {
      {"the empty main body itself", [](QARSpecObject* body) { return body; }, E_FAIL},
      {"a set inside the empty main body",
       [](QARSpecObject* body) { return QARAddTestFeature(body, "GeometricalSet", "Set.1"); }, E_FAIL},
      {"a solid in the main body",
       [](QARSpecObject* body) { return QARAddTestFeature(body, kTestFeatureType, "Test.9"); }, S_OK},
      {"another empty body than the main body",
       [](QARSpecObject* body) { return QARAddTestFeature(body->GetFatherObject(), "Body", "Body.2"); }, S_OK},
  };
  for (const FirstFeatureCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSpecObject* part = QARCreatePart("Other");
    QARFrmEditor::OpenEditor(part);
    QARIPrtPart_var(part)->SetCurrentFeature(
        QARISpecObject_var(c.current(QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get()))));
    auto launcher = QARHandle<BareCreationLauncher>::Adopt(new BareCreationLauncher);

    EXPECT_EQ(launcher->FirstInMainTool(), c.expected);
    launcher = nullptr;
    TearDown();
  }
}

struct StackedCase {
  const char* name;
  const char* current;
  const char* whileStacked;
};

TEST_F(CreationLauncherTest, AStackedCreationWorksBeforeTheCurrentFeatureWhichIsCurrentAgainAfterwards) {
  const std::vector<StackedCase> cases = {
      {"a feature after others", "Test.1", "Pad.1"},
      {"the first child: the new feature comes first in its body", "Sketch.1", "PartBody"},
      {"the body itself stays", "PartBody", "PartBody"},
  };
  for (const StackedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Part()->SetCurrentFeature(QARISpecObject_var(box.part->FindByName(c.current)));
    auto launcher = QARHandle<BareCreationLauncher>::Adopt(new BareCreationLauncher);

    launcher->ManageCurrentFeatureInStackedContext(0);
    EXPECT_EQ(CurrentFeatureName(), c.whileStacked);
    launcher->ManageCurrentFeatureInStackedContext(1);
    EXPECT_EQ(CurrentFeatureName(), c.current);
    launcher = nullptr;
    TearDown();
  }
}

TEST_F(CreationLauncherTest, ASecondRestoreDoesNotBringBackAFeatureRestoredAlready) {
  Part()->SetCurrentFeature(QARISpecObject_var(feature));
  auto launcher = QARHandle<BareCreationLauncher>::Adopt(new BareCreationLauncher);
  launcher->ManageCurrentFeatureInStackedContext(0);
  launcher->ManageCurrentFeatureInStackedContext(1);

  Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  launcher->ManageCurrentFeatureInStackedContext(1);

  EXPECT_EQ(CurrentFeatureName(), "Pad.1");
}

}  // namespace
}  // namespace spinetest

// The edit launcher base driven as the host drives an edit command: it runs the definition command
// of an existing test feature in "ModifState", ends with it, and undoes the edition when it was
// cancelled; it starts from empty selection sets.
#include <gtest/gtest.h>

#include "framework/commands/QARPrtEditCom.h"
#include "qar/selection.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// An edit command on a test feature that records the cancel types it received.
class TestEditCommand : public QARPrtEditCom {
 public:
  TestEditCommand(QARSpecObject* feature, TestDefinitionCommand* definition, std::vector<int>& cancels)
      : QARPrtEditCom(QARISpecObject_var(feature), definition), cancels_(cancels) {}
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override {
    auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
    cancels_.push_back(cancel ? cancel->GetType() : -1);
    return QARPrtEditCom::Cancel(cmd, notification);
  }

 private:
  std::vector<int>& cancels_;
};

class EditLauncherTest : public DefinitionCommandTest {
 protected:
  TestDefinitionCommand* StartEdition() {
    auto* definition = new TestDefinitionCommand(feature);
    edit = new TestEditCommand(feature, definition, cancels);
    QARCommandSelector::Get().StartCommand(edit);
    return definition;
  }
  double Length() const { return feature->GetDouble("Length"); }

  TestEditCommand* edit = nullptr;
  std::vector<int> cancels;
};

TEST_F(EditLauncherTest, TheDefinitionCommandRunsInModifState) {
  StartEdition();
  EXPECT_STREQ(edit->GetCurrentStateName(), "ModifState");
  EXPECT_TRUE(IsRunning(edit));
}

struct EndCase {
  const char* name;
  bool byOK;
  int cancelType;
  double lengthAfter;
};

TEST_F(EditLauncherTest, AnEditionEndedByOKIsKeptAndOneEndedByCancelIsUndoneThroughTheCancelState) {
  const std::vector<EndCase> cases = {
      {"OK", true, QARCancelCompleted, 42.0},
      {"Cancel", false, QARCancelCancelled, 7.0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    cancels.clear();
    feature->SetAttribute("Length", 7.0);
    TestDefinitionCommand* definition = StartEdition();
    definition->TypeLength(42.0);
    ASSERT_EQ(Length(), 42.0);

    if (c.byOK)
      definition->PushOKButton();
    else
      definition->PushCancelButton();

    EXPECT_FALSE(IsRunning(edit));
    EXPECT_EQ(cancels, std::vector<int>{c.cancelType});
    EXPECT_EQ(Length(), c.lengthAfter);
    TearDown();
  }
}

TEST_F(EditLauncherTest, AnInterruptedEditionIsNotUndone) {
  feature->SetAttribute("Length", 7.0);
  StartEdition()->TypeLength(42.0);

  Start(box.pad);

  EXPECT_EQ(cancels, std::vector<int>{QARCancelInterrupted});
  EXPECT_EQ(Length(), 42.0);
}

TEST_F(EditLauncherTest, TheEditionStartsFromEmptySelectionSets) {
  QARPathElement* picked = QARPickPathOfFeature(box.pad);
  editor->GetCSO()->AddElement(picked);
  editor->GetHSO()->AddElement(picked);
  editor->GetPSO()->AddElement(picked);
  picked->Release();

  auto edition = QARHandle<QARPrtEditCom>::Adopt(new QARPrtEditCom(QARISpecObject_var(feature), nullptr));

  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
  EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
  EXPECT_EQ(editor->GetPSO()->GetSize(), 0);
}

}  // namespace
}  // namespace spinetest

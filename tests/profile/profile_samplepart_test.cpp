// The profile of the sample pad edited as the user does it: its only sketch removed, then the
// profile command cancelled or escaped. The model comes back exactly, its update states included.
#include <gtest/gtest.h>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

class ProfileOnSamplePartTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    user = QARScriptedUser(sample.part);
  }

  // The profile command on the pad's profile, as its run-command extension starts it.
  QARCommand* StartOnPadProfile() const {
    QARSpecObject* profile = QARSpecObject::From(QARIPrism_var(sample.pad)->GetProfile().get());
    if (!profile) return nullptr;
    QARBaseUnknown_var edited(profile);
    QARCommand* command = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    return command ? QARCommandSelector::Get().StartCommand(command) : nullptr;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_F(ProfileOnSamplePartTest, RemovingTheOnlySketchThenCancellingOrEscapingGivesTheModelBack) {
  const std::string before = QARModelFingerprint(sample.part);
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    QARCommand* command = StartOnPadProfile();
    ASSERT_NE(command, nullptr);

    user.Select("CtrList", "0");
    user.Click("PshRem");
    ASSERT_EQ(QARIPrtProfile_var(QARIPrism_var(sample.pad)->GetProfile())->GetElementCount(), 0);

    if (escape)
      QARCommandSelector::Get().CancelInnermostCommand();
    else
      user.Cancel();

    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_EQ(QARModelFingerprint(sample.part), before);
  }
}

}  // namespace

// OK of a shell whose update leaves faces out: the user keeps them ignored, or they are taken out
// again and the shell is updated without them.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/features/part.h"

namespace {

class ShellOKTest : public ShellScenarioTest {};

TEST_F(ShellOKTest, FacesTheUpdateIgnoredAreKeptOnYesAndTakenOutOnNo) {
  struct Case {
    const char* name;
    bool yes;
    int ignored;
  };
  for (const Case& c : {Case{"yes", true, 1}, Case{"no", false, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartShell(), nullptr);
    user->PickCell("face", "Top");
    const QARIShell_var shell = Shell();
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(QARISpecObject_var(shell), shell->GetFacesToRemove()[1], 1);
    QARScriptedUser::Answer(c.yes);
    user->OK();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"Ignore"});
    EXPECT_EQ(shell->GetIgnoredFaces(1).Size(), c.ignored);
    EXPECT_TRUE(QARSpecObject::From(QARISpecObject_var(shell).get())->IsSelfUpToDate())
        << "the shell is updated as it is left";
    EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "OK ends the command";
  }
}

}  // namespace

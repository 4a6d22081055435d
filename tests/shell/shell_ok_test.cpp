// OK of a shell whose update leaves faces out: the user keeps them ignored, or they are taken out
// again and the shell is updated without them.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/features/part.h"

namespace {

class ShellOKTest : public ShellScenarioTest {};

TEST_F(ShellOKTest, FacesTheUpdateIgnoredAreKeptOnYesAndTakenOutOnNo) {
  for (const IgnoredAtOK& c : kIgnoredAtOK) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NE(StartShell(), nullptr);
    user->PickCell("face", "Top");
    const QARIShell_var shell = Shell();
    OKWithAFaceTheUpdateIgnores(shell->GetFacesToRemove()[1], c.yes);
    EXPECT_EQ(shell->GetIgnoredFaces(1).Size(), c.ignored);
  }
}

}  // namespace

// The shell in the volume context ("Volume" given to its factory): the panel of the volume shell,
// and the first face picked, which must come from a volume.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "qar/engine.h"
#include "qar/objectmodeler.h"
#include "shell/QARPrtCreateShellPanel.h"

namespace {

class ShellVolumeTest : public ShellScenarioTest {
 protected:
  QARPrtModifyShellCom* StartVolumeShell() {
    QARString volume("Volume");
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtModifyShellCom", &volume));
    return dynamic_cast<QARPrtModifyShellCom*>(QARCommandSelector::Get().StartCommand(made));
  }
};

TEST_F(ShellVolumeTest, TheVolumeArgumentSelectsTheVolumeContextAndItsPanel) {
  QARPrtModifyShellCom* command = StartVolumeShell();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsInVolumeContext());
  EXPECT_EQ(command->GetPanel()->GetName(), std::string("ShellPanelVolume"));
  EXPECT_NE(command->GetPanel()->FindDialog("SupObjectFrame"), nullptr);
  EXPECT_EQ(Journal().front(), "shell1 = part1.AddNewVolumeShell(Nothing, 1, 0, Nothing)");
  user->Cancel();
}

TEST_F(ShellVolumeTest, AFirstFaceThatDoesNotComeFromAVolumeIsRefused) {
  ASSERT_NE(StartVolumeShell(), nullptr);
  const size_t journaled = Journal().size();
  user->PickCell("face", "Top");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtShellInp6"});
  EXPECT_EQ(Shell()->GetFacesToRemoveCount(), 0);
  EXPECT_EQ(Journal().size(), journaled) << "nothing is added after a refusal";
  user->Cancel();
}

}  // namespace

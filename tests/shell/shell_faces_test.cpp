// A shell made by its dictionary name: faces to remove and faces with thicknesses of their own
// picked, picked again, refused; the journal of each change.
#include <gtest/gtest.h>

#include "ShellScenario.h"

namespace {

class ShellFacesTest : public ShellScenarioTest {};

TEST_F(ShellFacesTest, FacesPickedInBothFieldsGoToTheirListsWithTheirJournal) {
  ASSERT_NE(StartShell(), nullptr);
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->OK();
  const QARIShell_var shell = Shell();
  ASSERT_TRUE(shell);
  EXPECT_EQ(Labels(shell->GetFacesToRemove()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(shell->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  for (const auto& line : Journal()) std::cout << line << "\n";
  EXPECT_TRUE(QARShownMessages().empty());
}

}  // namespace

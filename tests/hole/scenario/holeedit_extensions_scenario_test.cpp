// The hole's extensions as the host reaches them: the edit of a hole runs its definition on it and
// highlights the hole's support with the preview, a creation highlights none; an edit launcher
// given something that is not a hole ends at once; the run command starts a functional creation
// unless the hole item asked for it; the tooltip of a hole is the hole itself.
#include <gtest/gtest.h>

#include <string>

#include "../HoleScenario.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "hole/QARPrtEditHoleCom.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/selection.h"
#include "qar/tooltips.h"
#include "qar/zvn.h"
#include "qar/zvnruncommand.h"

namespace {

using HoleEditExtensionTest = HoleScenarioTest;

int Highlighted() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor && editor->GetHSO() ? editor->GetHSO()->GetSize() : -1;
}

TEST_F(HoleEditExtensionTest, AnEditedHoleShowsItsSupportHighlightedAndACreatedOneDoesNot) {
  ASSERT_NE(CreateOnTop(), nullptr);
  EXPECT_EQ(Highlighted(), 0) << "no support is highlighted while the hole is created";
  user.OK();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  ASSERT_NE(QARPrtModifyCmd::GetCurrent(), nullptr);
  EXPECT_GT(Highlighted(), 0) << "the support of the edited hole";
  user.Cancel();
  EXPECT_EQ(Highlighted(), 0) << "the highlight goes with the preview";
}

TEST_F(HoleEditExtensionTest, AnEditLauncherGivenAFeatureThatIsNoHoleEndsAtOnceAndChangesNothing) {
  auto* command = new QARPrtEditHoleCom(QARISpecObject_var(sample.pad));
  command->AddRef();
  QARCommandSelector::Get().StartCommand(command);
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  command->Release();
  EXPECT_NE(sample.part->FindByName("Pad.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{});
}

TEST_F(HoleEditExtensionTest, TheRunCommandCreatesFunctionallyUnlessTheHoleItemAskedForIt) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  QARIZVNRunCommand_var run(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(run);
  const struct {
    const char* item;
    int context;
  } cases[] = {{"SomeOtherCtxMenu", 5}, {"", 5}, {"VelmorHoleCtxMenu", 0}};
  for (const auto& c : cases) {
    QARZVNUIStateCmdInfo info;
    info.SetSelectorContextualItem(c.item);
    auto* command =
        dynamic_cast<QARPrtCreateHoleCom*>(run->CreateCommand(&info, nullptr, nullptr, QARCommandModeShared));
    ASSERT_NE(command, nullptr) << c.item;
    EXPECT_EQ(command->GetContextCode(), c.context) << c.item;
    command->Release();
  }
}

TEST_F(HoleEditExtensionTest, TheTooltipOfAHoleIsTheHoleItself) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  QARI3DMTooltipItemProvider_var provider(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(provider);
  QARListValQARBaseUnknown_var items;
  EXPECT_EQ(provider->GetItems(items), S_OK);
  ASSERT_EQ(items.Size(), 1);
  EXPECT_TRUE(QARI3DMTooltipItem_var(items[1].get()));
}

}  // namespace

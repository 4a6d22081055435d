// The classic circular pattern panel's warning icon: the picture of a warning, hidden until an
// instance cannot move, with the panel's message as its tooltip.
#include <gtest/gtest.h>

#include "CircPatternPanelScene.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"

namespace {

using CircPatternHelpsTest = CircPatternPanelScene;

TEST_P(CircPatternHelpsTest, TheWarningIconWaitsHiddenWithThePanelsMessageAsItsTooltip) {
  QARSetSessionMessage("QARPrtCreateCircularPatternPanel", "WarningMsg", "Some instances do not move with the pattern");
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_NE(command, nullptr);
  ASSERT_NE(command->GiveMyPanel(), nullptr);
  auto* warning = dynamic_cast<QARDlgLabel*>(command->GiveMyPanel()->FindDialog("LabWarning"));
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(QARDlgGetShortHelp(warning).str(), "Some instances do not move with the pattern");
  EXPECT_EQ(warning->GetIconName(), "I_Warning");
  EXPECT_EQ(warning->GetVisibility(), 4);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Classic, CircPatternHelpsTest, testing::Values(false), PanelGenerationName);

}  // namespace

// The classic circular pattern panel's warning icon: the picture of a warning, hidden until an
// instance cannot move, with the panel's message as its tooltip; and the helps of its fields'
// editor lists.
#include <gtest/gtest.h>

#include "CircPatternPanelScene.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"
#include "qar/zvnselector.h"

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

// The objects field's editor list has the pattern panels' helps, the axis field's those of the
// axial page.
TEST_P(CircPatternHelpsTest, TheObjectsAndTheAxisEditorListsCarryTheirHelps) {
  QARPrtModifyCircularPatternCommand* command = Edit();
  ASSERT_NE(command, nullptr);
  ASSERT_NE(command->GiveMyPanel(), nullptr);
  const struct {
    const char* field;
    const char* help;
    const char* longHelp;
  } fields[] = {
      {"FraItem", "Objects to pattern", "Select the objects the pattern copies"},
      {"FraRefDir", "Axis of the pattern", "Select a line, an edge or a planar face: the instances turn about it."}};
  for (const auto& field : fields) {
    auto* selector = dynamic_cast<QARZVNUISelector*>(command->GiveMyPanel()->FindDialog(field.field));
    ASSERT_NE(selector, nullptr) << field.field;
    ASSERT_NE(selector->GetEditor(), nullptr) << field.field;
    EXPECT_EQ(QARDlgGetHelp(selector->GetEditor()).str(), field.help) << field.field;
    EXPECT_EQ(QARDlgGetLongHelp(selector->GetEditor()).str(), field.longHelp) << field.field;
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Classic, CircPatternHelpsTest, testing::Values(false), GenerationNameOfWidgetFlag);

}  // namespace

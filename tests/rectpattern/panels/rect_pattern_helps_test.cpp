// The classic rectangular pattern panel's warning icon: the picture of a warning, hidden until an
// instance cannot move, with the panel's message as its tooltip; and the helps of its fields'
// editor lists.
#include <gtest/gtest.h>

#include "RectPatternPanelScene.h"
#include "qar/catalogs.h"
#include "qar/dialoghelp.h"
#include "qar/zvnselector.h"

namespace {

class RectPatternHelpsTest : public RectPatternPanelBase {
 protected:
  bool Widget() const override { return false; }
};

TEST_F(RectPatternHelpsTest, TheWarningIconWaitsHiddenWithThePanelsMessageAsItsTooltip) {
  QARSetSessionMessage("QARPrtCreateRectangularPatternPanel", "WarningMsg",
                       "Some instances do not move with the pattern");
  Edit();
  ASSERT_NE(Classic(), nullptr);
  auto* warning = dynamic_cast<QARDlgLabel*>(Classic()->FindDialog("LabWarning"));
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(QARDlgGetShortHelp(warning).str(), "Some instances do not move with the pattern");
  EXPECT_EQ(warning->GetIconName(), "I_Warning");
  EXPECT_EQ(warning->GetVisibility(), 4);
  user->Cancel();
}

// The objects field's editor list has the pattern panels' helps, the first direction's those of
// its page, the second direction's none.
TEST_F(RectPatternHelpsTest, TheObjectsAndTheFirstDirectionEditorListsCarryTheirHelps) {
  const std::string page = "FrmRoot.FrmMain.CartesianPattern.Direction1.SecondFrameDirection1.FraRefDir1.";
  QARSetSessionMessage("QARPrtCreateRectangularPatternPanel", (page + "Help").c_str(), "First direction");
  QARSetSessionMessage("QARPrtCreateRectangularPatternPanel", (page + "LongHelp").c_str(),
                       "Select the line the first instances lie along");
  Edit();
  ASSERT_NE(Classic(), nullptr);
  const struct {
    const char* field;
    const char* help;
    const char* longHelp;
  } fields[] = {{"FraItem", "Objects to pattern", "Select the objects the pattern copies"},
                {"FraRefDir1", "First direction", "Select the line the first instances lie along"},
                {"FraRefDir2", "", ""}};
  for (const auto& field : fields) {
    auto* selector = dynamic_cast<QARZVNUISelector*>(Classic()->FindDialog(field.field));
    ASSERT_NE(selector, nullptr) << field.field;
    ASSERT_NE(selector->GetEditor(), nullptr) << field.field;
    EXPECT_EQ(QARDlgGetHelp(selector->GetEditor()).str(), field.help) << field.field;
    EXPECT_EQ(QARDlgGetLongHelp(selector->GetEditor()).str(), field.longHelp) << field.field;
  }
  user->Cancel();
}

}  // namespace

// The classic rectangular pattern panel's warning icon: the picture of a warning, hidden until an
// instance cannot move, with the panel's message as its tooltip.
#include <gtest/gtest.h>

#include "RectPatternPanelScene.h"
#include "qar/catalogs.h"
#include "qar/dialoghelp.h"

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

}  // namespace

// The classic pattern panel base on its own, where its command is not a pattern definition
// command or has given it no pattern yet: the object field keeps its standard text, and the list
// panel's closing asks nothing of a command that is not a pattern definition command.
#include <gtest/gtest.h>

#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARSessionTest.h"

namespace {

class PatternPanelBaseTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    panel = new QARPrtCreatePatternPanel("Pattern", 0, 1);
  }
  void TearDown() override {
    panel->RequestDelayedDestruction();
    panel = nullptr;
    QARSessionTest::TearDown();
  }
  QARPrtCreatePatternPanel* panel = nullptr;
};

TEST_F(PatternPanelBaseTest, WithoutAPatternTheEmptyFieldKeepsItsStandardText) {
  panel->UpdateItemLabel();
  EXPECT_TRUE(panel->GetItemMultiSelector()->GetNoSelectionText().IsNull());
  panel->SetPattern(nullptr);
  EXPECT_TRUE(panel->GetItemMultiSelector()->GetNoSelectionText().IsNull());
}

TEST_F(PatternPanelBaseTest, TheListPanelsClosingAsksNothingOfACommandThatIsNoPatternCommand) {
  QARStateCommand other("OtherCommand");
  panel->SetFatherCommand(&other);
  panel->BagIsOpened(nullptr, nullptr, nullptr);
  ASSERT_EQ(panel->IsBagOpened(), 1);
  panel->CloseItemSubPanel(nullptr, nullptr, nullptr);
  EXPECT_EQ(panel->IsBagOpened(), 1) << "only a pattern definition command is told, and the flag stays";
  panel->SetFatherCommand(nullptr);
}

TEST_F(PatternPanelBaseTest, TheResourceChainIsThePatternPanelsThenTheToolkits) {
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtCreatePatternPanel"));
  EXPECT_EQ(panel->GetResourceFilename(1), panel->QARDialog::GetResourceFilename(0));
}

}  // namespace

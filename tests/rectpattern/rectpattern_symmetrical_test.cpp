// The symmetrical distribution of the classic rectangular panel: with the host's switch, the row
// editor of each direction offers "Symmetrical Distribution" in its contextual menu, which centres
// the item among an odd count of instances and refuses an even one with its message; without the
// switch there is no menu; a staggered pattern's rows are its own, and their menus are closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class RectPatternSymmetricalTest : public RectPatternTest {
 protected:
  void SetUp() override {
    RectPatternTest::SetUp();
    prt_pattern_symmetrical_distribution = 1;
    prt_pattern_stagger = 1;
    // Five instances along the first direction, two along the second.
    Rect()->GetCountParameter(1)->Valuate(5);
  }
  void TearDown() override {
    prt_pattern_symmetrical_distribution = 0;
    prt_pattern_stagger = 0;
    RectPatternTest::TearDown();
  }
  // The symmetrical-distribution menu of a direction's row editor in the open classic panel.
  static QARDlgContextualMenu* Menu(QARPrtModifyRectangularPatternCommand* command, int d) {
    QARDialog* panel = command ? command->GiveMyPanel() : nullptr;
    QARDialog* editor = panel ? panel->FindDialog(d == 1 ? "RowInFirstDirection" : "RowInSecondDirection") : nullptr;
    return QARDlgContextualMenu::Of(editor, "SymmDistMenu");
  }
};

struct SymmetryCase {
  const char* name;
  int direction;
  int row;  // after the choice
  std::vector<std::string> keys;
};

TEST_F(RectPatternSymmetricalTest, EachRowEditorsMenuCentresTheItemAmongAnOddCountAndRefusesAnEvenOne) {
  for (const SymmetryCase& c :
       {SymmetryCase{"five instances", 1, 3, {}}, SymmetryCase{"two instances", 2, 1, {"PrtPattInp28"}}}) {
    SCOPED_TRACE(c.name);
    const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
    const size_t shown = ShownKeys().size();
    QARPrtModifyRectangularPatternCommand* command = Edit();
    QARDlgContextualMenu* menu = Menu(command, c.direction);
    ASSERT_TRUE(menu);
    auto* item = dynamic_cast<QARDlgPushItem*>(menu->FindDialog("SymmDirPushItm"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetTitle().str(), "Symmetrical Distribution");
    ASSERT_TRUE(menu->Choose("SymmDirPushItm"));
    EXPECT_EQ(Rect()->GetRow(c.direction), c.row);
    const std::vector<std::string> keys = ShownKeys();
    EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<long>(shown), keys.end()), c.keys);
    user->Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
  }
}

TEST_F(RectPatternSymmetricalTest, WithoutTheSwitchTheRowEditorsOfferNoMenu) {
  prt_pattern_symmetrical_distribution = 0;
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  EXPECT_FALSE(Menu(command, 1));
  EXPECT_FALSE(Menu(command, 2));
  user->Cancel();
}

TEST_F(RectPatternSymmetricalTest, AStaggeredPatternClosesTheMenusAndOpensThemAgainWhenTheStaggerGoes) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(Menu(command, 1));
  user->Check("StaggeredPattern/StaggeredPattern", true);
  EXPECT_FALSE(Menu(command, 1)->Choose("SymmDirPushItm"));
  EXPECT_EQ(Rect()->GetRow(1), 1);
  user->Check("StaggeredPattern/StaggeredPattern", false);
  EXPECT_TRUE(Menu(command, 1)->Choose("SymmDirPushItm"));
  EXPECT_EQ(Rect()->GetRow(1), 3);
  user->Cancel();
}

// The menu is made once, however often the panel is given the pattern.
TEST_F(RectPatternSymmetricalTest, TheMenuIsMadeOnceEachEditorHasOne) {
  QARPrtModifyRectangularPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  auto* panel = dynamic_cast<QARPrtCreatePatternPanel*>(command->GiveMyPanel());
  ASSERT_TRUE(panel);
  panel->SetPattern(pattern);
  QARDialog* editor = command->GiveMyPanel()->FindDialog("RowInFirstDirection");
  int menus = 0;
  for (QARDialog* child : editor->GetDialogChildren())
    if (dynamic_cast<QARDlgContextualMenu*>(child)) ++menus;
  EXPECT_EQ(menus, 1);
  user->Cancel();
}

}  // namespace

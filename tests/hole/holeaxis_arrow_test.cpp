// The arrow of the hole's direction: a click reverses the hole and the arrow turns with it; its
// contextual menu leaves the normal direction for a selected one and comes back to it.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "hole/QARPrtHoleAxisAgent.h"
#include "qar/dlgmenus.h"

namespace {

using HoleAxisTest = HoleScenarioTest;
using MenuItems = std::vector<std::pair<std::string, int>>;

// Each item of the arrow's last menu with its check state, or -1 when it cannot be chosen.
MenuItems ItemsOf(const QARAuiBasicHandle* handle) {
  MenuItems items;
  const QARDlgContextualMenu* menu = handle->GetLastContextualMenu();
  if (!menu) return items;
  for (const QARDialog* item : menu->GetDialogChildren()) {
    int state = 0;
    if (auto* check = dynamic_cast<const QARDlgCheckItem*>(item)) state = check->GetState();
    if (item->GetSensitivity() == QARDlgDisable) state = -1;
    items.emplace_back(item->GetName(), state);
  }
  return items;
}

QARMathVector DirectionOf(QARINewHole* hole) {
  QARMathPoint origin;
  QARMathVector direction;
  hole->GetOrigin(origin, direction);
  return direction;
}

std::string State(QARPrtModifyHoleCom* command) { return command->GetCurrentState()->GetName(); }

TEST_F(HoleAxisTest, AClickReversesTheHoleAndTheArrowTurnsWithIt) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleAxisAgent* arrow = Definition()->GetAxisArrow();
  const QARMathVector before = DirectionOf(Hole());
  EXPECT_NEAR(arrow->GetDirection().GetZ(), before.GetZ(), 1e-12);
  const size_t created = Journal().size();
  ASSERT_TRUE(arrow->Click());
  EXPECT_NEAR(DirectionOf(Hole()).GetZ(), -before.GetZ(), 1e-12);
  EXPECT_NEAR(arrow->GetDirection().GetZ(), -before.GetZ(), 1e-12) << "turned by the hole's event";
  EXPECT_EQ(State(Definition()), "ModifState");
  // The reverse item does the same, once more.
  ASSERT_TRUE(arrow->RightClick("CtxReverse"));
  EXPECT_NEAR(DirectionOf(Hole()).GetZ(), before.GetZ(), 1e-12);
  EXPECT_NEAR(arrow->GetDirection().GetZ(), before.GetZ(), 1e-12);
  const Lines journal = Journal();
  EXPECT_EQ(Lines(journal.begin() + static_cast<long>(created), journal.end()),
            (Lines{"hole1.Reverse", "hole1.Reverse"}));
}

TEST_F(HoleAxisTest, TheMenuLeavesTheNormalDirectionForASelectedOneAndComesBack) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleAxisAgent* arrow = Definition()->GetAxisArrow();
  ASSERT_TRUE(arrow->RightClick());
  EXPECT_EQ(ItemsOf(arrow),
            (MenuItems{{"CtxNormal", QARDlgCheck}, {"CtxSelect", -1}, {"CtxSptr2", 0}, {"CtxReverse", 0}}));
  ASSERT_TRUE(arrow->RightClick("CtxNormal"));
  EXPECT_EQ(State(Definition()), "DirState");

  user.PickCell("face", "Front", "Pad.1");
  ASSERT_TRUE(Hole()->GetDirectionElement());
  EXPECT_EQ(State(Definition()), "ModifState");
  ASSERT_TRUE(arrow->RightClick());
  EXPECT_EQ(ItemsOf(arrow),
            (MenuItems{{"CtxNormal", QARDlgUncheck}, {"CtxSelect", 0}, {"CtxSptr2", 0}, {"CtxReverse", 0}}));
  ASSERT_TRUE(arrow->RightClick("CtxSelect"));
  EXPECT_EQ(State(Definition()), "DirState");
  ASSERT_TRUE(arrow->RightClick("CtxNormal"));
  EXPECT_FALSE(Hole()->GetDirectionElement());
  EXPECT_EQ(State(Definition()), "ModifState");
}

}  // namespace

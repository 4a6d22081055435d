// The stiffener's arrows through the host, with either panel. The depth arrow stands on the profile
// and points to the side the stiffener grows (across the profile from the side, along the profile
// plane's normal from the top); a click or its contextual item reverses the depth once, journals it
// once and turns the arrow; it follows a change of mode, and hides without a profile.
// The thickness arrow shows from the side only: a click reverses the side, its menu sets the
// neutral fibre, which shows two opposite arrows and disables the menu's reversal.
#include <gtest/gtest.h>

#include "qar/dlgmenus.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerDepthAgent.h"
#include "stiffener/QARPrtStiffenerThicknessAgent.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

class StiffenerHandlesTest : public StiffenerTest {
 protected:
  static QARPrtStiffenerDepthAgent* Arrow() { return Definition() ? Definition()->GetDepthAgent() : nullptr; }
  static size_t JournalSize() { return Journal().size(); }
  static Strings JournalSince(size_t mark) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
};

TEST_F(StiffenerHandlesTest, EachClickOrItemReversesTheDepthOnceAndTurnsTheArrow) {
  struct Case {
    const char* profile;
    int fromTop;
  };
  for (bool widget : {false, true})
    for (const Case& c : {Case{"Sketch.3", 0}, Case{"Sketch.2", 1}}) {
      SCOPED_TRACE(std::string(widget ? "widget panel, " : "classic panel, ") + c.profile);
      QARSetVidDisplayRequired(widget);
      QARPreselect(box.part->FindByName(c.profile));
      user.Start("QARPrtStiffenerCmd");
      QARIStiffener_var stiffener(Stiffener());
      QARPrtStiffenerDepthAgent* arrow = Arrow();
      ASSERT_TRUE(stiffener && arrow);
      ASSERT_EQ(stiffener->IsFromTop(), c.fromTop);
      EXPECT_EQ(arrow->GetVisibility(), 1);
      const int orientation = stiffener->GetDepthOrientation();
      ASSERT_NE(orientation, 0) << "the depth is oriented by the time the arrow shows";
      const QARMathDirection first = arrow->GetDirection();
      if (c.fromTop)
        EXPECT_EQ(first, QARMathDirection(QARMathVector(0, 0, orientation))) << "along the plane's normal";
      else
        EXPECT_NEAR(first.GetZ(), 0.0, 1e-9) << "across the profile, in its plane";

      const size_t mark = JournalSize();
      ASSERT_TRUE(arrow->Click());
      EXPECT_EQ(stiffener->GetDepthOrientation(), -orientation);
      EXPECT_EQ(arrow->GetDirection(), QARMathDirection(-first));
      ASSERT_TRUE(arrow->RightClick("CtxMenuRev"));
      EXPECT_EQ(stiffener->GetDepthOrientation(), orientation) << "twice brings the depth back";
      EXPECT_EQ(arrow->GetDirection(), first);
      EXPECT_EQ(JournalSince(mark).size(), 2u) << "one entry per reversal";
      for (const std::string& line : JournalSince(mark)) EXPECT_NE(line.find(".ReverseDepth"), std::string::npos);
      QARDlgContextualMenu* menu = arrow->GetLastContextualMenu();
      ASSERT_TRUE(menu);
      auto* item = dynamic_cast<QARDialog*>(menu->FindDialog("CtxMenuRev"));
      ASSERT_TRUE(item);
      EXPECT_EQ(item->GetTitle(), QARUnicodeString("Reverse Direction"));

      user.Cancel();
      EXPECT_FALSE(Stiffener());
    }
}

TEST_F(StiffenerHandlesTest, TheArrowFollowsTheModeAndHidesWithoutAProfile) {
  QARSetVidDisplayRequired(false);
  user.Start("QARPrtStiffenerCmd");
  QARPrtStiffenerDepthAgent* arrow = Arrow();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->GetVisibility(), 0) << "a stiffener without profile shows no arrow";
  user.Pick("Sketch.3");
  EXPECT_EQ(arrow->GetVisibility(), 1) << "the profile's change places the arrow";
  QARIStiffener_var stiffener(Stiffener());
  ASSERT_TRUE(stiffener);
  user.Check("ComboTop", true);
  ASSERT_EQ(stiffener->IsFromTop(), 1);
  EXPECT_EQ(arrow->GetDirection(), QARMathDirection(QARMathVector(0, 0, stiffener->GetDepthOrientation())));
  user.Cancel();
}

TEST_F(StiffenerHandlesTest, TheThicknessArrowReversesTheSideAndItsMenuSetsTheNeutralFibre) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    QARPreselect(open);
    user.Start("QARPrtStiffenerCmd");
    QARIStiffener_var stiffener(Stiffener());
    QARPrtStiffenerThicknessAgent* arrows = Definition()->GetThicknessAgent();
    ASSERT_TRUE(stiffener && arrows);
    EXPECT_TRUE(arrows->IsAKindOf("QARAuiMultiInvertor"));
    EXPECT_EQ(arrows->IsInitialized(), 1);
    EXPECT_EQ(Definition()->GetDepthAgent()->IsInitialized(), 1);
    ASSERT_EQ(arrows->GetVisibility(), 1);
    ASSERT_EQ(arrows->GetNbPoints(), 1);
    const QARMathDirection first = arrows->GetSubDirection(1);
    EXPECT_NEAR(first.GetZ(), 0.0, 1e-9) << "across the profile, in its plane";

    const size_t mark = JournalSize();
    ASSERT_TRUE(arrows->ClickSub(1));
    EXPECT_EQ(stiffener->IsThicknessReversed(), 1);
    EXPECT_EQ(arrows->GetSubDirection(1), QARMathDirection(-first)) << "reversed once, not twice";
    ASSERT_TRUE(arrows->RightClick("CtxMenuSym"));
    EXPECT_EQ(stiffener->IsNeutralFiber(), 1);
    ASSERT_EQ(arrows->GetNbPoints(), 2);
    EXPECT_EQ(arrows->GetSubDirection(2), QARMathDirection(-arrows->GetSubDirection(1)));
    const Strings lines = JournalSince(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(".ReverseThickness"), std::string::npos);
    EXPECT_NE(lines[1].find(".put_IsSymmetric True"), std::string::npos);

    // With the neutral fibre the menu's reversal is disabled and the check item checked.
    EXPECT_FALSE(arrows->RightClick("CtxMenuRev"));
    QARDlgContextualMenu* menu = arrows->GetLastContextualMenu();
    ASSERT_TRUE(menu);
    auto* symmetry = dynamic_cast<QARDlgCheckItem*>(menu->FindDialog("CtxMenuSym"));
    auto* reverse = dynamic_cast<QARDialog*>(menu->FindDialog("CtxMenuRev"));
    ASSERT_TRUE(symmetry && reverse);
    EXPECT_EQ(symmetry->GetState(), QARDlgCheck);
    EXPECT_EQ(reverse->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(stiffener->IsThicknessReversed(), 1);
    user.Cancel();
  }
}

TEST_F(StiffenerHandlesTest, AStiffenerFromTheTopShowsOnlyTheDepthArrow) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    QARPreselect(sketch);
    user.Start("QARPrtStiffenerCmd");
    ASSERT_TRUE(Stiffener());
    ASSERT_EQ(QARIStiffener_var(Stiffener())->IsFromTop(), 1);
    EXPECT_EQ(Definition()->GetThicknessAgent()->GetVisibility(), 0);
    EXPECT_EQ(Arrow()->GetVisibility(), 1);
    user.Cancel();
  }
  // Switched from the side to the top and back, in the classic panel.
  QARSetVidDisplayRequired(false);
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  QARPrtStiffenerThicknessAgent* arrows = Definition()->GetThicknessAgent();
  user.Check("ComboTop", true);
  EXPECT_EQ(arrows->GetVisibility(), 0);
  user.Check("ComboSide", true);
  EXPECT_EQ(arrows->GetVisibility(), 1);
  user.Cancel();
}

// In the V3D manner the viewer shows each thickness arrow as a sub-handle of its own: hidden when
// the stiffener goes to the top and shown again when it comes back to the side, each of them with
// the handle, in either panel.
TEST_F(StiffenerHandlesTest, InTheV3DMannerEachThicknessArrowIsHiddenAndShownWithTheHandle) {
  struct Mode {
    const char* classic;
    const char* widget;
  };
  const Mode top{"ComboTop", "FromTopStiffener"}, side{"ComboSide", "FromSideStiffener"};
  const int manner = new_manip_3d;
  new_manip_3d = 0;
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    QARPreselect(open);
    user.Start("QARPrtStiffenerCmd");
    QARPrtStiffenerThicknessAgent* arrows = Definition()->GetThicknessAgent();
    ASSERT_TRUE(arrows);
    ASSERT_EQ(arrows->IsV3DMode(), 1);
    ASSERT_TRUE(arrows->RightClick("CtxMenuSym"));
    ASSERT_EQ(arrows->GetNbPoints(), 2) << "the neutral fibre shows two arrows";
    auto choose = [&](const Mode& mode) {
      if (widget)
        user.Click(mode.widget);
      else
        user.Check(mode.classic, true);
    };
    auto expectEverySub = [&](int visible, const char* when) {
      EXPECT_EQ(arrows->GetVisibility(), visible) << when;
      for (QARAuiInvertor* sub : arrows->GetSubHandleList()) EXPECT_EQ(sub->GetVisibility(), visible) << when;
    };
    expectEverySub(1, "from the side");
    choose(top);
    expectEverySub(0, "from the top");
    choose(side);
    expectEverySub(1, "back to the side");
    EXPECT_EQ(arrows->GetSubDirection(2), QARMathDirection(-arrows->GetSubDirection(1)));
    user.Cancel();
  }
  new_manip_3d = manner;
}

}  // namespace
}  // namespace stiffenertest

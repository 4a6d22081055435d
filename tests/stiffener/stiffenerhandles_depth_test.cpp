// The stiffener's depth arrow through the host, with either panel: it stands on the profile and
// points to the side the stiffener grows (across the profile from the side, along the profile
// plane's normal from the top); a click or its contextual item reverses the depth once, journals it
// once and turns the arrow; it follows a change of mode, and hides without a profile and on Cancel.
#include <gtest/gtest.h>

#include "qar/dlgmenus.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerDepthAgent.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

class StiffenerDepthTest : public StiffenerTest {
 protected:
  static QARPrtStiffenerDepthAgent* Arrow() { return Definition() ? Definition()->GetDepthAgent() : nullptr; }
  static size_t JournalSize() { return Journal().size(); }
  static Strings JournalSince(size_t mark) {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
};

TEST_F(StiffenerDepthTest, EachClickOrItemReversesTheDepthOnceAndTurnsTheArrow) {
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
      EXPECT_EQ(arrow->GetVisibility(), 0);
      EXPECT_FALSE(Stiffener());
    }
}

TEST_F(StiffenerDepthTest, TheArrowFollowsTheModeAndHidesWithoutAProfile) {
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

}  // namespace
}  // namespace stiffenertest

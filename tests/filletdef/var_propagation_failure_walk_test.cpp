// The variable fillet command when the modeler cannot propagate the fillet's objects: the view
// then shows none of the edges the fillet would follow, the edges it keeps stay shown, no error
// reaches the user, the fillet keeps what it held, and OK and the preview are no longer offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarPropagationFailureTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static int Drawn(int red, int green, int blue) { return static_cast<int>(QAREdgesDrawn(red, green, blue).size()); }
  // Whether the panel shown lets the user press that button.
  static bool Enabled(bool widget, int vidButton, int classicButton) {
    if (widget) return Definition()->GiveMyVidPanel()->GetButtonEnableFlag(vidButton);
    return Definition()->GiveMyPanel()->GetButtonSensitivity(classicButton) == QARDlgEnable;
  }
  static bool OKEnabled(bool widget) { return Enabled(widget, QARVidButtonOK, QARDlgWndBtnOK); }
  static bool PreviewEnabled(bool widget) { return Enabled(widget, QARVidButtonPreview, QARDlgWndBtnPreview); }
};

TEST_F(VarPropagationFailureTest, AFailedPropagationShowsNoEdgeToFilletWithdrawsOKKeepsTheKeptEdgesAndReportsNothing) {
  struct Case {
    const char* name;
    const char* kept;  // the edge to keep picked before the failure
    bool okBefore;     // OK and the preview offered before the failure
  };
  // The edge to keep of the second case is the edge to fillet itself: its propagation is empty,
  // which withdraws OK already.
  const Case cases[] = {{"an edge kept beside the fillet", "Top/Left", true},
                        {"the edge to fillet kept as well", "Top/Front", false}};
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew(widget);
      QARScriptedUser user = StartOnTopFront(widget);
      ASSERT_TRUE(Definition());
      // A radius the same all along: the fillet waits for no point.
      QARIPrtEdgeFillet_var(Fillet().get())->SetVariationType(0);
      ClickPanelField(user, widget, kKeepEdgesField.classic, kKeepEdgesField.widget);
      Pick(c.kept);
      ClickPanelField(user, widget, kEdgesField.classic, kEdgesField.widget);
      ASSERT_EQ(Drawn(255, 0, 255), 1);
      ASSERT_EQ(Drawn(255, 0, 0), c.okBefore ? 1 : 0);
      ASSERT_EQ(OKEnabled(widget), c.okBefore);
      ASSERT_EQ(PreviewEnabled(widget), c.okBefore);

      QARPropagationControl::FailPropagationsFrom(Fillet()->GetEdges()[1]);
      Pick("Top/Back");
      EXPECT_EQ(Labels(Fillet()->GetEdges()), (Lines{"Top/Front", "Top/Back"}));
      EXPECT_EQ(Drawn(255, 0, 0), 0);
      EXPECT_EQ(Drawn(255, 0, 255), 1);
      EXPECT_FALSE(OKEnabled(widget));
      EXPECT_FALSE(PreviewEnabled(widget));
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      EXPECT_EQ(State(), kEdgesField.state);
      user.Cancel();
    }
  }
}

}  // namespace

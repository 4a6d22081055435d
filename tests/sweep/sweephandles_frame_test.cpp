// The arrows of the frame a rib's profile is moved onto, through either panel: they show once the
// profile moves to the path of a complete rib, each click reverses its arrow and the rib's
// direction once and is journaled, and keep angle hides them.
#include <gtest/gtest.h>

#include "sweep/QARPrtSweepAnchorAxisInvertor.h"
#include "sweep/QARPrtSweepNormalAxisInvertor.h"
#include "sweep_fixture.h"

namespace sweeptest {
namespace {

using SweepFrameTest = SweepTest;

TEST_F(SweepFrameTest, TheFrameArrowsShowWhileTheProfileMovesToThePathAndEachClickReversesOnce) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  struct Panel {
    bool widget;
    const char* combo;
    const char* moveToPath;
  };
  for (const Panel& panel : {Panel{false, "CmbPflCtrl", "MoveProfile"}, Panel{true, "SweepControlCombo", ""}}) {
    SCOPED_TRACE(panel.widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(panel.widget);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    EXPECT_EQ(Definition()->GetNormalAxisInvertor(), nullptr) << "no arrow before the profile moves";
    user.Select(panel.combo, "Pulling direction");
    user.Pick("Line.1");
    if (panel.widget)
      user.Click("SweepCheckMoveToPath");
    else
      user.Check(panel.moveToPath, true);
    QARPrtSweepNormalAxisInvertor* normal = Definition()->GetNormalAxisInvertor();
    QARPrtSweepAnchorAxisInvertor* anchor = Definition()->GetAnchorAxisInvertor();
    ASSERT_TRUE(normal && anchor);
    EXPECT_EQ(normal->GetVisibility(), 1);
    EXPECT_EQ(anchor->GetVisibility(), 1);
    EXPECT_EQ(normal->GetColor(), 245);

    QARIPrtSweep_var modeled(Sweep());
    const QARMathDirection before = normal->GetDirection();
    const size_t mark = Journal().size();
    ASSERT_TRUE(normal->Click());
    EXPECT_EQ(modeled->IsNormalAxisReversed(), 1);
    EXPECT_EQ(normal->IsReversed(), 1);
    EXPECT_EQ(normal->GetDirection(), QARMathDirection(-before));
    ASSERT_TRUE(anchor->Click());
    EXPECT_EQ(modeled->IsAnchorDirReversed(), 1);
    EXPECT_EQ(JournalSince(mark), (Strings{"rib1.put_NormalAxisDirReverse True", "rib1.put_AnchorDirReverse True"}));

    user.Select(panel.combo, "Keep angle");
    EXPECT_EQ(QARIPrtSweep_var(Sweep())->IsMoveProfileToPath(), 0);
    EXPECT_EQ(normal->GetVisibility(), 0);
    EXPECT_EQ(anchor->GetVisibility(), 0);
    EXPECT_FALSE(normal->Click()) << "a hidden arrow takes no click";
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

}  // namespace
}  // namespace sweeptest

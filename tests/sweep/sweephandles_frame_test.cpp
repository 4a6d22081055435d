// The arrows of the frame a rib's profile is moved onto, through either panel: they show once the
// profile moves to the path of a complete rib, each click reverses its arrow and the rib's
// direction once and is journaled, and keep angle hides them; the profile shows where the frame
// moves it while the arrows show.
#include <gtest/gtest.h>

#include "qar/kstselectors.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "sweep/QARPrtSweepAnchorAxisInvertor.h"
#include "sweep/QARPrtSweepNormalAxisInvertor.h"
#include "sweep/QARPrtSweepPanelVidWidget.h"
#include "sweep_fixture.h"
#include "testkit/QARStackedCommand.h"

namespace sweeptest {
namespace {

using SweepFrameTest = SweepTest;

// The element of the temporary body the command shows in its interactive set for the profile on
// the path, after checking how it is drawn; null when none is shown.
QARBaseUnknown* ShownProfileOnPath(QARPrtSweepModifyCmd* command) {
  QARModelForRep3D* model = command->GetProfileOnPathModel();
  if (!model) return nullptr;
  EXPECT_TRUE(command->GetISO()->IsPresent(model));
  auto* bag = dynamic_cast<QAR3DBagRep*>(model->GetRep());
  if (!bag || bag->GetChildren().size() != 1) {
    ADD_FAILURE() << "the profile on the path is one representation in a bag";
    return nullptr;
  }
  QARRep* rep = bag->GetChildren().front().get();
  int red = 0, green = 0, blue = 0, alpha = 0;
  rep->GetColorRGBA(red, green, blue, alpha);
  EXPECT_EQ((std::vector<int>{red, green, blue, alpha}), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(rep->GetThickness(), 5);
  QARSpecObject* body = QARSpecObject::From(rep->GetIdentificator().GetId());
  return body ? body->GetObject("Element") : nullptr;
}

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
    EXPECT_EQ(normal->IsInitialized(), 1);
    EXPECT_EQ(anchor->IsInitialized(), 1);
    EXPECT_EQ(normal->GetVisibility(), 1);
    EXPECT_EQ(anchor->GetVisibility(), 1);
    EXPECT_EQ(normal->GetColor(), 245);
    EXPECT_EQ(ShownProfileOnPath(Definition()), sketch) << "the profile shows where the frame moves it";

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
    EXPECT_EQ(Definition()->GetProfileOnPathModel(), nullptr);
    EXPECT_EQ(QARIPrtSweep_var(Sweep())->GetTemporaryBodyCount(), 0) << "the body shown is ended";
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

// While another command interrupts the rib's, neither the arrows nor the profile on the path stay
// on screen, nor the widget fields' indicators; back in the rib's command they show again.
TEST_F(SweepFrameTest, AnInterruptionHidesTheArrowsAndTheProfileOnThePathUntilTheCommandComesBack) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    user.Pick("Sketch.3");
    user.Select(widget ? "SweepControlCombo" : "CmbPflCtrl", "Pulling direction");
    user.Pick("Line.1");
    if (widget)
      user.Click("SweepCheckMoveToPath");
    else
      user.Check("MoveProfile", true);
    QARPrtSweepModifyCmd* command = Definition();
    QARPrtSweepNormalAxisInvertor* normal = command->GetNormalAxisInvertor();
    ASSERT_TRUE(normal);
    ASSERT_EQ(ShownProfileOnPath(command), sketch);
    auto indicators = [command] {
      std::vector<int> shown;
      if (QARPrtSweepPanelVidWidget* panel = command->GetWidget())
        for (const char* name : {"SweepProfileSelector", "SweepCCVSelector", "SweepProfileControlSelector"})
          shown.push_back(
              dynamic_cast<QARKstVidSelector*>(panel->RetrieveSypNamedObject(name))->GetIndicatorVisibility());
      return shown;
    };
    const std::vector<int> none = widget ? std::vector<int>{0, 0, 0} : std::vector<int>{};
    const std::vector<int> all = widget ? std::vector<int>{1, 1, 1} : std::vector<int>{};
    EXPECT_EQ(indicators(), all);

    QARStackedCommand::StartOverRunning();
    EXPECT_EQ(normal->GetVisibility(), 0);
    EXPECT_EQ(command->GetProfileOnPathModel(), nullptr);
    EXPECT_EQ(QARIPrtSweep_var(Sweep())->GetTemporaryBodyCount(), 0) << "the body shown is ended";
    EXPECT_EQ(indicators(), none);

    QARCommandSelector::Get().CancelInnermostCommand();
    ASSERT_TRUE(Running());
    EXPECT_EQ(normal->GetVisibility(), 1);
    EXPECT_EQ(ShownProfileOnPath(command), sketch);
    EXPECT_EQ(indicators(), all);
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

// Moved to the path along a pulling direction before the rib has its centre curve, the profile
// gets both arrows at once, hidden until the rib is complete.
TEST_F(SweepFrameTest, TheArrowsOfAnIncompleteRibAreBuiltHiddenAndShowOnceItIsComplete) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Select("SweepControlCombo", "Pulling direction");
  user.Pick("Line.1");
  user.Click("SweepCheckMoveToPath");
  QARPrtSweepNormalAxisInvertor* normal = Definition()->GetNormalAxisInvertor();
  QARPrtSweepAnchorAxisInvertor* anchor = Definition()->GetAnchorAxisInvertor();
  ASSERT_TRUE(normal && anchor);
  EXPECT_EQ(normal->GetVisibility(), 0);
  EXPECT_EQ(anchor->GetVisibility(), 0);
  user.Pick("Sketch.3");
  EXPECT_EQ(normal->GetVisibility(), 1);
  EXPECT_EQ(anchor->GetVisibility(), 1);
  user.Cancel();
}

}  // namespace
}  // namespace sweeptest

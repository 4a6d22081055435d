// The hole definition command's states as the user leads it through them: each limit, direction and
// thread-bottom choice of the classic panel moves it to the state that waits for the element,
// sets OK as the transition says, and a pick brings it back; an edited hole with broken counter
// values is told once with a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HoleScenario.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/engine.h"
#include "qar/records.h"

namespace {

using Lines = HoleScenarioTest::Lines;

enum class Gesture { Limit, NoNormal, Normal, PickFace, PickEdge, ThreadBottom };

struct Move {
  Gesture gesture;
  const char* argument;  // the limit line, or the picked cell
  const char* state;     // the state the command waits in after it
  int ok;                // the classic panel's OK sensitivity after it; 0: not told by this move
};

struct GraphCase {
  const char* name;
  std::vector<Move> moves;
};

class HoleGraphTest : public HoleScenarioTest, public testing::WithParamInterface<GraphCase> {
 protected:
  void Play(const Move& move) {
    switch (move.gesture) {
      case Gesture::Limit:
        user.Select("ComboExt", move.argument);
        break;
      case Gesture::NoNormal:
        user.Check("ChkDir", false);
        break;
      case Gesture::Normal:
        user.Check("ChkDir", true);
        break;
      case Gesture::PickFace:
        user.PickCell("face", move.argument, "Pad.1");
        break;
      case Gesture::PickEdge:
        user.PickCell("edge", move.argument, "Pad.1");
        break;
      case Gesture::ThreadBottom:
        Definition()->SendNotification(Definition(), new QARPrtThdHoleBottomLimitNotification());
        break;
    }
  }
};

TEST_P(HoleGraphTest, EachChoiceLeadsToTheStateThatWaitsForItsElement) {
  ASSERT_NE(CreateOnTop(), nullptr);
  int step = 0;
  for (const Move& move : GetParam().moves) {
    SCOPED_TRACE("move " + std::to_string(++step));
    Play(move);
    EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string(move.state));
    if (move.ok) {
      EXPECT_EQ(Definition()->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), move.ok);
    }
  }
}

constexpr int kOn = QARDlgEnable;
constexpr int kOff = QARDlgDisable;

INSTANTIATE_TEST_SUITE_P(
    Moves, HoleGraphTest,
    testing::Values(
        GraphCase{"PlaneThenSurfaceThenPlaneThenBlind",
                  {{Gesture::Limit, "Up To Plane", "PlaneState", 0},
                   {Gesture::Limit, "Up To Surface", "SurfaceState", kOff},
                   {Gesture::Limit, "Up To Plane", "PlaneState", kOff},
                   {Gesture::Limit, "Blind", "ModifState", kOn}}},
        GraphCase{
            "SurfacePicked",
            {{Gesture::Limit, "Up To Surface", "SurfaceState", 0}, {Gesture::PickFace, "Bottom", "ModifState", kOn}}},
        GraphCase{"PlanePicked",
                  {{Gesture::Limit, "Up To Plane", "PlaneState", 0}, {Gesture::PickFace, "Bottom", "ModifState", kOn}}},
        GraphCase{
            "DirectionThenPlane",
            {{Gesture::NoNormal, nullptr, "DirState", kOff}, {Gesture::Limit, "Up To Plane", "PlaneState", kOff}}},
        GraphCase{"DirectionThenNormal",
                  {{Gesture::NoNormal, nullptr, "DirState", kOff}, {Gesture::Normal, nullptr, "ModifState", kOn}}},
        GraphCase{
            "DirectionPicked",
            {{Gesture::NoNormal, nullptr, "DirState", kOff}, {Gesture::PickEdge, "Bottom/Front", "ModifState", kOn}}},
        GraphCase{"DirectionFromThePlaneState",
                  {{Gesture::Limit, "Up To Plane", "PlaneState", 0}, {Gesture::NoNormal, nullptr, "DirState", kOff}}},
        GraphCase{"DirectionFromTheSurfaceState",
                  {{Gesture::Limit, "Up To Surface", "SurfaceState", 0},
                   {Gesture::NoNormal, nullptr, "DirState", kOff},
                   {Gesture::Limit, "Up To Surface", "SurfaceState", kOff},
                   {Gesture::Limit, "Up To Last", "ModifState", kOn}}},
        GraphCase{
            "ThreadBottomThenPlane",
            {{Gesture::ThreadBottom, nullptr, "BottomLimState", 0}, {Gesture::Limit, "Up To Plane", "PlaneState", 0}}},
        GraphCase{"ThreadBottomThenSurface",
                  {{Gesture::ThreadBottom, nullptr, "BottomLimState", 0},
                   {Gesture::Limit, "Up To Surface", "SurfaceState", 0}}},
        GraphCase{
            "ThreadBottomThenDirection",
            {{Gesture::ThreadBottom, nullptr, "BottomLimState", 0}, {Gesture::NoNormal, nullptr, "DirState", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

using HoleDefinitionTest = HoleScenarioTest;

// From the thread-bottom state the normal choice only leads to the direction state: the direction
// the user picked before stays.
TEST_F(HoleDefinitionTest, TheNormalChoiceOfTheThreadBottomStateKeepsThePickedDirection) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkDir", false);
  user.PickCell("edge", "Bottom/Front", "Pad.1");
  ASSERT_TRUE(Hole()->GetDirectionElement());
  Definition()->SendNotification(Definition(), new QARPrtThdHoleBottomLimitNotification());
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  Definition()->SendNotification(Definition(), new QARPrtAxisNormalNotification());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("DirState"));
  EXPECT_TRUE(Hole()->GetDirectionElement());
}

// An existing hole whose counterbore no longer fits is told once as the edit starts, and the
// edit goes on.
TEST_F(HoleDefinitionTest, AnEditedHoleWithACounterboreThatNoLongerFitsIsWarnedOnce) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.OK();
  QARICounterBoredHole_var bored(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(bored);
  bored->GetDiameter()->Valuate(6.0);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{"InvalidCDHoleMessage"});
  ASSERT_NE(QARPrtModifyCmd::GetCurrent(), nullptr);
  user.Cancel();
  EXPECT_EQ(ShownKeys(), Lines{"InvalidCDHoleMessage"});
}

TEST_F(HoleDefinitionTest, AnEditedHoleWithFittingValuesIsNotWarned) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.OK();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{});
  user.Cancel();
}

// The classic panel is named after the context, the sheet-metal one taking the settings' name.
TEST_F(HoleDefinitionTest, TheClassicPanelIsNamedAfterItsContext) {
  const struct {
    const char* context;
    const char* panel;
  } cases[] = {{"", "HoleSettings"}, {"HoleSheetMetal", "HoleSettings"}, {"Functional", "Functional"}};
  for (const auto& c : cases) {
    auto* command = new QARPrtModifyHoleCom(1, QARCommandModeShared, nullptr, nullptr, c.context, 0);
    ASSERT_NE(command->GiveMyPanel(), nullptr) << c.context;
    EXPECT_EQ(std::string(command->GiveMyPanel()->GetName()), c.panel) << c.context;
    command->RequestDelayedDestruction();
  }
}

}  // namespace

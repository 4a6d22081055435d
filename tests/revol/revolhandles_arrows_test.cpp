// The axis and side arrows of shafts and grooves, clicked as the user clicks them: the axis arrow
// shows the sense of the revolution and reverses the axis, the side arrow shows and flips the side
// of an open profile or the outer side of a groove, and both follow the model's events.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "revolhandles_fixture.h"

namespace revolhandlestest {
namespace {

struct AxisAction {
  const char* name;
  std::function<bool(QARPrtRevolAxis*)> act;
};

class AxisArrowTest : public RevolHandlesTest, public ::testing::WithParamInterface<std::tuple<AxisAction, int>> {};

TEST_P(AxisArrowTest, AClickOrItsItemReversesTheAxisOnce) {
  const auto& [action, manner] = GetParam();
  SwitchOn manip(new_manip_3d, manner);
  QARIRevol_var revol = EditRevol(90, 0);
  QARPrtRevolAxis* arrow = AxisArrow();
  ASSERT_NE(arrow, nullptr);
  // The profile lies in the XZ plane (normal -y) above the axis (+x): a positive turn moves its
  // first point (0, 0, 10) towards -y.
  EXPECT_TRUE(Near(arrow->GetPosition(), QARMathPoint(0, 0, 10)));
  EXPECT_TRUE(Near(arrow->GetDirection(), QARMathVector(0, -1, 0)));

  ASSERT_TRUE(action.act(arrow));

  QARMathLine axis;
  ASSERT_TRUE(SUCCEEDED(QARIPrtRevol_var(revol)->GetAxisLine(axis)));
  EXPECT_TRUE(Near(axis.GetDirection(), QARMathVector(-1, 0, 0)));
  EXPECT_EQ(Notifications(), Strings{"QARPrtAxisRevNotification"});
  EXPECT_EQ(ShapeUpdates(), 1);
  EXPECT_TRUE(Near(arrow->GetDirection(), QARMathVector(0, 1, 0))) << "the arrow follows the axis event";
}

const AxisAction kAxisActions[] = {
    {"Click", [](QARPrtRevolAxis* arrow) { return arrow->Click(); }},
    {"ItemSel", [](QARPrtRevolAxis* arrow) { return arrow->RightClick("ItemSel"); }},
};

INSTANTIATE_TEST_SUITE_P(Actions, AxisArrowTest, ::testing::Combine(::testing::ValuesIn(kAxisActions), kManners),
                         CaseInManner());

TEST_F(RevolHandlesTest, TheAxisArrowsMenuHoldsOnlyItsReversalTitledFromItsCatalog) {
  EditRevol(90, 0);
  ASSERT_TRUE(AxisArrow()->RightClick());
  const auto& items = AxisArrow()->GetLastContextualMenu()->GetDialogChildren();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_STREQ(items.front()->GetName(), "ItemSel");
  EXPECT_EQ(items.front()->GetTitle().str(), "Reverse Direction");
  EXPECT_EQ(ShapeUpdates(), 0);
}

TEST_F(RevolHandlesTest, OnASurfaceProfileTheAxisArrowIsTheTangentOfAPositiveTurn) {
  QARSpecObject* surface = QARAddTestFeature(box.body, "Surface", "Surface.1");
  QARSpecObject* made = NewRevol(kShaft, surface);
  Revol(made)->SetAxis(Featurized("Back/Right"));
  Edit(made);

  QARMathLine axis;
  ASSERT_TRUE(SUCCEEDED(QARIPrtRevol_var(made)->GetAxisLine(axis)));
  const QARMathPoint at = AxisArrow()->GetPosition();
  QARMathVector tangent = axis.GetDirection() ^ (at - axis.Project(at));
  tangent.Normalize();
  EXPECT_TRUE(Near(AxisArrow()->GetDirection(), tangent));
  EXPECT_EQ(AxisArrow()->GetVisibility(), 1);
}

TEST_F(RevolHandlesTest, WithoutAValidAxisTheAxisAndSideArrowsAreHiddenAndTakeNoClick) {
  // A profile that carries no axis, and no axis element.
  QARSpecObject* made = NewRevol(kShaft, bare);
  Edit(made);
  EXPECT_EQ(AxisArrow()->GetVisibility(), 0);
  EXPECT_EQ(SideArrow()->GetVisibility(), 0);
  EXPECT_FALSE(AxisArrow()->Click());
  EXPECT_FALSE(SideArrow()->Click());
}

// ---- Side arrow -------------------------------------------------------------------------------

struct SideCase {
  const char* name;
  int kind;
  // An open line from (0, z) to (30, z) in the XZ plane as the profile, or the closed Sketch.2.
  bool open;
  double z;
  int mode;
  int sideAfterClick;   // the revolution's side after a click (side mode)
  int outerAfterClick;  // its outer flag after a click (outer mode)
};

class SideArrowTest : public RevolHandlesTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideArrowTest, TheArrowShowsWhatCanBeFlippedAndAClickFlipsIt) {
  const SideCase& c = GetParam();
  QARSpecObject* profile = c.open ? OpenSketch("Sketch.4", {{0, c.z}, {30, c.z}}) : nullptr;
  QARSpecObject* made = NewRevol(c.kind, profile);
  Edit(made, c.kind);
  ClearLog();
  QARPrtRevolSideInvertor* arrow = SideArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetMode(), c.mode);
  EXPECT_EQ(arrow->GetVisibility(), c.mode != 0 ? 1 : 0);
  const QARMathDirection before = arrow->GetDirection();

  EXPECT_EQ(arrow->Click(), c.mode != 0);

  QARIRevol_var revol = Revol(made);
  EXPECT_EQ(revol->GetSide(), c.sideAfterClick);
  EXPECT_EQ(revol->IsOuterSide(), c.outerAfterClick);
  EXPECT_EQ(ShapeUpdates(), c.mode != 0 ? 1 : 0);
  if (c.mode != 0) {
    EXPECT_TRUE(Near(arrow->GetDirection(), -before)) << "the arrow turns with the model's event";
  }
}

const SideCase kSideCases[] = {
    // A line above the axis: its material side.
    {"OpenProfileOffTheAxis", RevolHandlesTest::kShaft, true, 10, 1, -1, 0},
    // A line along the axis closes on it: nothing to flip.
    {"OpenProfileOnTheAxis", RevolHandlesTest::kShaft, true, 0, 0, 1, 0},
    {"ClosedShaftProfile", RevolHandlesTest::kShaft, false, 0, 0, 1, 0},
    // A groove of a closed profile in the main body, which adds material: its outer side.
    {"ClosedGrooveProfile", RevolHandlesTest::kGroove, false, 0, 2, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Profiles, SideArrowTest, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevolHandlesTest, AnUndecidedSideIsDecidedByTheFirstPositioningWithoutJournal) {
  QARSpecObject* open = OpenSketch("Sketch.4", {{0, 10}, {30, 10}});
  QARSpecObject* made = NewRevol(kShaft, open);
  made->SetAttribute("Side", 0);
  QARMacroJournal::StartRecording();

  Edit(made);

  EXPECT_EQ(Revol(made)->GetSide(), 1);
  for (const std::string& line : QARMacroJournal::GetLines()) EXPECT_EQ(line.find("Side"), std::string::npos) << line;
  // The profile's side points away from the axis: up from the line z = 10.
  EXPECT_TRUE(Near(SideArrow()->GetDirection(), QARMathVector(0, 0, 1)));
}

}  // namespace
}  // namespace revolhandlestest

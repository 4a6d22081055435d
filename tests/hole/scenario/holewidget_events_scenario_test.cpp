// The hole widget panel's events as the user plays its controls: a choice raises its one event only
// when it changes what the hole holds, and the command then writes the hole; the thread side's two
// lines raise their own events; the type buttons switch the type once; the diameter's editor has the
// focus when the panel opens and the selectors take it in the states that wait for their element.
#include <gtest/gtest.h>

#include <string>

#include "../HoleWidgetScenario.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

namespace {

struct ChoiceCase {
  const char* name;
  const char* typeButton;  // the type chosen first (null: simple)
  const char* control;     // the combo played
  const char* event;
  const char* line;  // a line that changes the hole's value
  int (*value)(QARINewHole* hole);
  int written;  // the hole's value after the line
};

int Anchor(QARINewHole* hole) { return hole->GetAnchorMode(); }
int Bottom(QARINewHole* hole) { return hole->GetBottomType(); }
int Side(QARINewHole* hole) { return hole->GetThreadSide(); }
int SinkMode(QARINewHole* hole) { return QARICounterSunkHole_var(hole)->GetMode(); }
int DrillMode(QARINewHole* hole) { return QARIPrtCDSHoleManagement_var(hole)->GetMode(); }

const ChoiceCase kChoices[] = {
    {"CounterboreAnchor", "CBHoleBtn", "ComboHoleCBAnchorPoint", "QARPrtVidCBAnchorPointModification", "1", Anchor, 1},
    {"TaperAnchor", "TaperedHoleBtn", "ComboHoleTaperedAnchorPoint", "QARPrtVidTaperedAnchorPointModification", "1",
     Anchor, 1},
    {"CounterdrillAnchor", "CDHoleBtn", "ComboHoleCDAnchorPoint", "QARPrtVidCDAnchorPointModification", "1", Anchor, 1},
    {"CountersinkMode", "CSHoleBtn", "ComboHoleCSMode", "QARPrtVidCSHoleModeModification", "2", SinkMode, 2},
    {"CounterdrillMode", "CDHoleBtn", "ComboHoleCDMode", "QARPrtVidCDModeModification", "1", DrillMode, 1},
    {"Bottom", nullptr, "ComboHoleBottomType", "QARPrtVidHoleBottomTypeModification", "1", Bottom, 1},
    {"LeftThread", nullptr, "ComboHoleThreadSide", "QARPrtHoleThreadSideLeftModification", "1", Side, 1},
};

class HoleWidgetChoiceTest : public HoleWidgetTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(HoleWidgetChoiceTest, AChoiceRaisesItsEventOnceAndOnlyWhenItChangesTheHole) {
  const ChoiceCase& c = GetParam();
  Create(true);
  if (c.typeButton) user.Click(c.typeButton);
  if (std::string(c.control) == "ComboHoleThreadSide") user.Check("HoleThreadBtn", true);
  const int before = RaisedCount(c.event);
  user.Select(c.control, c.line);
  EXPECT_EQ(RaisedCount(c.event) - before, 1);
  EXPECT_EQ(c.value(Hole()), c.written);
  user.Select(c.control, c.line);
  EXPECT_EQ(RaisedCount(c.event) - before, 1) << "the same line again changes nothing";
  EXPECT_EQ(ShownKeys(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Choices, HoleWidgetChoiceTest, testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

using HoleWidgetEventTest = HoleWidgetTest;

TEST_F(HoleWidgetEventTest, TheRightThreadLineRaisesItsOwnEventBack) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  user.Select("ComboHoleThreadSide", "1");
  const int right = RaisedCount("QARPrtHoleThreadSideRightModification");
  user.Select("ComboHoleThreadSide", "0");
  EXPECT_EQ(RaisedCount("QARPrtHoleThreadSideRightModification") - right, 1);
  EXPECT_EQ(Hole()->GetThreadSide(), 0);
}

// A type button switches the hole once; clicking the checked one again raises nothing.
TEST_F(HoleWidgetEventTest, ATypeButtonSwitchesTheTypeOnce) {
  Create(true);
  const int before = RaisedCount("QARPrtVidCBHoleCreation");
  user.Click("CBHoleBtn");
  EXPECT_EQ(Hole()->GetType(), PrtHoleCounterbored);
  user.Click("CBHoleBtn");
  EXPECT_EQ(RaisedCount("QARPrtVidCBHoleCreation") - before, 1);
  EXPECT_EQ(Hole()->GetType(), PrtHoleCounterbored);
  EXPECT_EQ(RaisedCount("QARPrtVidSimpleHoleCreation"), 0);
}

// The limit selector has the focus while the command waits for the limit's plane; the direction
// selector while it waits for the direction.
TEST_F(HoleWidgetEventTest, TheSelectorsHaveTheFocusWhileTheirElementIsAwaited) {
  Create(true);
  auto* limit = Child<QARKstVidSelector>("SelectorHoleLimitType");
  auto* direction = Child<QARKstVidSelector>("SelectorHoleDirection");
  ASSERT_NE(limit, nullptr);
  ASSERT_NE(direction, nullptr);
  Definition()->SendNotification(Definition(), new QARPrtEndSurfNotification());
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("PlaneState"));
  EXPECT_TRUE(limit->GetHasFocus());
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_FALSE(limit->GetHasFocus());
  Definition()->SendNotification(Definition(), new QARPrtAxisNoNormalNotification());
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("DirState"));
  EXPECT_TRUE(direction->GetHasFocus());
  user.PickCell("edge", "Bottom/Front", "Pad.1");
  EXPECT_FALSE(direction->GetHasFocus());
}

// The widget never raises the not-normal direction event, whatever the user does with the direction.
TEST_F(HoleWidgetEventTest, TheNotNormalDirectionEventIsNeverRaised) {
  Create(true);
  user.Click("HoleReverseDirectionBtn");
  Definition()->SendNotification(Definition(), new QARPrtAxisNoNormalNotification());
  user.PickCell("edge", "Bottom/Front", "Pad.1");
  EXPECT_EQ(RaisedCount("QARPrtVidHoleNotNormalDirection"), 0);
  EXPECT_EQ(RaisedCount("QARPrtHoleDirectionReverseClick"), 1);
}

}  // namespace

// The angular limits through the shaft and groove widget, with the up-to limits on: what each line
// of a limit combo writes on the limit and asks of the definition command, the element selectors
// that empty and take the menu of the chosen kind, the pick of a limiting plane shown in its
// selector, the selector clicks that only up-to-element kinds take, the limits a first choice makes
// on an old revolution, and the lines limits open with.
#include <gtest/gtest.h>

#include "revolwidget_fixture.h"

namespace revolwidgettest {
namespace {

// Every test here runs with prt_revol_upto at 1. It is set once for the fixture, after the base
// scene is built, so no test needs a SwitchOn of its own for it.
class LimitsTest : public RevolWidgetTest {
 protected:
  void SetUp() override {
    RevolWidgetTest::SetUp();
    prt_revol_upto = 1;
  }
};

struct LineCase {
  int kind;  // shaft or groove
  int limit;
  int line;
  int limitType;
  const char* state;
  Strings menu;
  bool okEnabled;
};

TEST_F(LimitsTest, EachLineOfALimitComboWritesItsKindAndLeadsTheCommandOn) {
  const std::vector<LineCase> cases = {
      {kShaft, 1, 0, PrtLimitDimension, "NulState", {}, true},
      {kShaft, 1, 1, PrtLimitUpToNext, "NulState", {}, true},
      {kGroove, 1, 1, PrtLimitUpToNextPocket, "NulState", {}, true},
      {kShaft, 1, 2, PrtLimitUpToLast, "NulState", {}, true},
      {kShaft, 1, 3, PrtLimitUpToPlane, "EndState", kPlaneItems, false},
      {kGroove, 1, 4, PrtLimitUpToSurface, "EndState", kSurfaceItems, false},
      {kGroove, 2, 1, PrtLimitUpToNextPocket, "NulState", {}, true},
      {kShaft, 2, 3, PrtLimitUpToPlane, "StartState", kPlaneItems, false},
      {kShaft, 2, 4, PrtLimitUpToSurface, "StartState", kSurfaceItems, false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", limit " << c.limit << ", line " << c.line);
    QARSpecObject* revol = NewRevol(c.kind);
    EditInWidget(revol, c.kind);
    QARKstVidSelector* element = Selector(c.limit == 1 ? "FirstAngleSelector" : "SecondAngleSelector");
    element->AddElement(box.pad);

    ASSERT_TRUE(Combo(c.limit)->SelectLine(c.line));

    EXPECT_EQ(Revol(revol)->GetLimitType(c.limit), c.limitType);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(Shown(element), "<none>");
    EXPECT_EQ(Items(element), c.menu);
    EXPECT_EQ(Dialog()->GetButtonEnableFlag(QARVidButtonOK), c.okEnabled);
    // The edit must be closed before the next round starts another one on a new revolution.
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

// The spy's log is compared as a whole, so order and absence both count: a plane or surface line
// must log its notification and no UpdateShape, since there is no element yet to build the shape
// with.
TEST_F(LimitsTest, TheCommandIsToldOfTheKindBeforeTheShapeFollowsUnlessTheKindWaitsForAnElement) {
  struct Case {
    int limit;
    int line;
    Strings log;
  };
  const Case cases[] = {
      {1, 0, {"QARPrtEndDimNotification", "UpdateShape"}},
      {1, 2, {"QARPrtEndLastNotification", "UpdateShape"}},
      {1, 3, {"QARPrtEndPlaneNotification"}},
      {2, 1, {"QARPrtStartNextNotification", "UpdateShape"}},
      {2, 4, {"QARPrtStartSurfNotification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "limit " << c.limit << ", line " << c.line);
    revolpaneltest::SpyRevolCommand* edited = EditInWidget(NewRevol());
    // Whatever opening the edit logged is dropped, leaving just the effects of the combo choice.
    edited->log.clear();

    ASSERT_TRUE(Combo(c.limit)->SelectLine(c.line));

    EXPECT_EQ(edited->log, c.log);
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

TEST_F(LimitsTest, AnUpToPlaneLimitTakesThePickedPlaneAndShowsIt) {
  QARSpecObject* shaft = NewRevol();
  EditInWidget(shaft);
  ASSERT_TRUE(Combo(1)->SelectLine(PrtLimitUpToPlane));
  ASSERT_EQ(State(), "EndState");

  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);

  const QARISpecObject_var plane = Revol(shaft)->GetLimitingElement(1);
  // Without this check a limit with no element and an empty selector would compare equal below,
  // and the test would pass although nothing was picked.
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(Selector("FirstAngleSelector")->GetFeatureInSelector(), plane.get());
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
  ASSERT_TRUE(Dialog()->PressOK());
  // Read again after OK, to show that the kind outlives the end of the edit.
  EXPECT_EQ(Revol(shaft)->GetLimitType(1), PrtLimitUpToPlane);
}

TEST_F(LimitsTest, ALimitSelectorClickAsksForAnElementOnlyForAnUpToElementKind) {
  struct Case {
    int limit;
    int kind;
    const char* state;
  };
  // The same click is expected to succeed for each kind. For the first three kinds it leaves the
  // command in NulState; for a plane on limit 1 it leads to EndState, and for a surface on limit 2
  // to StartState.
  const Case cases[] = {{1, PrtLimitDimension, "NulState"},
                        {1, PrtLimitUpToNext, "NulState"},
                        {1, PrtLimitUpToLast, "NulState"},
                        {1, PrtLimitUpToPlane, "EndState"},
                        {2, PrtLimitUpToSurface, "StartState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "limit " << c.limit << ", kind " << c.kind);
    QARSpecObject* shaft = NewRevol();
    // The kind is written on the model before the edit opens, so no combo choice has moved the
    // command beforehand.
    Revol(shaft)->SetLimitType(c.limit, c.kind);
    // An element already given, so that the command opens in its neutral state.
    if (c.kind >= PrtLimitUpToPlane) Revol(shaft)->SetLimitingElement(c.limit, QARISpecObject_var(box.pad));
    EditInWidget(shaft);
    // Starting from NulState is what lets the state read after the click be credited to the click.
    ASSERT_EQ(State(), "NulState");

    ASSERT_TRUE(Selector(c.limit == 1 ? "FirstAngleSelector" : "SecondAngleSelector")->ClickEditor());

    EXPECT_EQ(State(), c.state);
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

TEST_F(LimitsTest, OnlyAFirstLimitChoiceWithTheThinButtonEnabledHidesTheSpacer) {
  for (const int limit : {2, 1}) {
    SCOPED_TRACE(limit);
    EditInWidget(NewRevol());
    ASSERT_TRUE(Visible("Spacer_02"));
    // The enabled thin button is a precondition: the spacer is expected to go away only when a
    // first-limit choice meets it.
    ASSERT_EQ(Button("ThickRevol")->GetEnableFlag(), 1);

    ASSERT_TRUE(Combo(limit)->SelectLine(PrtLimitUpToLast));

    // Limit 2 must leave the spacer visible and limit 1 must hide it, with the same line chosen in
    // both rounds.
    EXPECT_EQ(Visible("Spacer_02"), limit == 2);
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

TEST_F(LimitsTest, AChoiceOnARevolutionWithoutLimitsMakesThemFirst) {
  QARSpecObject* shaft = NewRevol();
  shaft->SetAttribute("LimitsReady", 0);
  EditInWidget(shaft);
  // Checked after the edit has opened, so opening alone is shown not to make the limits; the
  // choice below has to.
  ASSERT_EQ(QARIPrtRevol_var(shaft)->AreLimitsReady(), E_FAIL);

  ASSERT_TRUE(Combo(1)->SelectLine(PrtLimitUpToLast));

  EXPECT_EQ(QARIPrtRevol_var(shaft)->AreLimitsReady(), S_OK);
  EXPECT_EQ(Revol(shaft)->GetLimitType(1), PrtLimitUpToLast);
  EXPECT_TRUE(Dialog()->PressCancel());
}

TEST_F(LimitsTest, ALimitOpensOnTheLineOfItsKind) {
  struct Case {
    int kind;
    int line;
  };
  for (const Case& c : {Case{PrtLimitUpToNextPocket, 1}, Case{PrtLimitUpToLast, 2}, Case{7, 0}}) {
    SCOPED_TRACE(c.kind);
    QARSpecObject* groove = NewRevol(kGroove);
    Revol(groove)->SetLimitType(1, c.kind);
    EditInWidget(groove, kGroove);

    EXPECT_EQ(Combo(1)->GetSelectedIndex(), c.line);
    EXPECT_EQ(Combo(1)->GetLineCount(), 5);
    EXPECT_EQ(Combo(1)->GetLineText(c.line).str(),
              (std::vector<std::string>{"Dimension", "Up to next", "Up to last"}[c.line]));
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

}  // namespace
}  // namespace revolwidgettest

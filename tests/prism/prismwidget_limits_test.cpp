// The limits in the pad and pocket widget panel: each line of a limit combo gives the prism its
// kind (a pocket's "Up to next" is written as its own kind and read back on the same line), an
// up-to-element line waits for its element, a picked element shows in the limit's selector, a
// symmetrical extent ends with any line but a length, and the limit handles' menu moves the combos.
#include <gtest/gtest.h>

#include "prismwidget_fixture.h"

namespace prismwidgettest {
namespace {

class PrismWidgetLimitTest : public PrismWidgetTest {};

TEST_F(PrismWidgetLimitTest, EachComboLineWritesItsKindAndReadsBackOnTheSameLine) {
  struct Case {
    int pocket;
    int limit;
    int line;
    int kind;
    const char* state;  // where the command waits afterwards
  };
  const Case cases[] = {
      {0, 1, 1, PrtLimitUpToNext, "PadNulState"},
      {1, 1, 1, PrtLimitUpToNextPocket, "PocketNulState"},
      {1, 2, 1, PrtLimitUpToNextPocket, "PocketNulState"},
      {0, 2, 2, PrtLimitUpToLast, "PadNulState"},
      {0, 1, 3, PrtLimitUpToPlane, "EndState"},
      {0, 2, 4, PrtLimitUpToSurface, "StartState"},
      {1, 1, 0, PrtLimitDimension, "PocketNulState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pocket " + std::to_string(c.pocket) + ", limit " + std::to_string(c.limit) + ", line " +
                 std::to_string(c.line));
    QARSpecObject* prism = NewPrism(c.pocket);
    if (c.line == 0) Prism(prism)->SetLimitType(c.limit, PrtLimitUpToLast);
    Edit(prism, c.pocket);
    ASSERT_TRUE(Combo(c.limit)->SelectLine(c.line));
    EXPECT_EQ(Prism(prism)->GetLimitType(c.limit), c.kind);
    EXPECT_EQ(State(), c.state);
    PressCancel();
    // The kind kept, as an edition that was validated leaves it.
    Prism(prism)->SetLimitType(c.limit, c.kind);
    Edit(prism, c.pocket);
    EXPECT_EQ(Combo(c.limit)->GetSelectedIndex(), c.line);
    PressCancel();
  }
}

TEST_F(PrismWidgetLimitTest, AnUpToPlaneLimitWaitsForItsPlaneWhichThenShowsInItsSelector) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  QARMacroJournal::StartRecording();
  QARKstVidSelector* selector = Selector("LimitTopEltSelector");

  ASSERT_TRUE(Combo(1)->SelectLine(3));
  EXPECT_EQ(State(), "EndState");
  EXPECT_EQ(selector->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(Journal().size(), 1u) << "the kind is journaled, the shape waits for the plane";
  EXPECT_EQ(Selector("LimitTopEltSelector")->GetHasFocus(), 1);

  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  EXPECT_EQ(State(), "PadNulState");
  ASSERT_TRUE(Prism(pad)->GetLimitingElement(1));
  EXPECT_EQ(selector->GetFeatureInSelector(), Prism(pad)->GetLimitingElement(1).get());
  EXPECT_TRUE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_TRUE(PressOK());
  EXPECT_EQ(Prism(pad)->GetLimitType(1), PrtLimitUpToPlane);
}

TEST_F(PrismWidgetLimitTest, TheLimitSelectorsAskAgainForAnElementOnlyOnAnUpToElementLine) {
  struct Case {
    int limit;
    int line;
    const char* state;
  };
  const Case cases[] = {
      {1, 0, "PadNulState"}, {1, 2, "PadNulState"}, {1, 4, "EndState"}, {2, 3, "StartState"}, {2, 1, "PadNulState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", line " + std::to_string(c.line));
    Edit(NewPrism());
    Combo(c.limit)->SetSelectedIndex(c.line);
    ASSERT_EQ(State(), "PadNulState");
    Selector(c.limit == 1 ? "LimitTopEltSelector" : "LimitBottomEltSelector")->ClickEditor();
    EXPECT_EQ(State(), c.state);
    PressCancel();
  }
}

TEST_F(PrismWidgetLimitTest, TheLengthLinesOfTheSecondLimitBringTheCommandBackFromItsElementState) {
  for (int line : {0, 1, 2}) {
    SCOPED_TRACE(line);
    QARSpecObject* pad = NewPrism();
    Edit(pad);
    Combo(2)->SelectLine(4);
    ASSERT_EQ(State(), "StartState");
    Combo(2)->SelectLine(line);
    EXPECT_EQ(State(), "PadNulState");
    EXPECT_TRUE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
    PressCancel();
  }
}

TEST_F(PrismWidgetLimitTest, AnyFirstLimitButALengthEndsTheSymmetryBeforeTheCommandHearsOfIt) {
  for (int line : {0, 2}) {
    SCOPED_TRACE(line);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetSymmetric(1);
    Edit(pad);
    ASSERT_TRUE(Pressed("CheckSym"));
    Combo(1)->SelectLine(line);
    EXPECT_EQ(Prism(pad)->IsSymmetric(), line == 0 ? 1 : 0);
    EXPECT_EQ(Pressed("CheckSym"), line == 0);
    EXPECT_EQ(Visible("Spacer_03"), line == 0);
    PressCancel();
  }
}

TEST_F(PrismWidgetLimitTest, TheHandlesMenuMovesTheCombosAndOpensTheSecondLimit) {
  Edit(NewPrism());
  auto* expander = Child<QARVidCtlExpander>("SecondLimitExpander");
  ASSERT_EQ(expander->GetExpandedFlag(), 0);
  command->UpdateVidLimitAfterCtxMenu(1, PrtLimitUpToNextPocket);
  EXPECT_EQ(Combo(1)->GetSelectedIndex(), 1);
  EXPECT_EQ(expander->GetExpandedFlag(), 0);
  command->UpdateVidLimitAfterCtxMenu(2, PrtLimitUpToSurface);
  EXPECT_EQ(Combo(2)->GetSelectedIndex(), 4);
  EXPECT_EQ(expander->GetExpandedFlag(), 1);
  command->UpdateVidChkSymAfterCtxMenu(1);
  EXPECT_TRUE(Pressed("CheckSym"));
  PressCancel();
}

}  // namespace
}  // namespace prismwidgettest

// The pad's widget panel while the command waits for a profile: a refused pick leaves the profile
// selector with the focus, so the next pick still goes to it; an accepted one takes the focus away.
#include <gtest/gtest.h>

#include "prismwidget_fixture.h"

namespace prismwidgettest {
namespace {

class PrismWidgetProfileTest : public PrismWidgetTest {};

TEST_F(PrismWidgetProfileTest, ARefusedProfileLeavesTheProfileSelectorFocusedAndAnAcceptedOneDoesNot) {
  struct Case {
    const char* name;
    bool refused;
  };
  const Case cases[] = {{"a face of a feature built on the pad", true}, {"a sketch taken", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism();
    Edit(pad);
    Request<QARPrtProfileNotification>();
    ASSERT_EQ(State(), "ProfState");
    QARKstVidSelector* selector = Selector("ProfileSelector");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->GetHasFocus(), 1);
    QARDialogAgent* taker = c.refused ? PickCell(AddFeatureOnPrism(pad), "Top")
                                      : Pick(QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 5.0, 5.0));
    EXPECT_NE(taker, nullptr);
    EXPECT_EQ(State(), c.refused ? "ProfState" : "PadNulState");
    EXPECT_EQ(selector->GetHasFocus(), c.refused ? 1 : 0);
    ASSERT_TRUE(PressCancel());
  }
}

}  // namespace
}  // namespace prismwidgettest

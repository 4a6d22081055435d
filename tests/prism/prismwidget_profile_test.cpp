// The pad's widget panel while the command waits for a profile: a refused pick leaves the profile
// selector with the focus, so the next pick still goes to it; an accepted one takes the focus away.
#include <gtest/gtest.h>

#include <vector>

#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismSideInvertor.h"
#include "prismwidget_fixture.h"
#include "qar/brep.h"
#include "qar/undo.h"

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

// Another sketch, open, picked on a pad whose profile is closed, then the pick taken back, in a
// creation and an edition: the widget's side button, the side arrow and the direction arrow stand
// on the closed profile again, as before the pick.
TEST_F(PrismWidgetProfileTest, APickTakenBackLeavesTheSideButtonAndTheArrowsOnTheProfileThePadHasAgain) {
  QARSpecObject* open = QARAddSketch(box.body, "Sketch.Open", QARMathPlane(), 30.0, 20.0);
  auto* wire = new QARBody;
  wire->AddLine(wire->AddVertex(QARMathPoint(5, 4, 0), "Point.1"), wire->AddVertex(QARMathPoint(35, 4, 0), "Point.2"),
                "Line.1");
  open->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  // The side button and the side arrow for the open sketch only; the direction arrow's place.
  auto shown = [&](bool onOpen) {
    EXPECT_EQ(Visible("ReverseSide"), onOpen);
    EXPECT_EQ(command->GetSideInvertor()->GetMode(),
              onOpen ? QARPrtPrismSideInvertor::kSideMode : QARPrtPrismSideInvertor::kHidden);
    const QARMathPoint at = command->GetDirectionArrow()->GetPosition();
    return std::vector<double>{at.GetX(), at.GetY(), at.GetZ()};
  };
  for (const bool creation : {true, false}) {
    SCOPED_TRACE(creation ? "creation" : "edition");
    if (creation)
      ASSERT_NE(Create("QARPrtCreatePrtPadCom"), nullptr);
    else
      Edit(NewPrism());
    ASSERT_NE(Widget(), nullptr);
    const std::vector<double> onClosed = shown(false);
    const QARUndoLog::Mark before = QARUndoLog::Get().GetMark();
    Request<QARPrtProfileNotification>();
    ASSERT_NE(Pick(open), nullptr);
    EXPECT_NE(shown(true), onClosed);
    QARUndoLog::Get().RollbackTo(before);
    ASSERT_EQ(Selector("ProfileSelector")->GetFeatureInSelector(), QARISpecObject_var(sketch).get());
    EXPECT_EQ(shown(false), onClosed);
    PressCancel();
  }
}

}  // namespace
}  // namespace prismwidgettest

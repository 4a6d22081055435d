// What a circular pattern turns around and how its copies turn, with either panel: a line or a
// straight edge picked as the axis is set, shown and journaled, and takes the rotation centre
// away; a plane feature picked as the axis is told and taken, its arrows hidden; a centre point is taken after an axis
// and refused before one; the rotation orientation and the radial alignment flip at each click, journaled each time,
// the alignment's box showing the pattern's state; without an axis the pattern cannot be validated and shows no arrows
// nor instances.
#include <gtest/gtest.h>

#include "CircPatternScenario.h"
#include "qar/brep.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

class CircPatternReferencesScenarioTest : public CircPatternScenarioTest {
 protected:
  // The frame the pattern turns in: its origin and its two directions, empty without one.
  std::vector<double> AxisFrame() const {
    QARMathAxis axis;
    QARMathPoint origin;
    QARMathDirection u, v;
    if (FAILED(Circ()->GetAxisFrame(axis, origin, u, v))) return {};
    return {origin.GetX(), origin.GetY(), origin.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ()};
  }
};
using Value = CircPatternScene::Value;

TEST_P(CircPatternReferencesScenarioTest, ALinePickedAsAxisIsSetShownAndJournaledAndTakesTheCentreAway) {
  OpenEdit();
  const size_t mark = Journal().size();
  PickAxis("Axis.Z2");
  EXPECT_EQ(Axis(), Named("Axis.Z2"));
  EXPECT_EQ(ShownAxis(), Named("Axis.Z2"));
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"SetRotationAxis ref(line#)", "SetRotationCenter Nothing"}));
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(ShownKeys().empty());
  // The pick ends the axis's selection: a value typed next is the pattern's.
  Type(Value::Instances, "4");
  EXPECT_EQ(Instances(), 4);
  user->OK();
  EXPECT_EQ(Axis(), Named("Axis.Z2"));
}

// The axis picked last is the one highlighted in the view.
TEST_P(CircPatternReferencesScenarioTest, TheAxisPickedLastIsHighlighted) {
  OpenEdit();
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_NE(highlighted, nullptr);
  PickAxis("Axis.Z2");
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Axis.Z2")).empty());
  PickAxis("Axis.Z");
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Axis.Z")).empty());
  EXPECT_TRUE(highlighted->GetElementsDesignating(Named("Axis.Z2")).empty());
  user->Cancel();
}

// A plane feature picked as the axis is told with its message and taken all the same: it becomes
// the axial reference, shown and journaled, the centre goes, and the arrows are hidden.
TEST_P(CircPatternReferencesScenarioTest, APlaneFeaturePickedAsAxisIsToldAndStillTakenWithTheArrowsHidden) {
  OpenEdit();
  ASSERT_TRUE(ArrowShown(2));
  const size_t mark = Journal().size();
  PickAxis("Plane.XY");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp3"});
  EXPECT_EQ(Axis(), Named("Plane.XY"));
  EXPECT_EQ(ShownAxis(), Named("Plane.XY"));
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"SetRotationAxis ref(plane#)", "SetRotationCenter Nothing"}));
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
  // The pick ends the axis's selection: a value typed next is the pattern's.
  Type(Value::Instances, "4");
  EXPECT_EQ(Instances(), 4);
  user->Cancel();
  EXPECT_EQ(Axis(), Named("Axis.Z"));
}

// A straight edge of the solid picked as the axis is made a feature of its own and taken as a line
// is: set, shown, journaled, the centre taken away, the arrows shown; OK keeps it.
TEST_P(CircPatternReferencesScenarioTest, AStraightEdgeOfTheSolidIsTakenAsTheAxis) {
  OpenEdit();
  const size_t mark = Journal().size();
  ShowAxisPage();
  user->Click(ReferenceFieldName());
  user->PickCell("edge", "Front/Left", "Pad.1");
  QARBaseUnknown* axis = Axis();
  ASSERT_NE(axis, nullptr);
  EXPECT_NE(axis, Named("Axis.Z"));
  const QARIMfBRep_var edge(Circ()->GetAxialReference());
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetSupport().get(), QARISpecObject_var(box.pad).get());
  EXPECT_EQ(ShownAxis(), axis);
  const std::vector<std::string> calls = CallsSince(mark);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("SetRotationAxis ", 0), 0u) << calls[0];
  EXPECT_NE(calls[0], "SetRotationAxis Nothing");
  EXPECT_EQ(calls[1], "SetRotationCenter Nothing");
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_TRUE(QARIMfBRep_var(Circ()->GetAxialReference()));
}

// A face of the pattern's own result cannot give its axis: it is refused with its message and
// leaves the highlight set; the pattern keeps its axis and nothing is journaled.
TEST_P(CircPatternReferencesScenarioTest, AFaceOfThePatternsOwnResultIsRefused) {
  OpenEdit();
  const size_t mark = Journal().size();
  ShowAxisPage();
  user->Click(ReferenceFieldName());
  const int highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize();
  user->PickCell("face", "Top", "CircPattern.1");
  EXPECT_EQ(Axis(), Named("Axis.Z"));
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_TRUE(CallsSince(mark).empty());
  EXPECT_LE(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), highlighted);
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

// The macro of an edit that took a plane feature or a straight edge as the axis, played again on
// the pattern as it was, gives the pattern the same axis.
TEST_P(CircPatternReferencesScenarioTest, TheMacroOfAnAxisTakenFromAPlaneOrAnEdgeGivesTheSameAxis) {
  for (const bool plane : {true, false}) {
    SCOPED_TRACE(plane ? "plane feature" : "straight edge");
    MakeScene(CircSpec{});
    QARReplayOverAnUndo replay;
    OpenEdit();
    ShowAxisPage();
    user->Click(ReferenceFieldName());
    if (plane)
      user->Pick("Plane.XY");
    else
      user->PickCell("edge", "Front/Left", "Pad.1");
    user->OK();
    ASSERT_FALSE(EditRunning());
    const std::vector<double> made = AxisFrame();
    replay.Undo(box.part);
    ASSERT_EQ(Axis(), Named("Axis.Z"));
    EXPECT_EQ(replay.Replay(box.part), "");
    if (plane) {
      EXPECT_EQ(Axis(), Named("Plane.XY"));
    } else {
      const QARIMfBRep_var edge(Circ()->GetAxialReference());
      ASSERT_TRUE(edge);
      EXPECT_EQ(edge->GetSupport().get(), QARISpecObject_var(box.pad).get());
    }
    const std::vector<double> replayed = AxisFrame();
    ASSERT_EQ(replayed.size(), made.size());
    for (size_t k = 0; k < made.size(); ++k) EXPECT_NEAR(replayed[k], made[k], 1e-9) << k;
  }
}

// A curved edge gives no axis: picked as one, it leaves the pattern's axis as it was, shown and
// journaled as before.
TEST_P(CircPatternReferencesScenarioTest, ACurvedEdgeLeavesTheAxisAsItWas) {
  OpenEdit();
  const size_t mark = Journal().size();
  ShowAxisPage();
  user->Click(ReferenceFieldName());
  user->PickCell("edge", "TopCircle", "Boss");
  EXPECT_EQ(Axis(), Named("Axis.Z"));
  EXPECT_EQ(ShownAxis(), Named("Axis.Z"));
  EXPECT_TRUE(CallsOf(mark, "SetRotationAxis").empty());
  EXPECT_TRUE(CallsOf(mark, "SetRotationCenter").empty());
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

// A centre point needs an axis: picked before one it is refused with its message; after one it is
// set and journaled.
TEST_P(CircPatternReferencesScenarioTest, ACentrePointIsRefusedBeforeAnAxisAndTakenAfterOne) {
  CircSpec spec;
  spec.axis = "";
  MakeScene(spec);
  OpenEdit();
  size_t mark = Journal().size();
  ShowAxisPage();
  user->Click(ReferenceFieldName());
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp14"});
  EXPECT_TRUE(CallsOf(mark, "SetRotationCenter").empty());
  EXPECT_EQ(Axis(), nullptr);
  // The axis field no longer waits for a pick.
  EXPECT_FALSE(AxisFieldHasFocus());

  PickAxis("Axis.Z");
  ASSERT_EQ(Axis(), Named("Axis.Z"));
  mark = Journal().size();
  user->Click(ReferenceFieldName());
  user->PickCell("vertex", "Top/Front/Left", "Pad.1");
  const std::vector<std::string> centres = CallsOf(mark, "SetRotationCenter");
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_NE(centres.front(), "SetRotationCenter Nothing");
  // The axis stays.
  EXPECT_EQ(Axis(), Named("Axis.Z"));
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp14"});
  user->Cancel();
}

// The rotation orientation and the radial alignment flip at each click of their button; two clicks
// give the pattern back its state and journal two entries.
TEST_P(CircPatternReferencesScenarioTest, TheOrientationButtonsFlipThePatternAtEachClickAndJournalEachClick) {
  struct Case {
    std::string button;
    const char* method;
    bool (CircPatternScene::*state)() const;
  };
  const Case cases[] = {{ReverseName(), "put_RotationOrientation", &CircPatternScene::RotationOrientation},
                        {AlignmentName(), "put_RadialAlignment", &CircPatternScene::RadialAlignment}};
  OpenEdit();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const bool before = (this->*c.state)();
    const size_t mark = Journal().size();
    user->Click(c.button);
    EXPECT_EQ((this->*c.state)(), !before);
    user->Click(c.button);
    EXPECT_EQ((this->*c.state)(), before);
    const std::string method(c.method);
    EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{method + (before ? " False" : " True"),
                                                          method + (before ? " True" : " False")}));
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A click on the arrow of the first angular step in the view reverses the rotation, as the
// panel's button does, and is journaled; the crown's arrow takes no click.
TEST_P(CircPatternReferencesScenarioTest, AClickOnTheStepArrowReversesTheRotation) {
  OpenEdit();
  ASSERT_NE(Arrow(1), nullptr);
  ASSERT_NE(Arrow(2), nullptr);
  size_t mark = Journal().size();
  Arrow(2)->Click();
  EXPECT_FALSE(RotationOrientation());
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_RotationOrientation False"});
  mark = Journal().size();
  Arrow(1)->Click();
  EXPECT_FALSE(RotationOrientation());
  EXPECT_TRUE(RadialAlignment());
  EXPECT_TRUE(CallsSince(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_TRUE(RotationOrientation());
}

// The alignment's box shows the pattern's radial alignment when the panel opens and after each
// click, whatever the pattern held.
TEST_P(CircPatternReferencesScenarioTest, TheAlignmentBoxShowsThePatternsRadialAlignment) {
  for (const bool aligned : {true, false}) {
    SCOPED_TRACE(aligned ? "aligned" : "not aligned");
    CircSpec spec;
    spec.radialAlignment = aligned;
    MakeScene(spec);
    OpenEdit();
    EXPECT_EQ(Checked(AlignmentName()), aligned);
    ToggleAlignment();
    EXPECT_EQ(RadialAlignment(), !aligned);
    EXPECT_EQ(Checked(AlignmentName()), !aligned);
    ToggleAlignment();
    EXPECT_EQ(Checked(AlignmentName()), aligned);
    user->Cancel();
    EXPECT_EQ(RadialAlignment(), aligned);
  }
}

// Without an axis the pattern cannot be validated and shows neither its arrows nor its instances;
// the axis picked, it can.
TEST_P(CircPatternReferencesScenarioTest, WithoutAnAxisThePatternCannotBeValidatedUntilOneIsPicked) {
  CircSpec spec;
  spec.axis = "";
  MakeScene(spec);
  OpenEdit();
  EXPECT_FALSE(OKSensitive());
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));
  EXPECT_TRUE(ShownSites().empty());
  EXPECT_EQ(ShownAxis(), nullptr);
  PickAxis("Axis.Z");
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_EQ(ShownSites().size(), 5u);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Axis(), Named("Axis.Z"));
}

// The arrow of the first angular step turns with the spacing about the axis.
TEST_P(CircPatternReferencesScenarioTest, TheStepArrowTurnsWithTheAngularSpacing) {
  OpenEdit();
  ASSERT_NE(Arrow(1), nullptr);
  ASSERT_NE(Arrow(2), nullptr);
  const QARMathDirection u = Arrow(1)->GetDirection();
  auto angleBetween = [](const QARMathDirection& a, const QARMathDirection& b) {
    const double dot = a.GetX() * b.GetX() + a.GetY() * b.GetY() + a.GetZ() * b.GetZ();
    return std::acos(std::clamp(dot, -1.0, 1.0)) / QARDegreeToRadian;
  };
  EXPECT_NEAR(angleBetween(u, Arrow(2)->GetDirection()), 30.0, 1e-6);
  Type(Value::AngularSpacing, "60");
  EXPECT_NEAR(angleBetween(u, Arrow(2)->GetDirection()), 60.0, 1e-6);
  // Both arrows stand on the axis, at right angles to it.
  EXPECT_NEAR(u.GetZ(), 0.0, 1e-9);
  EXPECT_NEAR(Arrow(2)->GetDirection().GetZ(), 0.0, 1e-9);
  user->Cancel();
}

// Another feature picked in the objects field becomes the item the pattern copies.
TEST_P(CircPatternReferencesScenarioTest, AFeaturePickedInTheObjectsFieldBecomesTheItem) {
  OpenEdit();
  user->Click(ObjectsFieldName());
  user->Pick("Pad.1");
  const QARListValQARISpecObject_var items = QARIPrtPattern_var(pattern)->GetItems();
  bool padIsAnItem = false;
  for (int k = 1; k <= items.Size(); ++k) padIsAnItem = padIsAnItem || items[k].get() == Named("Pad.1");
  EXPECT_TRUE(padIsAnItem);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(QARIPrtPattern_var(pattern)->GetItemToCopy().get(), boss);
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternReferencesScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

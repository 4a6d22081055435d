// The two directions of a rectangular pattern, with either panel: a line, an edge or a plane picked
// in the reference field of the page shown sets the direction at once, shows it in its field and
// places its arrow; the reverse button and the arrow flip the direction; a direction parallel to
// the other one is refused and left empty; a plane gives both directions until a line takes one.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "qar/brep.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

class RectPatternDirectionsScenarioTest : public RectPatternScenarioTest {
 protected:
  // A pattern whose directions are not set yet.
  void WithoutReferences() {
    PatternSpec spec;
    spec.reference1 = "";
    spec.reference2 = "";
    MakeScene(spec);
  }
  static std::array<double, 3> ArrowDirection(int direction) {
    QARAuiInvertor* arrow = Arrow(direction);
    if (!arrow) return {NAN, NAN, NAN};
    const QARMathDirection& d = arrow->GetDirection();
    return {std::round(d.GetX() * 1e6) / 1e6, std::round(d.GetY() * 1e6) / 1e6, std::round(d.GetZ() * 1e6) / 1e6};
  }
  // The journal's methods since mark, without their arguments.
  static std::vector<std::string> MethodsSince(size_t mark) {
    std::vector<std::string> methods;
    for (const std::string& call : CallsSince(mark)) methods.push_back(call.substr(0, call.find(' ')));
    return methods;
  }
};

TEST_P(RectPatternDirectionsScenarioTest, ALinePickedForEachDirectionSetsItShowsItAndPlacesItsArrow) {
  WithoutReferences();
  OpenEdit();
  // Without a direction the pattern cannot be made: no OK, no instance handles, no arrows.
  EXPECT_FALSE(OKSensitive());
  EXPECT_TRUE(ShownSites().empty());
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_FALSE(ArrowShown(2));

  size_t mark = Journal().size();
  PickReference(1, "Line.X");
  EXPECT_EQ(Reference(1), Named("Line.X"));
  EXPECT_EQ(ShownReference(1), Named("Line.X"));
  EXPECT_EQ(MethodsSince(mark), std::vector<std::string>{"SetFirstDirection"});
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_EQ(ArrowDirection(1), (std::array<double, 3>{1.0, 0.0, 0.0}));
  EXPECT_FALSE(ArrowShown(2));
  EXPECT_TRUE(OKSensitive());
  EXPECT_FALSE(ShownSites().empty());

  mark = Journal().size();
  PickReference(2, "Line.Y");
  EXPECT_EQ(Reference(2), Named("Line.Y"));
  EXPECT_EQ(ShownReference(2), Named("Line.Y"));
  EXPECT_EQ(MethodsSince(mark), std::vector<std::string>{"SetSecondDirection"});
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_EQ(ArrowDirection(2), (std::array<double, 3>{0.0, 1.0, 0.0}));
  // Both arrows stand on the item.
  EXPECT_DOUBLE_EQ(Arrow(1)->GetPosition().GetX(), Arrow(2)->GetPosition().GetX());
  EXPECT_DOUBLE_EQ(Arrow(1)->GetPosition().GetY(), Arrow(2)->GetPosition().GetY());
  // One handle shown per instance but the item's own, and the preview draws them.
  EXPECT_EQ(ShownSites().size(), 5u);
  EXPECT_EQ(PreviewOffsets(), Grid({{30, 0, 0}, {60, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(Reference(1), Named("Line.X"));
  EXPECT_EQ(Reference(2), Named("Line.Y"));
}

TEST_P(RectPatternDirectionsScenarioTest, TheReverseButtonAndTheArrowEachFlipTheirDirection) {
  OpenEdit();
  size_t mark = Journal().size();
  Reverse(1);
  EXPECT_FALSE(Orientation(1));
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_FirstOrientation False"});
  EXPECT_EQ(ArrowDirection(1), (std::array<double, 3>{-1.0, 0.0, 0.0}));
  EXPECT_EQ(PreviewOffsets(), Grid({{-30, 0, 0}, {-60, 0, 0}, {0, 20, 0}, {-30, 20, 0}, {-60, 20, 0}}));

  // The arrow of the second direction, clicked in the view, turns once.
  mark = Journal().size();
  ASSERT_NE(Arrow(2), nullptr);
  ASSERT_TRUE(Arrow(2)->Click());
  EXPECT_FALSE(Orientation(2));
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_SecondOrientation False"});
  EXPECT_EQ(ArrowDirection(2), (std::array<double, 3>{0.0, -1.0, 0.0}));
  EXPECT_EQ(PreviewOffsets(), Grid({{-30, 0, 0}, {-60, 0, 0}, {0, -20, 0}, {-30, -20, 0}, {-60, -20, 0}}));

  mark = Journal().size();
  Reverse(1);
  ASSERT_TRUE(Arrow(1)->Click());
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"put_FirstOrientation True", "put_FirstOrientation False"}));
  EXPECT_FALSE(Orientation(1));
  EXPECT_EQ(ArrowDirection(1), (std::array<double, 3>{-1.0, 0.0, 0.0}));
  user->OK();
  EXPECT_FALSE(Orientation(1));
  EXPECT_FALSE(Orientation(2));
}

TEST_P(RectPatternDirectionsScenarioTest, ADirectionParallelToTheOtherIsRefusedAndLeftEmpty) {
  OpenEdit();
  PickReference(2, "Line.X2");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp18"});
  EXPECT_EQ(Reference(2), nullptr);
  EXPECT_EQ(ShownReference(2), nullptr);
  EXPECT_FALSE(ArrowShown(2));
  // The first direction stays as it was.
  EXPECT_EQ(Reference(1), Named("Line.X"));
  EXPECT_TRUE(ArrowShown(1));
  user->Cancel();
  EXPECT_EQ(Reference(2), Named("Line.Y"));
}

TEST_P(RectPatternDirectionsScenarioTest, APlaneGivesBothDirectionsUntilALineTakesOne) {
  WithoutReferences();
  OpenEdit();
  const size_t mark = Journal().size();
  PickReference(1, "Plane.XY");
  EXPECT_EQ(Reference(1), Named("Plane.XY"));
  EXPECT_EQ(Reference(2), Named("Plane.XY"));
  EXPECT_EQ(ShownReference(1), Named("Plane.XY"));
  EXPECT_EQ(ShownReference(2), Named("Plane.XY"));
  EXPECT_EQ(MethodsSince(mark), (std::vector<std::string>{"SetFirstDirection", "SetSecondDirection"}));
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_TRUE(ArrowShown(2));
  auto* identical = Widget() ? WidgetChild<QARVidCtlButton>("CheckSymmetricalInst") : nullptr;
  if (Widget()) {
    ASSERT_NE(identical, nullptr);
  }
  if (identical) {
    EXPECT_TRUE(identical->GetEnableFlag());
  }

  PickReference(1, "Line.X");
  EXPECT_EQ(Reference(1), Named("Line.X"));
  EXPECT_EQ(Reference(2), nullptr);
  EXPECT_EQ(ShownReference(2), nullptr);
  EXPECT_FALSE(ArrowShown(2));
  if (identical) {
    EXPECT_FALSE(identical->GetEnableFlag());
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A face of the pattern's own result cannot give its directions: it is refused with its message
// and leaves the highlight set; the pattern keeps its directions and nothing is journaled.
TEST_P(RectPatternDirectionsScenarioTest, AFaceOfThePatternsOwnResultIsRefused) {
  OpenEdit();
  QARBaseUnknown* first = Reference(1);
  QARBaseUnknown* second = Reference(2);
  const size_t mark = Journal().size();
  ShowPage(1);
  user->Click(ReferenceFieldName(1));
  const int highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize();
  user->PickCell("face", "Top", "RectPattern.1");
  EXPECT_EQ(Reference(1), first);
  EXPECT_EQ(Reference(2), second);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInp7"});
  EXPECT_TRUE(MethodsSince(mark).empty());
  EXPECT_LE(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), highlighted);
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

TEST_P(RectPatternDirectionsScenarioTest, AnEdgeOfThePadIsTakenAsALineDirection) {
  WithoutReferences();
  OpenEdit();
  const size_t mark = Journal().size();
  ShowPage(1);
  user->Click(ReferenceFieldName(1));
  user->PickCell("edge", "Top/Front", "Pad.1");
  ASSERT_NE(Reference(1), nullptr);
  EXPECT_EQ(ShownReference(1), Reference(1));
  EXPECT_EQ(MethodsSince(mark), std::vector<std::string>{"SetFirstDirection"});
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_EQ(std::abs(ArrowDirection(1)[0]), 1.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(Reference(1), nullptr);
}

// A curved edge gives no line: the direction agent does not take it, and the direction, its field
// and the journal stay as they were.
TEST_P(RectPatternDirectionsScenarioTest, ACurvedEdgeIsNotTakenAsALineDirection) {
  OpenEdit();
  const size_t mark = Journal().size();
  ShowPage(1);
  user->Click(ReferenceFieldName(1));
  user->PickCell("edge", "TopCircle", "Boss");
  EXPECT_EQ(Reference(1), Named("Line.X"));
  EXPECT_EQ(ShownReference(1), Named("Line.X"));
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_EQ(ArrowDirection(1), (std::array<double, 3>{1.0, 0.0, 0.0}));
  EXPECT_TRUE(MethodsSince(mark).empty());
  EXPECT_TRUE(EditRunning());
  // The field still waits for a line: a straight edge picked next is taken.
  user->PickCell("edge", "Top/Front", "Pad.1");
  EXPECT_NE(Reference(1), Named("Line.X"));
  EXPECT_EQ(MethodsSince(mark), std::vector<std::string>{"SetFirstDirection"});
  user->Cancel();
  EXPECT_EQ(Reference(1), Named("Line.X"));
}

// A straight edge taken as a direction is reversed by its arrow like a line; the macro of the edit,
// played again on the pattern as it was, gives the pattern the same edge, reversed.
TEST_P(RectPatternDirectionsScenarioTest, AStraightEdgeReversedByItsArrowIsJournaledAndReplayed) {
  QARReplayOverAnUndo replay;
  OpenEdit();
  ShowPage(2);
  user->Click(ReferenceFieldName(2));
  user->PickCell("edge", "Top/Left", "Pad.1");
  ASSERT_NE(Reference(2), Named("Line.Y"));
  ASSERT_NE(Reference(2), nullptr);
  const std::array<double, 3> along = ArrowDirection(2);
  EXPECT_EQ(std::abs(along[1]), 1.0);
  const size_t mark = Journal().size();
  ASSERT_TRUE(Arrow(2)->Click());
  EXPECT_FALSE(Orientation(2));
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"put_SecondOrientation False"});
  EXPECT_EQ(ArrowDirection(2), (std::array<double, 3>{-along[0], -along[1], -along[2]}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  const QARMathVector made = Rect()->GetSecondDirection();
  replay.Undo(box.part);
  ASSERT_EQ(Reference(2), Named("Line.Y"));
  ASSERT_TRUE(Orientation(2));
  EXPECT_EQ(replay.Replay(box.part), "");
  const QARIMfBRep_var edge(Rect()->GetSecondDirectionReference());
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetSupport().get(), QARISpecObject_var(box.pad).get());
  EXPECT_FALSE(Orientation(2));
  const QARMathVector replayed = Rect()->GetSecondDirection();
  EXPECT_NEAR(replayed.GetX(), made.GetX(), 1e-9);
  EXPECT_NEAR(replayed.GetY(), made.GetY(), 1e-9);
  EXPECT_NEAR(replayed.GetZ(), made.GetZ(), 1e-9);
}

// Without a journal the edge is taken all the same.
TEST_P(RectPatternDirectionsScenarioTest, AnEdgeIsTakenWithTheJournalOff) {
  QARMacroJournal::StopRecording();
  const size_t mark = Journal().size();
  OpenEdit();
  ShowPage(1);
  user->Click(ReferenceFieldName(1));
  user->PickCell("edge", "Top/Front", "Pad.1");
  ASSERT_NE(Reference(1), nullptr);
  EXPECT_NE(Reference(1), Named("Line.X"));
  EXPECT_EQ(ShownReference(1), Reference(1));
  EXPECT_TRUE(ArrowShown(1));
  EXPECT_EQ(Journal().size(), mark);
  user->OK();
  EXPECT_TRUE(QARIMfBRep_var(Rect()->GetFirstDirectionReference()));
}

// The reference picked last for a direction is the one highlighted in the view.
TEST_P(RectPatternDirectionsScenarioTest, TheReferencePickedLastIsHighlighted) {
  OpenEdit();
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_NE(highlighted, nullptr);
  PickReference(1, "Line.X2");
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Line.X2")).empty());
  PickReference(1, "Line.X");
  EXPECT_FALSE(highlighted->GetElementsDesignating(Named("Line.X")).empty());
  EXPECT_TRUE(highlighted->GetElementsDesignating(Named("Line.X2")).empty());
  user->Cancel();
}

// The rotation of the grid may be typed only while both directions are set.
TEST_P(RectPatternDirectionsScenarioTest, TheRotationMayBeTypedOnlyWithBothDirections) {
  OpenEdit();
  QARIQvoParm_var angle = Rect()->GetRotationAngleParameter();
  ASSERT_TRUE(angle);
  EXPECT_EQ(angle->GetUserAccessMode(), 3);
  PickReference(2, "Line.X2");
  ASSERT_EQ(Reference(2), nullptr);
  EXPECT_EQ(angle->GetUserAccessMode(), 1);
  PickReference(2, "Line.Y");
  EXPECT_EQ(angle->GetUserAccessMode(), 3);
  user->Cancel();
}

// A pattern whose item makes no solid opens with its message.
TEST_P(RectPatternDirectionsScenarioTest, APatternOfAnItemWithoutSolidOpensWithItsMessage) {
  MakeScene(PatternSpec{});
  QARSpecObject* hollow = QARAddTestFeature(box.body, "Solid", "Hollow.1", 2);
  ASSERT_NE(hollow, nullptr);
  QARIRectPatt_var(pattern)->SetItem(QARISpecObject_var(hollow));
  QARMacroJournal::StartRecording();
  OpenEdit();
  const std::vector<std::string> keys = ShownKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "PrtPattInp1");
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternDirectionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

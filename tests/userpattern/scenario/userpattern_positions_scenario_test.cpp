// Where a user pattern puts its instances, with either panel: a sketch picked in the positions field
// gives its points (all but one lying at the item) and the count of instances, is shown and
// journaled; a sketch that gives no point is refused with its message and nothing changes. With
// the host's 3D positions the field holds several elements (sketches, points, axis systems,
// geometrical sets), a pick of a position takes it out again, the remove and replace buttons act
// on one entry, and coinciding points of a geometrical set are labelled with a warning.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using UserPatternPositionsScenarioTest = UserPatternScenarioTest;

struct SketchCase {
  const char* name;
  std::vector<Spot> points;
  Spots positions;  // where the instances stand
  int count;        // the instances, the item's own included
};

// A sketch's points, but one that lies at the item, each give an instance.
TEST_P(UserPatternPositionsScenarioTest, ASketchsPointsBecomeThePositions) {
  const SketchCase cases[] = {
      {"Two", {{30.0, 40.0}, {70.0, 40.0}}, {{30.0, 40.0}, {70.0, 40.0}}, 3},
      {"Four",
       {{10.0, 10.0}, {30.0, 10.0}, {50.0, 10.0}, {70.0, 10.0}},
       {{10.0, 10.0}, {30.0, 10.0}, {50.0, 10.0}, {70.0, 10.0}},
       5},
      // The point above the item's centre is the item's own place: no instance there.
      {"AtTheItem", {{20.0, 40.0}, kItemCentre, {80.0, 40.0}}, {{20.0, 40.0}, {80.0, 40.0}}, 3},
  };
  for (const SketchCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene(true);
    QARSpecObject* sketch = AddPointsSketch(c.name, references, c.points);
    OpenEdit();
    const size_t mark = Journal().size();
    PickPosition(c.name);
    EXPECT_TRUE(ShownKeys().empty());
    // The sketch takes the place of the one the pattern had.
    EXPECT_EQ(ShownPositions(), std::vector<QARBaseUnknown*>{sketch});
    EXPECT_EQ(ShownCount(), c.count);
    EXPECT_EQ(SiteSpots(), c.positions);
    EXPECT_TRUE(OKSensitive());
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"AddFeatureToLocatePositions ref(sketch#)"});
    user->OK();
    const Stored stored = StoredInPattern();
    EXPECT_EQ(stored.positions, std::vector<QARBaseUnknown*>{sketch});
    EXPECT_EQ(stored.count, c.count);
  }
}

// A sketch that gives no position (its only point lies at the item, or it has none) is refused
// with "PrtPattInp9": the pattern keeps its positions, the panel shows them, nothing is journaled,
// and the field takes the next pick.
TEST_P(UserPatternPositionsScenarioTest, ASketchThatGivesNoPositionIsRefused) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "no point" : "its point at the item");
    MakeScene(true);
    if (empty) AddPointsSketch("Empty.1", references, std::vector<Spot>{});
    const char* refused = empty ? "Empty.1" : "Centre.1";
    OpenEdit();
    const size_t mark = Journal().size();
    PickPosition(refused);
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp9"});
    EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
    EXPECT_EQ(ShownCount(), 4);
    EXPECT_EQ(SiteSpots(), kPoints1);
    EXPECT_TRUE(OKSensitive());
    EXPECT_TRUE(CallsSince(mark).empty());
    EXPECT_TRUE(EditRunning());
    PickPosition("Points.2");
    EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
    EXPECT_EQ(SiteSpots(), kPoints2);
    user->Cancel();
  }
}

// An inactive sketch brings no position: whatever the panel makes of the pick, the pattern keeps
// the positions it had and the command goes on.
TEST_P(UserPatternPositionsScenarioTest, AnInactiveSketchLeavesThePositionsAsTheyWere) {
  QARIMechanicalProperties_var(Named("Points.2"))->InActivate();
  OpenEdit();
  PickPosition("Points.2");
  EXPECT_TRUE(EditRunning());
  PickPosition("Points.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1"}));
}

// Without the 3D positions the field keeps one element: the last sketch picked.
TEST_P(UserPatternPositionsScenarioTest, EachSketchPickedTakesThePlaceOfTheLast) {
  OpenEdit();
  PickPosition("Points.2");
  PickPosition("Points.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  EXPECT_EQ(SiteSpots(), kPoints1);
  PickPosition("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_EQ(SiteSpots(), kPoints2);
  EXPECT_EQ(ShownCount(), 3);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternPositionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// ---- With the 3D positions ----------------------------------------------------------------------
using UserPattern3DPositionsScenarioTest = UserPattern3DScenarioTest;

TEST_P(UserPattern3DPositionsScenarioTest, SketchesPointsAndAxisSystemsAreHeldTogether) {
  OpenEdit();
  const size_t mark = Journal().size();
  PickPosition("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2"}));
  Spots both = kPoints1;
  both.insert(kPoints2.begin(), kPoints2.end());
  EXPECT_EQ(SiteSpots(), both);
  PickPosition("Vertex.1");
  PickPosition("Axis.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2", "Vertex.1", "Axis.1"}));
  Spots all = both;
  all.insert({10.0, 40.0});
  all.insert({40.0, 30.0});
  EXPECT_EQ(SiteSpots(), all);
  EXPECT_TRUE(ShownKeys().empty());
  const std::vector<std::string> calls = CallsSince(mark);
  ASSERT_EQ(calls.size(), 3u);
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("AddFeatureToLocatePositions ref(", 0), 0u) << call;
  user->OK();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1", "Points.2", "Vertex.1", "Axis.1"}));
}

// A pick of an element that is a position already takes it out; picked again, it is back.
TEST_P(UserPattern3DPositionsScenarioTest, APositionPickedAgainLeavesTheListAndComesBack) {
  OpenEdit();
  PickPosition("Points.2");
  PickPosition("Points.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_EQ(SiteSpots(), kPoints2);
  PickPosition("Points.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2", "Points.1"}));
  PickPosition("Points.1");
  PickPosition("Points.2");
  // With no position left the pattern cannot be validated, and the preview draws nothing.
  EXPECT_TRUE(ShownPositions().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_EQ(AllSites(), 0u);
  EXPECT_TRUE(PreviewSpots().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1"}));
}

// The remove button of the positions field takes one entry out, the count and the handles follow,
// and the removal is journaled as a pick of the entry again, which takes it out in a replay.
TEST_P(UserPattern3DPositionsScenarioTest, TheRemoveButtonTakesOnePositionOut) {
  OpenEdit();
  PickPosition("Points.2");
  ASSERT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2"}));
  const size_t mark = Journal().size();
  RemovePosition(1);
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_EQ(SiteSpots(), kPoints2);
  EXPECT_EQ(PreviewSpots(), kPoints2);
  EXPECT_EQ(ShownCount(), 3);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"AddFeatureToLocatePositions ref(sketch#)"});
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.2"}));
  EXPECT_EQ(stored.count, 3);
}

// A count typed, then a position removed: the count follows the positions left, and the macro of
// the OK, played again on the pattern as it was, gives the same positions and count.
TEST_P(UserPattern3DPositionsScenarioTest, APositionRemovedAfterACountTypedReplaysToTheSamePattern) {
  OpenEdit();
  PickPosition("Points.2");
  user->OK();
  QARReplayOverAnUndo replay;
  const Stored found = StoredInPattern();
  OpenEdit();
  TypeCount(2147483647);
  RemovePosition(1);
  user->OK();
  const Stored made = StoredInPattern();
  EXPECT_EQ(made.positions, NamedList({"Points.2"}));
  EXPECT_EQ(made.count, 3);
  replay.Undo(box.part);
  ASSERT_EQ(StoredInPattern().positions, found.positions);
  EXPECT_EQ(replay.Replay(box.part), "");
  const Stored replayed = StoredInPattern();
  EXPECT_EQ(replayed.positions, made.positions);
  EXPECT_EQ(replayed.count, made.count);
}

// The replace button designates an entry: the next element picked takes its place in one step.
TEST_P(UserPattern3DPositionsScenarioTest, TheReplaceButtonPutsTheNextPickInPlaceOfAPosition) {
  OpenEdit();
  PickPosition("Vertex.1");
  ASSERT_EQ(ShownPositions(), NamedList({"Points.1", "Vertex.1"}));
  const size_t mark = Journal().size();
  ReplacePosition(1, "Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Vertex.1", "Points.2"}));
  Spots expected = kPoints2;
  expected.insert({10.0, 40.0});
  EXPECT_EQ(SiteSpots(), expected);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"AddFeatureToLocatePositions ref(sketch#)"});
  // The replacement is done: the next pick adds again.
  PickPosition("Axis.1");
  EXPECT_EQ(ShownPositions(), NamedList({"Vertex.1", "Points.2", "Axis.1"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// A click on the positions field forgets an entry designated for replacement: the next pick adds.
TEST_P(UserPattern3DPositionsScenarioTest, AClickOnThePositionsFieldForgetsTheReplacement) {
  OpenEdit();
  if (Widget()) {
    auto* field = WidgetChild<QARKstVidMultiSelector>("PositionSelector");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->ClickReplaceButton(1));
  } else {
    auto* field = ClassicControl<QARZVNUISelectorMulti>("FraRefPos");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->PushBag());
    ASSERT_TRUE(field->GetZVNSelectorList()->SelectLine(0));
    ASSERT_TRUE(field->ReplaceSelected());
    // Closing the list panel ends the replacement too.
    ASSERT_TRUE(field->PushClose());
  }
  PickPosition("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2"}));
  user->Cancel();
}

// Cancel after every kind of change of the positions gives the part back as it was, journal
// included, and leaves no handle.
TEST_P(UserPattern3DPositionsScenarioTest, CancelGivesThePositionsBack) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Doubled");
  AddPoint("Grid.1", set, {20.0, 10.0});
  AddPoint("Grid.2", set, {20.0, 10.0});
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  PickPosition("Points.2");
  PickPosition("Doubled");
  RemovePosition(1);
  ReplacePosition(1, "Axis.1");
  PickAnchor("Point.B");
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_TRUE(ShownSites().empty());
  const Stored stored = StoredInPattern();
  EXPECT_EQ(stored.positions, NamedList({"Points.1"}));
  EXPECT_EQ(stored.anchor, nullptr);
}

// The labels of coinciding points go with the set when it is removed from the positions.
TEST_P(UserPattern3DPositionsScenarioTest, RemovingTheSetTakesItsLabelsAway) {
  MakeScene(false, {{&prt_pattern_3d, 1}});
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Doubled");
  AddPoint("Grid.1", set, {20.0, 10.0});
  AddPoint("Grid.2", set, {20.0, 10.0});
  AddPoint("Grid.3", set, {80.0, 40.0});
  OpenEdit();
  PickPosition("Doubled");
  ASSERT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp39"});
  ASSERT_EQ(OverlapLabels(), 2u);
  ASSERT_EQ(ShownPositions(), std::vector<QARBaseUnknown*>{set});
  RemovePosition(1);
  EXPECT_EQ(OverlapLabels(), 0u);
  EXPECT_TRUE(ShownPositions().empty());
  EXPECT_FALSE(OKSensitive());
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp39"});
  user->Cancel();
}

// A pattern whose positions are one geometrical set shows the set, not its points, when it is
// edited again.
TEST_P(UserPattern3DPositionsScenarioTest, APatternOfOneSetShowsTheSet) {
  MakeScene(false, {{&prt_pattern_3d, 1}});
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Corners");
  AddPoint("Corner.1", set, {10.0, 10.0});
  AddPoint("Corner.2", set, {90.0, 10.0});
  AddPoint("Corner.3", set, {90.0, 40.0});
  OpenEdit();
  PickPosition("Corners");
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(SiteSpots(), (Spots{{10.0, 10.0}, {90.0, 10.0}, {90.0, 40.0}}));
  EXPECT_EQ(ShownCount(), 4);
  user->OK();
  OpenEdit();
  EXPECT_EQ(ShownPositions(), std::vector<QARBaseUnknown*>{set});
  EXPECT_EQ(ShownCount(), 4);
  EXPECT_EQ(SiteSpots(), (Spots{{10.0, 10.0}, {90.0, 10.0}, {90.0, 40.0}}));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPattern3DPositionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// ---- Geometrical sets as positions: coinciding points -------------------------------------------
struct SetCase {
  const char* name;
  // The set's points; a point at z 0 when asked, and sketches of points beside them.
  std::vector<Spot> points;
  std::vector<std::vector<Spot>> sketches;
  bool pointAtTheOrigin;
  bool overlap;   // "PrtPattInp39" and the labels
  size_t labels;  // the coinciding elements labelled
};

const SetCase kSets[] = {
    {"Doubled", {{20.0, 10.0}, {80.0, 10.0}, {80.0, 10.0}, {80.0, 40.0}}, {}, false, true, 2},
    {"Tripled", {{20.0, 10.0}, {20.0, 10.0}, {20.0, 10.0}, {80.0, 40.0}}, {}, false, true, 3},
    {"Apart", {{20.0, 10.0}, {20.0 + 1e-9, 10.0}, {80.0, 40.0}}, {}, false, false, 0},
    // Elements that are not points never coincide with a point, nor with each other, wherever
    // they lie: a point at the origin beside a sketch, two sketches.
    {"PointAtTheOriginAndASketch", {{80.0, 40.0}}, {{{20.0, 10.0}, {30.0, 10.0}}}, true, false, 0},
    {"TwoSketches", {}, {{{20.0, 10.0}, {30.0, 10.0}}, {{70.0, 40.0}, {80.0, 40.0}}}, false, false, 0},
};

class UserPatternSetScenarioTest : public UserPatternScene,
                                   public testing::WithParamInterface<std::tuple<Generation, SetCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    QARSessionTest::SetUp();
    MakeScene(true, {{&prt_pattern_3d, 1}});
  }
  QARSpecObject* AddSet(const SetCase& c) {
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", c.name);
    int n = 0;
    for (const Spot& spot : c.points) AddPoint(("Grid." + std::to_string(++n)).c_str(), set, spot);
    if (c.pointAtTheOrigin) AddPoint("Origin.1", set, {0.0, 0.0}, 0.0);
    n = 0;
    for (const std::vector<Spot>& sketch : c.sketches)
      AddPointsSketch(("GridSketch." + std::to_string(++n)).c_str(), set, sketch);
    return set;
  }
};

TEST_P(UserPatternSetScenarioTest, ASetIsTakenAsAWholeAndItsCoincidingPointsAreLabelled) {
  const SetCase& c = std::get<1>(GetParam());
  QARSpecObject* set = AddSet(c);
  OpenEdit();
  const size_t mark = Journal().size();
  PickPosition(c.name);
  EXPECT_EQ(ShownKeys(), c.overlap ? std::vector<std::string>{"PrtPattInp39"} : std::vector<std::string>{});
  EXPECT_EQ(OverlapLabels(), c.labels);
  // The set is taken all the same, and shown as a whole.
  const std::vector<QARBaseUnknown*> shown = ShownPositions();
  EXPECT_NE(std::find(shown.begin(), shown.end(), set), shown.end());
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"AddFeatureToLocatePositions ref(geometricalSet#)"});
  EXPECT_TRUE(EditRunning());
  // The next pick takes the labels away.
  PickPosition("Points.2");
  EXPECT_EQ(OverlapLabels(), 0u);
  user->OK();
  EXPECT_FALSE(EditRunning());
}

INSTANTIATE_TEST_SUITE_P(Sets, UserPatternSetScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kSets)),
                         [](const testing::TestParamInfo<std::tuple<Generation, SetCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

// The set the pattern already uses, picked again, is not checked again.
class UserPatternSetAgainScenarioTest : public UserPatternScene {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(false, {{&prt_pattern_3d, 1}});
  }
};

TEST_F(UserPatternSetAgainScenarioTest, TheSetInUseIsNotCheckedAgain) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Doubled");
  int n = 0;
  for (const Spot& spot : std::vector<Spot>{{20.0, 10.0}, {20.0, 10.0}, {80.0, 40.0}})
    AddPoint(("Grid." + std::to_string(++n)).c_str(), set, spot);
  OpenEdit();
  PickPosition("Doubled");
  ASSERT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp39"});
  user->OK();
  OpenEdit();
  PickPosition("Doubled");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp39"});
  EXPECT_EQ(OverlapLabels(), 0u);
  user->Cancel();
}

}  // namespace

// The platform's user pattern: its positions taken in and out, the set it keeps apart, its grid
// measured from the item or the anchor (a sketch's points in the sketch's plane), the instances
// its positions give, the position services, the polyhedral test, the overlap labels' display
// record, and the replay of its position and anchor entries.
#include <gtest/gtest.h>

#include <memory>

#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"
#include "qar/zvnindicators.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Sets up a box part and a user pattern of its pad. The members pattern and user are two handles
// on the same object, one general and one for the pattern's own interface. Tests make points with
// Point, wrap an element with One, hand it to ModifyPositionsList, and read the outcome from the
// positions, the instance count or the grid through Vector. Row 0 of the grid is the item, so the
// first position is row 1.
class UserPatternHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    pattern = QARIPrtPatternFactory_var(box.part)->CreateUserPattern(QARISpecObject_var(box.pad));
    user = QARIUserPatt_var(pattern);
  }
  // Both handles are cleared before the base teardown runs, so the fixture holds no reference to
  // the pattern by then.
  void TearDown() override {
    user = nullptr;
    pattern = nullptr;
    QARSessionTest::TearDown();
  }
  // Without a father the point goes under the box's body. The pointer returned is plain: the local
  // handle gives up its reference on return, so the point lives on through the father it was
  // inserted under.
  QARSpecObject* Point(const char* name, double x, double y, double z, QARSpecObject* father = nullptr) {
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name, x, y, z));
    (father ? father : box.body)->InsertChild(made.get());
    return made.get();
  }
  static QARListValQARISpecObject_var One(QARSpecObject* element) {
    QARListValQARISpecObject_var list;
    list.Append(QARISpecObject_var(element));
    return list;
  }
  // The caller owns the grid it asks for, hence the unique_ptr. A null grid gives a default vector
  // instead of a null dereference, so the test fails at its comparison.
  QARMathVector Vector(int i) const {
    const std::unique_ptr<QARMathGridOfVectors> grid(user->GetGridOfVectors());
    return grid ? grid->GetVector(i, 0) : QARMathVector();
  }

  QARTestBoxPart box{};
  QARISpecObject_var pattern;
  QARIUserPatt_var user;
};

TEST_F(UserPatternHostTest, ANewUserPatternHasTheItemAloneAndItsSite) {
  ASSERT_TRUE(user);
  EXPECT_EQ(user->GetPositions().Size(), 0);
  // The item counts as an instance, so no positions still means a count of 1 and a grid of one
  // row.
  EXPECT_EQ(user->GetCurrentCount(), 1);
  EXPECT_TRUE(QARIPrtSite_var(user->GetSite()));
  const std::unique_ptr<QARMathGridOfVectors> grid(user->GetGridOfVectors());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetFirstSize(), 1);
}

TEST_F(UserPatternHostTest, AnElementAlreadyAmongThePositionsLeavesThem) {
  QARSpecObject* a = Point("A", 150, 25, 10);
  EXPECT_EQ(user->ModifyPositionsList(One(a)), 1);
  EXPECT_EQ(user->GetPositions().Size(), 1);
  // Measured from the box's centre (50, 25, 10).
  EXPECT_EQ(Vector(1), QARMathVector(100, 0, 0));
  // The same call with the same element now takes it out. It returns 1 for the change either way,
  // and 0 for an empty list.
  EXPECT_EQ(user->ModifyPositionsList(One(a)), 1);
  EXPECT_EQ(user->GetPositions().Size(), 0);
  EXPECT_EQ(user->ModifyPositionsList(QARListValQARISpecObject_var()), 0);
}

TEST_F(UserPatternHostTest, TheAnchorIsWhereTheInstancesAreMeasuredFrom) {
  QARSpecObject* a = Point("A", 150, 25, 10);
  QARSpecObject* anchor = Point("Anchor", 0, 0, 0);
  user->ModifyPositionsList(One(a));
  // The anchor comes after the position, so the vector read below must reflect an anchor set
  // later. With the origin as reference the point's own coordinates come back, where the box's
  // centre would give (100, 0, 0).
  user->SetAnchor(QARISpecObject_var(anchor));
  double x = 0, y = 0, z = 0;
  user->GetReferencePoint(x, y, z);
  EXPECT_EQ(QARMathPoint(x, y, z), QARMathPoint(0, 0, 0));
  EXPECT_EQ(Vector(1), QARMathVector(150, 25, 10));
}

TEST_F(UserPatternHostTest, ASketchsPointsMoveTheItemInTheSketchsPlane) {
  QARSpecObject* sketch = QARSceneBuilder::AddSketch("Corners", box.body, QARMathPlane(), 200, 100);
  user->ModifyPositionsList(One(sketch));
  // The corner (200, 0) less the centre (50, 25) gives (150, -25). The third component is 0 and
  // not -10, because the move stays in the sketch's plane although the centre lies at height 10.
  EXPECT_EQ(Vector(2), QARMathVector(150, -25, 0));
  // The four corners, none where the item stands.
  EXPECT_EQ(user->CountPositionInstances(), 4);
  // Without 3D positions the pattern has one position element, which another replaces.
  QARSpecObject* a = Point("A", 150, 25, 10);
  // The point takes the sketch's place instead of joining it, so the instances drop from four to
  // one.
  EXPECT_EQ(user->SetPositionElement(QARISpecObject_var(a)), 1);
  EXPECT_EQ(user->GetPositions().Size(), 1);
  EXPECT_EQ(user->CountPositionInstances(), 1);
}

TEST_F(UserPatternHostTest, AGeometricalSetGivenAsAWholeIsKeptApartUntilItLeaves) {
  QARSpecObject_var set = QARSpecObject_var::Adopt(QARSpecObject::Create("GeometricalSet", "Set"));
  box.part->InsertChild(set.get());
  // The two points go into the set and not under the body, so the pattern can reach them only
  // through the set it is given.
  Point("P1", 10, 10, 10, set.get());
  Point("P2", 20, 20, 20, set.get());
  user->ModifyPositionsList(One(set.get()));
  const QARISpecAttrAccess_var access(pattern);
  // The attribute is read directly to see where the set itself is kept; positions in this list
  // count from 1.
  ASSERT_EQ(access->GetListSize("UserPatternListSpec"), 1);
  EXPECT_EQ(access->GetSpecObjectFromList("UserPatternListSpec", 1).get(), QARISpecObject_var(set.get()).get());
  // The set's two points make the instances; the set as such adds none.
  EXPECT_EQ(user->CountPositionInstances(), 2);
  QARListValQARISpecObject_var elements;
  int extra = 0;
  // The service expands the list it is handed: one set goes in, its two points come out.
  QARPrtPatternServices::Compute3DUserPatternEltsFromList(pattern, One(set.get()), elements, extra);
  EXPECT_EQ(elements.Size(), 2);
  // Giving the set again withdraws it, and the list kept apart must empty along with the
  // positions.
  user->ModifyPositionsList(One(set.get()));
  EXPECT_EQ(access->GetListSize("UserPatternListSpec"), 0);
}

TEST_F(UserPatternHostTest, APolyhedralElementIsToldApart) {
  QARSpecObject* a = Point("A", 0, 0, 0);
  // The answer is 1 for a plain point and 0 once the Polyhedral attribute is 1, so a caller
  // looking for polyhedral elements has to test for 0.
  EXPECT_EQ(QARGmoUtilitiesBody::HasACGMPolyhedralTopology(a), 1);
  a->SetAttribute("Polyhedral", 1);
  EXPECT_EQ(QARGmoUtilitiesBody::HasACGMPolyhedralTopology(a), 0);
}

TEST(FeatureIndicatorTest, TheInformationKindHasItsIconColourAndSizes) {
  QARFeatureIndicatorRecord record;
  // Kind 0 is refused. The next check is an ASSERT because the record's fields mean something only
  // after a successful call.
  EXPECT_EQ(MakeFeatureIndicatorStyle(record, 0), E_INVALIDARG);
  ASSERT_EQ(MakeFeatureIndicatorStyle(record, kQARFeatureIndicatorInformation), S_OK);
  EXPECT_EQ(record.icon, "I_StInfoP2.bmp");
  EXPECT_EQ(record.colour, 246);
  EXPECT_DOUBLE_EQ(record.textSize, 10.0);
  EXPECT_DOUBLE_EQ(record.frameSize, 25.0);
}

TEST_F(UserPatternHostTest, TheJournalOfPositionsAnchorAndStepReplaysThePattern) {
  QARSpecObject* a = Point("A", 150, 25, 10);
  QARSpecObject* anchor = Point("Anchor", 0, 0, 0);
  QARSpecObject* step = Point("Step", 10, 0, 0);
  // Made once the three points exist and before the first line is logged. The checks at the end
  // compare against the same point pointers, so the points have to outlive the undo.
  QARReplayOverAnUndo replay;
  // The lines are only logged, never carried out on the pattern here, so a position, anchor or
  // step found after the replay can come only from them.
  for (const auto& [method, element] : {std::pair{"AddFeatureToLocatePositions", a},
                                        std::pair{"put_AnchorPoint", anchor}, std::pair{"put_Step", step}}) {
    QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    ASSERT_TRUE(item);
    item->SetMethod(method, 0);
    item->SetReceiver(OrvekPattern::ClassName(), OrvekPattern_var(pattern).get());
    item->SetObjectArgument(1, GetReferenceFromSpec(element).get(), 1, 1);
    QARIExecLogEnv::InsertLogItem(item.get());
  }
  replay.Undo(box.part);
  // The pattern must have no position at this stage, or finding one after the replay would prove
  // nothing.
  ASSERT_EQ(user->GetPositions().Size(), 0);
  EXPECT_EQ(replay.Replay(box.part), "");
  ASSERT_EQ(user->GetPositions().Size(), 1);
  EXPECT_EQ(user->GetAnchor().get(), QARISpecObject_var(anchor).get());
  EXPECT_EQ(user->GetStep().get(), QARISpecObject_var(step).get());
  // The count follows the position: the item and the point.
  EXPECT_EQ(user->GetInstanceCountParameter()->GetIntegerValue(), 2);
}

}  // namespace

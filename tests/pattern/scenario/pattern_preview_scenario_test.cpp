// The user's paths through the instance preview of what a pattern of a pattern and a mirror will
// make: the rectangular pattern of a circular pattern repeats the edges of both levels at each
// instance's place, or draws one copy when its pattern object asks for it; the mirror draws one
// reflected copy, asks the mirror to compute its copies again when it keeps their definitions
// (not on the first drawing of an edited mirror), follows a new plane, and shows the mirror's
// update error instead of a drawing. A pattern of a list repeats the edges of every listed item,
// each read through the item's geometry access; in the shape context a pattern of a pattern
// leaves none of the bodies it assembled for the drawing in the modeler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PatternPreviewScenario.h"
#include "qar/bodycombine.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/geometryaccess.h"
#include "qar/features/mirror.h"
#include "qar/features/patternpreview.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "testkit/QARPanelGeneration.h"

namespace {

constexpr const char* kRectangular = "QARPrtCreateRectangularPatternCommand";
constexpr const char* kMirror = "QARPrtModifyNewMirrorCommand";

class PatternPreviewScenarioTest : public PatternPreviewScene {
 protected:
  // The rectangular pattern of the circular one, started on it picked first, its first direction
  // along Line.X; its default first spacing puts the second instance 20 mm along x.
  void StartRectangularOfCircular() {
    QARPreselect(circular);
    user->Start(kRectangular);
    ASSERT_NE(Definition(), nullptr);
    user->Select("CartesianPattern", "Direction1");
    user->Click("FraRefDir1");
    user->Pick("Line.X");
  }
  // The mirror of Boss about Plane.Mid, as the user picks them.
  void StartMirrorOfBoss() {
    user->Start(kMirror);
    ASSERT_NE(Definition(), nullptr);
    user->Pick("Plane.Mid");
    user->Pick("Boss");
  }
  void PickPlane(const char* plane) {
    user->Click("MirrorElement");
    user->Pick(plane);
  }
  // Every end of every edge the item's bag draws lies between low and high along x.
  static void ExpectEdgesBetween(QAR3DBagRep* item, float low, float high) {
    const std::vector<QAR3DLineRep*> edges = Edges(item);
    ASSERT_FALSE(edges.empty());
    for (QAR3DLineRep* edge : edges)
      for (const QARMathPointf& end : {edge->GetStart(), edge->GetEnd()}) {
        EXPECT_GE(end.x, low);
        EXPECT_LE(end.x, high);
      }
  }
};

// The rectangular pattern of a circular pattern: its one moved instance repeats, 20 mm along x,
// the item's bag, which holds the edges of the circular pattern's body combined with the body of
// the Boss it copies; when the host cannot combine the levels, the level below is left out and no
// message is shown; Cancel leaves the part without the new pattern.
TEST_F(PatternPreviewScenarioTest, APatternOfAPatternRepeatsTheEdgesOfBothLevelsAtEachInstance) {
  StartRectangularOfCircular();
  ASSERT_NE(Preview(), nullptr);
  std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  ExpectCopyLook(copies[0]);
  const QARMathPointf moved = Placed(copies[0], QARMathPoint(20, 25, 25));
  EXPECT_FLOAT_EQ(moved.x, 40.0f);
  EXPECT_FLOAT_EQ(moved.y, 25.0f);
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(circular) + EdgeCount(boss));

  QARBodyCombineControl::FailNextCombines(-1);
  user->Type("FirstNumber", "3");
  copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(ItemOf(copies[0]), ItemOf(copies[1]));
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(circular));
  EXPECT_TRUE(ShownKeys().empty());
  QARBodyCombineControl::FailNextCombines(0);

  user->Cancel();
  EXPECT_EQ(box.part->CountDescendantsOfType("RectPattern"), 0);
}

// A pattern of a user-defined feature instance repeats the edges of the instance's result: the
// body of the last of its components, "Leg" (x from 66 to 74), not the first one's.
TEST_F(PatternPreviewScenarioTest, APatternOfAUserFeatureRepeatsTheBodyOfItsResult) {
  QARSpecObject* udf = QARAddTestFeature(box.body, "UdfFeatureInstance", "UserFeature.1");
  ASSERT_NE(udf, nullptr);
  QARSceneBuilder::AddCylinder("Foot", udf, QARMathPoint(20, 10, 20), 2, 3);
  QARSpecObject* leg = QARSceneBuilder::AddCylinder("Leg", udf, QARMathPoint(70, 25, 20), 4, 6);
  // The instance gives a solid, which may be patterned.
  udf->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSolid));
  QARSceneBuilder::SetUpToDate(udf);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(udf));
  QARPreselect(udf);
  user->Start(kRectangular);
  ASSERT_NE(Definition(), nullptr);
  user->Select("CartesianPattern", "Direction1");
  user->Click("FraRefDir1");
  user->Pick("Line.X");
  const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(leg));
  ExpectEdgesBetween(ItemOf(copies[0]), 66.0f, 74.0f);
  user->Cancel();
}

// When the pattern object of a pattern of a pattern answers its first query, the preview draws one
// copy, placed by the pattern's global transformation (none here: it stands on the item).
TEST_F(PatternPreviewScenarioTest, APatternOfAPatternWhoseFirstQueryAnswersDrawsOneCopy) {
  StartRectangularOfCircular();
  ASSERT_NE(Edited(), nullptr);
  QARPrtPatternPreviewControl::SetFirstQuery(Edited(), true);
  user->Type("FirstNumber", "3");
  const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  ExpectCopyLook(copies[0]);
  const QARMathPointf placed = Placed(copies[0], QARMathPoint(20, 25, 25));
  EXPECT_FLOAT_EQ(placed.x, 20.0f);
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(circular) + EdgeCount(boss));
  user->Cancel();
}

// The edit of the circular pattern of Boss about Line.Z (x = 50, y = 25): each copy moves Boss
// round the axis and, the instances aligned radially, turns it by the same angle; once the
// alignment is switched off the copies keep Boss's orientation.
TEST_F(PatternPreviewScenarioTest, EachCopyOfACircularPatternTurnsWithItsInstanceWhileAligned) {
  user->Edit("CircPattern.1");
  ASSERT_NE(Definition(), nullptr);
  const QARMathPoint centre(20, 25, 25);
  const auto expectTurns = [&](bool aligned) {
    const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
    ASSERT_GE(copies.size(), 2u);
    for (QAR3DBagRep* copy : copies) {
      const QARMathPointf at = Placed(copy, centre);
      const QARMathPointf tip = Placed(copy, QARMathPoint(21, 25, 25));
      EXPECT_NEAR(std::hypot(at.x - 50.0, at.y - 25.0), 30.0, 1e-3);
      // The angle the copy moved Boss round the axis, and the one it turned Boss's x direction.
      const double moved = std::atan2(at.y - 25.0, at.x - 50.0) - std::atan2(0.0, -30.0);
      const double turned = std::atan2(tip.y - at.y, tip.x - at.x);
      const double expected = aligned ? moved : 0.0;
      EXPECT_NEAR(std::remainder(turned - expected, 2.0 * M_PI), 0.0, 1e-4) << at.x << ", " << at.y;
    }
  };
  expectTurns(true);
  user->Click("RotationStatus");
  expectTurns(false);
  user->Cancel();
}

// A mirror of Boss about Plane.Mid draws one copy, Boss reflected to x = 80; once the mirror keeps
// its objects' definitions the preview has it compute its copies before each drawing and draws them
// where they stand (no transformation), about Plane.Quarter once that plane is picked; OK keeps the
// mirror.
TEST_F(PatternPreviewScenarioTest, AMirrorDrawsOneReflectedCopyAndIsComputedAgainWhenItsPlaneChanges) {
  StartMirrorOfBoss();
  QARSpecObject* mirror = Edited();
  ASSERT_NE(mirror, nullptr);
  std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  ExpectCopyLook(copies[0]);
  const QARMathPointf reflected = Placed(copies[0], QARMathPoint(20, 25, 25));
  EXPECT_FLOAT_EQ(reflected.x, 80.0f);
  EXPECT_FLOAT_EQ(reflected.y, 25.0f);
  ExpectEdgesBetween(ItemOf(copies[0]), 10.0f, 30.0f);
  auto* all = dynamic_cast<QAR3DBagRep*>(Drawn());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->GetThickness(), 1);
  EXPECT_EQ(all->GetInheritanceModes(), std::vector<int>{16});
  EXPECT_EQ(QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror), 0);

  user->Check("CheckDesignIntent", true);
  const int computed = QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror);
  EXPECT_GE(computed, 1);
  copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_FLOAT_EQ(Placed(copies[0], QARMathPoint(20, 25, 25)).x, 20.0f);
  ExpectEdgesBetween(ItemOf(copies[0]), 70.0f, 90.0f);

  PickPlane("Plane.Quarter");
  EXPECT_GT(QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror), computed);
  copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  ExpectEdgesBetween(ItemOf(copies[0]), 20.0f, 40.0f);
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_EQ(box.part->CountDescendantsOfType("Mirror"), 1);
}

// A mirror of Boss and Pad.1 about Plane.Mid keeps its objects' definitions, as a mirror of a
// list does: it draws one copy where its kept copies stand, repeating the edges of both reflected
// objects (Boss's about x = 80).
TEST_F(PatternPreviewScenarioTest, AMirrorOfTwoObjectsDrawsTheKeptCopiesOfBoth) {
  StartMirrorOfBoss();
  user->Pick("Pad.1");
  ASSERT_NE(Edited(), nullptr);
  ASSERT_EQ(QARIPrtPattern_var(Edited())->GetItems().Size(), 2);
  ASSERT_EQ(QARIPrtPattern_var(Edited())->GetKeepSpecMode(), 1);
  const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  ExpectCopyLook(copies[0]);
  EXPECT_FLOAT_EQ(Placed(copies[0], QARMathPoint(20, 25, 25)).x, 20.0f);
  const std::vector<QAR3DLineRep*> edges = Edges(ItemOf(copies[0]));
  EXPECT_EQ(edges.size(), EdgeCount(boss) + EdgeCount(box.pad));
  const auto aboutTheReflectedBoss = [](QAR3DLineRep* edge) {
    return edge->GetStart().x > 74.0f && edge->GetStart().x < 86.0f;
  };
  EXPECT_EQ(static_cast<size_t>(std::count_if(edges.begin(), edges.end(), aboutTheReflectedBoss)), EdgeCount(boss));
  EXPECT_TRUE(ShownKeys().empty()) << testing::PrintToString(ShownKeys());
  user->Cancel();
}

// The mirror's computation fails while the preview is drawn: the error panel shows the update
// error as "PrtPattInp13" with the name of the mirror's copies and the diagnostic, any other error
// as "PrtInt4", and that drawing shows nothing.
struct RecomputeFailure {
  const char* name;
  bool updateError;
  const char* key;
};
class MirrorRecomputeFailureTest : public PatternPreviewScenarioTest,
                                   public testing::WithParamInterface<RecomputeFailure> {};

TEST_P(MirrorRecomputeFailureTest, AFailedComputationIsShownInsteadOfTheDrawing) {
  StartMirrorOfBoss();
  QARSpecObject* mirror = Edited();
  ASSERT_NE(mirror, nullptr);
  user->Check("CheckDesignIntent", true);
  ASSERT_NE(Drawn(), nullptr);
  if (GetParam().updateError)
    QARMfUpdateControl::FailNextUpdates(mirror, "The copy leaves the part");
  else
    QARMfUpdateControl::FailNextUpdateWith(mirror, new QARError("HostFault", "QARHostErrors"), nullptr);
  PickPlane("Plane.Quarter");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{GetParam().key});
  if (GetParam().updateError) {
    EXPECT_NE(ShownText("PrtPattInp13").find("Copies"), std::string::npos) << ShownText("PrtPattInp13");
    EXPECT_NE(ShownText("PrtPattInp13").find("The copy leaves the part"), std::string::npos);
  }
  EXPECT_EQ(Drawn(), nullptr);

  PickPlane("Plane.Mid");
  EXPECT_NE(Drawn(), nullptr);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Failures, MirrorRecomputeFailureTest,
                         testing::Values(RecomputeFailure{"UpdateError", true, "PrtPattInp13"},
                                         RecomputeFailure{"OtherError", false, "PrtInt4"}),
                         [](const testing::TestParamInfo<RecomputeFailure>& info) { return info.param.name; });

// The edit of a mirror that keeps its objects' definitions, with the mirror edited as a result of
// its own: its first drawing uses the copies as they are; the next one, after a plane is picked,
// has them computed again.
TEST_F(PatternPreviewScenarioTest, AnEditedMirrorIsNotComputedForItsFirstDrawing) {
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  StartMirrorOfBoss();
  user->Check("CheckDesignIntent", true);
  const std::string name = Edited()->GetName().str();
  user->OK();
  QARSpecObject* mirror = Named(name.c_str());
  ASSERT_NE(mirror, nullptr);
  const int before = QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror);

  user->Edit(name);
  ASSERT_NE(Definition(), nullptr);
  EXPECT_NE(Drawn(), nullptr);
  EXPECT_EQ(QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror), before);
  PickPlane("Plane.Quarter");
  EXPECT_EQ(QARPrtPatternPreviewControl::GetMirrorRecomputeCount(mirror), before + 1);
  user->Cancel();
  prt_mirror_as_result = 0;
}

// Several items, with either panel: the user adds Pad.1 to the circular pattern of Boss in its
// objects field (the classic field's list opened), so that the pattern repeats the list of both; every copy repeats one
// bag of the edges of both items, the box's (x from 0 to 100) beside the boss's. Cancel leaves the pattern of Boss
// alone.
class PatternListPreviewTest : public PatternPreviewScenarioTest, public testing::WithParamInterface<Generation> {};

TEST_P(PatternListPreviewTest, EveryCopyOfAListRepeatsTheEdgesOfEveryListedItem) {
  const bool widget = GetParam() == Generation::Widget;
  QARSetVidDisplayRequired(widget);
  user->Edit("CircPattern.1");
  ASSERT_NE(Definition(), nullptr);
  const size_t alone = Edges(ItemOf(Copies(Drawn()).front())).size();
  EXPECT_EQ(alone, EdgeCount(boss));
  user->Click(widget ? "ObjToPattSelector" : "FraItem");
  if (!widget) {
    ASSERT_TRUE(OpenObjectList());
  }
  user->Pick("Pad.1");
  ASSERT_TRUE(QARIPrtPattern_var(circular)->GetListFlag());
  const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_GE(copies.size(), 2u);
  for (QAR3DBagRep* copy : copies) EXPECT_EQ(ItemOf(copy), ItemOf(copies[0]));
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(boss) + EdgeCount(box.pad));
  ExpectEdgesBetween(ItemOf(copies[0]), 0.0f, 100.0f);
  EXPECT_TRUE(ShownKeys().empty()) << testing::PrintToString(ShownKeys());
  user->Cancel();
  EXPECT_EQ(QARIPrtPattern_var(circular)->GetItems().Size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternListPreviewTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

// A list of items of every kind a pattern takes, in the volume context: a solid feature (Boss), a
// body (Body.2, whose result is Pad.2's cylinder), a surface of the shape design, a plane and a
// user-defined feature instance. Every copy repeats the edges of each item's geometry as its
// geometry access gives them: none of the plane's; an item whose geometry cannot be read (its
// access switched off) adds none.
struct ListedKinds {
  const char* name;
  const char* unreadable;  // the item whose geometry access is off, or null
};
class PatternOfKindsPreviewTest : public PatternPreviewScenarioTest, public testing::WithParamInterface<ListedKinds> {};

TEST_P(PatternOfKindsPreviewTest, EachListedItemAddsTheEdgesOfItsGeometry) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARSpecObject* surface =
      QARAddSurface(Named("References"), "Surface.1",
                    QARMathPlane(QARMathPoint(0, 0, 50), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 10, 10);
  QARSpecObject* udf = QARAddTestFeature(box.body, "UdfFeatureInstance", "UserFeature.1");
  QARSpecObject* leg = QARSceneBuilder::AddCylinder("Leg", udf, QARMathPoint(70, 25, 20), 4, 6);
  QARSceneBuilder::SetUpToDate(udf);
  const std::vector<std::pair<QARSpecObject*, size_t>> items = {{boss, EdgeCount(boss)},
                                                                {second.body, EdgeCount(second.pad)},
                                                                {surface, 4u},
                                                                {Named("Plane.Quarter"), 0u},
                                                                {udf, EdgeCount(leg)}};
  circular->SetAttribute("ContextCode", 4);
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(QARISpecObject_var(circular), 1);
  size_t expected = 0;
  for (const auto& [item, edges] : items) {
    if (item != boss) QARIPrtPattern_var(circular)->ToggleItem(QARISpecObject_var(item));
    const bool unreadable = GetParam().unreadable && item == Named(GetParam().unreadable);
    if (unreadable) QARSwitchInterfaceOff(item, "QARIMfGeometryAccess");
    if (!unreadable) expected += edges;
  }
  ASSERT_EQ(QARIPrtPattern_var(circular)->GetItems().Size(), 5);
  user->Edit("CircPattern.1");
  ASSERT_NE(Definition(), nullptr);
  const std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_GE(copies.size(), 2u);
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), expected);
  EXPECT_TRUE(ShownKeys().empty()) << testing::PrintToString(ShownKeys());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternOfKindsPreviewTest,
                         testing::Values(ListedKinds{"EveryGeometryRead", nullptr},
                                         ListedKinds{"SurfaceUnread", "Surface.1"}, ListedKinds{"BodyUnread", "Body.2"},
                                         ListedKinds{"UserFeatureUnread", "UserFeature.1"}),
                         [](const testing::TestParamInfo<ListedKinds>& info) { return info.param.name; });

// The edit of a rectangular pattern of the circular pattern in the shape context (code 3): its
// copies repeat the edges of both levels assembled into one body, and once each drawing is made
// no body the drawing assembled is left in the modeler, nor after a new count or Cancel.
TEST_F(PatternPreviewScenarioTest, AShapeContextPatternOfAPatternLeavesNoAssembledBodyInTheModeler) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(circular));
  QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateRectPattern(
      QARISpecObject_var(circular), QARISpecObject_var(Named("Line.X")), QARISpecObject_var(), 2, 1, 20.0, 20.0);
  QARSpecObject* rectangular = QARSpecObject::From(made.get());
  ASSERT_NE(rectangular, nullptr);
  rectangular->SetAttribute("ContextCode", 3);
  QARSceneBuilder::SetUpToDate(rectangular);
  const int bodies = QARBodyModel::GetBodyCount();
  user->Edit(rectangular->GetName().str());
  ASSERT_NE(Definition(), nullptr);
  std::vector<QAR3DBagRep*> copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Edges(ItemOf(copies[0])).size(), EdgeCount(circular) + EdgeCount(boss));
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  user->Type("FirstNumber", "3");
  copies = Copies(Drawn());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(Edges(ItemOf(copies[1])).size(), EdgeCount(circular) + EdgeCount(boss));
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  user->Cancel();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
}

}  // namespace

// Rectangular patterns as the part-design library presents them: the factory's pattern of a pad
// along a line and a plane, its grid of positions by counts, spacings, rows and orientations, the
// unequal spacings of a direction, the site of instance states with its opening pairs, the items
// toggled in and out of a list, and the list mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qar/features/events.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/undo.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"

namespace {

class PatternHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    line = QARSceneBuilder::AddLine("Line.X", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(10, 0, 0));
    plane = QARSceneBuilder::AddPlane("Plane.XY", sample.part, QARMathPlane());
    pattern =
        QARIPrtPatternFactory_var(sample.part)
            ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(line), nullptr, 3, 2, 30.0, 70.0);
  }
  void TearDown() override {
    pattern = nullptr;
    QARSessionTest::TearDown();
  }
  std::unique_ptr<QARMathGridOfVectors> Grid() {
    return std::unique_ptr<QARMathGridOfVectors>(rect()->GetGridOfVectors());
  }
  QARIRectPatt_var rect() { return QARIRectPatt_var(pattern); }

  QARSamplePart sample{};
  QARSpecObject* line = nullptr;
  QARSpecObject* plane = nullptr;
  QARISpecObject_var pattern;
};

TEST_F(PatternHostTest, TheFactoryMakesAPatternOfTheItemAlongItsReferences) {
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->GetType(), QARString("RectPattern"));
  EXPECT_EQ(rect()->GetItem().get(), QARISpecObject_var(sample.pad).get());
  EXPECT_EQ(rect()->GetInstanceCount(1), 3);
  EXPECT_DOUBLE_EQ(rect()->GetSpacing(2), 70.0);
  EXPECT_TRUE(rect()->GetFirstOrientation());
  EXPECT_TRUE(QARIPrtSite_var(rect()->GetSite()));
  const auto grid = Grid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetFirstSize(), 3);
  EXPECT_EQ(grid->GetSecondSize(), 2);
  EXPECT_DOUBLE_EQ(grid->GetVector(2, 1).GetX(), 60.0);
  EXPECT_DOUBLE_EQ(grid->GetVector(2, 1).GetY(), 70.0);
}

TEST_F(PatternHostTest, RowsAndOrientationsMoveTheGridAroundTheItem) {
  rect()->GetRowParameter(1)->Valuate(2);
  rect()->SetSecondOrientation(false);
  const auto grid = Grid();
  EXPECT_DOUBLE_EQ(grid->GetVector(1, 0).GetX(), 0.0);
  EXPECT_DOUBLE_EQ(grid->GetVector(0, 1).GetX(), -30.0);
  EXPECT_DOUBLE_EQ(grid->GetVector(0, 1).GetY(), -70.0);
  int i = -1, j = -1;
  QARIPattern_var(pattern)->GetGridIndices(i, j);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 0);
}

TEST_F(PatternHostTest, APlaneGivesBothDirectionsItsAxes) {
  rect()->SetFirstDirection(QARISpecObject_var(plane));
  rect()->SetSecondDirection(QARISpecObject_var(plane));
  EXPECT_DOUBLE_EQ(rect()->GetFirstDirection().GetX(), 1.0);
  EXPECT_DOUBLE_EQ(rect()->GetSecondDirection().GetY(), 1.0);
}

TEST_F(PatternHostTest, WithoutReferenceThereIsNoGrid) {
  rect()->SetFirstDirection(nullptr);
  EXPECT_FALSE(Grid());
}

TEST_F(PatternHostTest, UnequalSpacingsLayTheirDirectionEntryByEntry) {
  QARIPrtPattSpacing_var spacing(pattern);
  rect()->SetSpacingMode(1, 3);
  spacing->SetListSize(3, 1);
  spacing->SetValue(2, 1, 10.0);
  spacing->SetValue(3, 1, 25.0);
  int size = 0;
  spacing->GetListSize(size, 1);
  EXPECT_EQ(size, 3);
  EXPECT_DOUBLE_EQ(Grid()->GetVector(2, 0).GetX(), 35.0);
  int index = -1;
  spacing->GetSpacingIndex(spacing->GetSpacingParameter(3, 1).get(), index, 1);
  EXPECT_EQ(index, 3);
  spacing->RemoveEntry(3, 1);
  spacing->GetListSize(size, 1);
  EXPECT_EQ(size, 2);
}

TEST_F(PatternHostTest, TheSiteKeepsStatesByIndicesAndCountsItsOpenings) {
  QARIPrtSite_var site(rect()->GetSite());
  site->Open();
  site->OpenAccess();
  EXPECT_EQ(site->GetInstanceState(1, 1), -1);
  site->SetInstanceState(1, 1, 0);
  EXPECT_EQ(site->GetInstanceState(1, 1), 0);
  site->SetInstanceState(1, 1, -1);
  EXPECT_EQ(site->GetInstanceState(1, 1), -1);
  EXPECT_EQ(site->GetOpenCount(), 1);
  site->Close(1);
  EXPECT_EQ(site->GetOpenCount(), 0);
}

// A pattern of many instances keeps its states in one table of its site: a roll-back puts every
// state back and tells the pattern's followers once, and a site given the same table (as a copy of
// the site is) changes its own, never the original's.
TEST_F(PatternHostTest, TheSiteStatesRollBackAndACopiedSiteChangesItsOwnTable) {
  QARSpecObject* siteObject = QARSpecObject::From(rect()->GetSite().get());
  QARIPrtSite_var site(siteObject);
  site->SetInstanceState(0, 1, 0);
  const std::string before = QARModelFingerprint(sample.part);
  int restored = 0;
  QARIModelEvents_var(QARSpecObject::From(pattern.get()))->GetDispatcher()->AddCallback([&](QARNotification* event) {
    if (auto* r = dynamic_cast<QARRestored*>(event); r && r->GetObject() == siteObject) ++restored;
  });
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) site->SetInstanceState(i, j, 2);
  site->SetInstanceState(0, 1, -1);
  EXPECT_NE(QARModelFingerprint(sample.part), before);
  EXPECT_NE(QARModelFingerprint(sample.part).find("State.2.1 = 2"), std::string::npos);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  EXPECT_EQ(site->GetInstanceState(0, 1), 0);
  EXPECT_EQ(site->GetInstanceState(2, 1), -1);
  EXPECT_EQ(restored, 1);

  QARSpecObject_var copy = QARSpecObject_var::Adopt(QARSpecObject::Create(QARPatternSiteType, "Site.Copy"));
  copy->SetAttribute("States", QARBaseUnknown_var(siteObject->GetObject("States")));
  QARIPrtSite_var copied(copy.get());
  EXPECT_EQ(copied->GetInstanceState(0, 1), 0);
  copied->SetInstanceState(0, 1, 1);
  EXPECT_EQ(copied->GetInstanceState(0, 1), 1);
  EXPECT_EQ(site->GetInstanceState(0, 1), 0);
}

// A macro's unequal count of a direction gives the entries it adds the direction's equal spacing,
// and the item's own entry, in a list that was empty, stands back by the spacings before its row.
TEST_F(PatternHostTest, TheUnequalCountOfAMacroStartsTheSpacingsFromTheEqualSpacing) {
  struct Case {
    int row;
    int count;
    std::vector<double> spacings;
  };
  const Case cases[] = {{1, 3, {0.0, 30.0, 30.0}}, {3, 3, {-60.0, 30.0, 30.0}}, {1, 1, {0.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    rect()->GetRowParameter(1)->Valuate(c.row);
    QARMacroJournal::StartRecording();
    const int before = QARMacroJournal::GetItemCount();
    QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    ASSERT_TRUE(item);
    item->SetMethod("SetUnequalInstanceNumber", 0);
    item->SetReceiver(OrvekRectPattern::ClassName(), OrvekRectPattern_var(pattern).get());
    item->SetIntegerArgument(1, c.count);
    item->SetIntegerArgument(2, 1);
    QARIExecLogEnv::InsertLogItem(item.get());
    const QARMacroScript script = QARMacroScript::Capture(sample.part, before + 1);
    QARMacroJournal::StopRecording();
    EXPECT_EQ(script.Replay(sample.part), "");
    const QARIPrtPattSpacing_var spacing(pattern);
    int size = 0;
    spacing->GetListSize(size, 1);
    std::vector<double> values;
    for (int k = 1; k <= size; ++k) values.push_back(spacing->GetValue(k, 1));
    EXPECT_EQ(values, c.spacings);
    QARUndoLog::Get().RollbackTo(mark);
  }
}

TEST_F(PatternHostTest, ListModeTakesTheItemIntoTheListAndBack) {
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
  QARIPrtPattern_var common(pattern);
  EXPECT_TRUE(common->GetListFlag());
  common->ToggleItem(QARISpecObject_var(sample.shaft));
  EXPECT_EQ(QARIPrtPatternObj_var(pattern)->GetItemList().Size(), 2);
  common->ToggleItem(QARISpecObject_var(sample.pad));
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 0);
  EXPECT_FALSE(common->GetListFlag());
  EXPECT_EQ(common->GetItemToCopy().get(), QARISpecObject_var(sample.shaft).get());
}

}  // namespace

namespace {

// The layout options of a rectangular pattern refuse what the pattern cannot be: a half step
// without a stagger, identical instances while a direction is driven by spacing and length, a
// stagger kind other than the two directions; a refusal changes nothing.
TEST_F(PatternHostTest, TheLayoutOptionsRefuseWhatThePatternCannotBe) {
  EXPECT_EQ(rect()->SetHalfStep(1), E_FAIL);
  EXPECT_EQ(rect()->GetHalfStep(), 0);
  ASSERT_EQ(rect()->SetStaggered(true), S_OK);
  EXPECT_EQ(rect()->SetHalfStep(1), S_OK);
  EXPECT_EQ(rect()->GetHalfStep(), 1);
  for (const int kind : {0, 3, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(rect()->SetStaggerKind(kind), E_INVALIDARG);
    EXPECT_EQ(rect()->GetStaggerKind(), 1);
  }
  EXPECT_EQ(rect()->SetStaggerKind(2), S_OK);
  EXPECT_EQ(rect()->GetStaggerKind(), 2);
  for (const int d : {1, 2}) {
    SCOPED_TRACE(d);
    rect()->SetSpacingMode(d, 2);
    EXPECT_EQ(rect()->SetIdenticalInstances(1), E_FAIL);
    EXPECT_EQ(rect()->GetIdenticalInstances(), 0);
    rect()->SetSpacingMode(d, 1);
  }
  EXPECT_EQ(rect()->SetIdenticalInstances(1), S_OK);
  EXPECT_EQ(rect()->GetIdenticalInstances(), 1);
  EXPECT_EQ(rect()->SetSimplifiedGeometry(true), S_OK);
  EXPECT_TRUE(rect()->GetSimplifiedGeometry());
}

}  // namespace

namespace {

// A count no memory can lay out gives no grid, as a pattern without directions does, rather than
// an error out of whoever asks for the grid.
TEST_F(PatternHostTest, ACountTooLargeToLayOutGivesNoGrid) {
  ASSERT_TRUE(Grid());
  ASSERT_EQ(rect()->GetCountParameter(1)->Valuate(2147483647.0), S_OK);
  EXPECT_EQ(Grid(), nullptr);
  ASSERT_EQ(rect()->GetCountParameter(1)->Valuate(4.0), S_OK);
  ASSERT_TRUE(Grid());
  EXPECT_EQ(Grid()->GetFirstSize(), 4);
}

// The positions of such a pattern are still numbered: the product of its counts is past an
// integer's range, and a position within it is found in its row and column.
TEST_F(PatternHostTest, ThePositionsOfCountsPastAnIntegersProductAreNumbered) {
  ASSERT_EQ(rect()->GetCountParameter(1)->Valuate(2147483647.0), S_OK);
  ASSERT_EQ(rect()->GetCountParameter(2)->Valuate(3.0), S_OK);
  int i = -1, j = -1;
  ASSERT_EQ(QARIPrtPattern_var(pattern)->GetPositionIndices(2147483647, i, j), S_OK);
  EXPECT_EQ(i, 2147483646);
  EXPECT_EQ(j, 0);
}

// A staggered pattern shifts every other row along the stagger kind's direction by its step, or
// by half the second spacing with the half step; the item's own row never moves.
struct StaggerCase {
  const char* name;
  int kind;
  bool halfStep;
  int itemRow;  // of the direction whose rows move
  // The instance looked at, and where it lies from the item.
  int i, j;
  double x, y;
};

class StaggeredLayoutHostTest : public PatternHostTest, public testing::WithParamInterface<StaggerCase> {};

TEST_P(StaggeredLayoutHostTest, EveryOtherRowIsShiftedAlongTheKindsDirection) {
  const StaggerCase& c = GetParam();
  rect()->SetSecondDirection(QARISpecObject_var(plane));
  rect()->GetCountParameter(2)->Valuate(3);
  rect()->SetStaggered(true);
  ASSERT_EQ(rect()->SetStaggerKind(c.kind), S_OK);
  rect()->GetStaggerStepParameter()->Valuate(12.0);
  if (c.halfStep) {
    ASSERT_EQ(rect()->SetHalfStep(1), S_OK);
  }
  rect()->GetRowParameter(c.kind == 1 ? 2 : 1)->Valuate(c.itemRow);
  const auto grid = Grid();
  ASSERT_TRUE(grid);
  EXPECT_DOUBLE_EQ(grid->GetVector(c.i, c.j).GetX(), c.x);
  EXPECT_DOUBLE_EQ(grid->GetVector(c.i, c.j).GetY(), c.y);
}

// Spacings 30 along x, 70 along y; 3 x 3 instances.
INSTANTIATE_TEST_SUITE_P(Cases, StaggeredLayoutHostTest,
                         testing::Values(StaggerCase{"OddRowMovesByTheStep", 1, false, 1, 1, 1, 30.0 + 12.0, 70.0},
                                         StaggerCase{"EvenRowStays", 1, false, 1, 1, 2, 30.0, 140.0},
                                         StaggerCase{"HalfStepIsHalfTheSecondSpacing", 1, true, 1, 0, 1, 35.0, 70.0},
                                         StaggerCase{"KindTwoMovesOddColumnsAlongTheSecondDirection", 2, false, 1, 1, 1,
                                                     30.0, 70.0 + 12.0},
                                         StaggerCase{"KindTwoHalfStep", 2, true, 1, 1, 0, 30.0, 35.0},
                                         StaggerCase{"TheItemsRowStaysWhereTheItemIs", 1, false, 2, 0, 1, 0.0, 0.0},
                                         StaggerCase{"RowsOfTheItemsParityStayToo", 1, false, 2, 0, 0, -12.0, -70.0}),
                         [](const testing::TestParamInfo<StaggerCase>& info) { return std::string(info.param.name); });

TEST_F(PatternHostTest, APatternThatIsNotStaggeredKeepsItsGridWhateverItsStep) {
  rect()->SetStaggerKind(1);
  rect()->GetStaggerStepParameter()->Valuate(12.0);
  const auto grid = Grid();
  EXPECT_DOUBLE_EQ(grid->GetVector(1, 1).GetX(), 30.0);
}

// The generation tool the part's factory makes is held by the pattern given it, and let go again.
TEST_F(PatternHostTest, APatternHoldsTheGenerationToolTheFactoryMakesUntilItIsTakenAway) {
  const QARIPrtPatternObj_var side(pattern);
  ASSERT_TRUE(side);
  EXPECT_FALSE(side->GetGenerTool());
  const QARISpecObject_var tool = QARIPrtFactory_var(sample.part)->CreatePatternGenerTool();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(tool->IsSubTypeOf(QARPatternGenerToolType));
  ASSERT_EQ(side->SetGenerTool(tool), S_OK);
  EXPECT_EQ(side->GetGenerTool().get(), tool.get());
  EXPECT_EQ(QARISpecObject_var(tool->GetFather()).get(), pattern.get());
  // Any other object is refused.
  EXPECT_EQ(side->SetGenerTool(QARISpecObject_var(line)), E_INVALIDARG);
  EXPECT_EQ(side->GetGenerTool().get(), tool.get());
  ASSERT_EQ(side->SetGenerTool(QARISpecObject_var()), S_OK);
  EXPECT_FALSE(side->GetGenerTool());
  EXPECT_FALSE(tool->GetFather());
}

// An attribute marked in error keeps its mark until it is given a new value; the mark is no
// change of the model.
TEST_F(PatternHostTest, AnAttributeMarkedInErrorLosesItsMarkWithItsNextValue) {
  const QARISpecAttrAccess_var access(pattern);
  const QARSpecAttrKey key("FirstDirection");
  EXPECT_FALSE(access->IsAttributeInError(key));
  ASSERT_EQ(access->SetAttributeInError(key), S_OK);
  EXPECT_TRUE(access->IsAttributeInError(key));
  EXPECT_FALSE(access->IsAttributeInError(QARSpecAttrKey("SecondDirection")));
  rect()->SetFirstDirection(QARISpecObject_var(plane));
  EXPECT_FALSE(access->IsAttributeInError(key));
  EXPECT_EQ(access->SetAttributeInError(QARSpecAttrKey()), E_INVALIDARG);
}

// The favourite sketches a feature's shape properties give are those it is built on.
TEST_F(PatternHostTest, AFeaturesShapePropertiesGiveTheSketchesItIsBuiltOn) {
  const QARListValQARISpecObject_var sketches =
      GiveMeYourFavoriteSketches(QARIShapeFeatureProperties_var(QARISpecObject_var(sample.pad)));
  ASSERT_GE(sketches.Size(), 1);
  EXPECT_TRUE(QARISketch_var(sketches[1]));
  EXPECT_EQ(GiveMeYourFavoriteSketches(QARIShapeFeatureProperties_var()).Size(), 0);
}

}  // namespace

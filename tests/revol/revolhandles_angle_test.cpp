// The angle handles of shafts and grooves, driven as the user drives them in the view: a drag of
// an angle (in either manner of manipulation) within the rotator's 360-degree window, the window
// that follows a turn past its end, the clamp of the two angles to a full turn, the steps, and the
// contextual menu of limit kinds.
#include <gtest/gtest.h>

#include "qar/dlgmenus.h"
#include "qar/knowledge.h"
#include "revolhandles_fixture.h"

namespace revolhandlestest {
namespace {

struct DragCase {
  const char* name;
  double first, second;  // the revolution's angles before the drag
  int limit;             // the handle dragged
  double delta;          // degrees, about the handle's own rotation line
  double firstAfter, secondAfter;
  double windowLow, windowHigh;  // the rotator's window after the drag
};

class AngleDragTest : public RevolHandlesTest, public ::testing::WithParamInterface<std::tuple<DragCase, int>> {};

TEST_P(AngleDragTest, ADragWritesTheAngleAndUpdatesTheShapeOnceAtItsEnd) {
  const auto& [c, manner] = GetParam();
  SwitchOn manip(new_manip_3d, manner);
  QARIRevol_var revol = EditRevol(c.first, c.second);
  QARPrtRevolHandle* handle = c.limit == 1 ? EndHandle() : StartHandle();
  ASSERT_NE(handle, nullptr);
  QARMacroJournal::StartRecording();

  ASSERT_TRUE(handle->DragBy(c.delta));

  EXPECT_DOUBLE_EQ(revol->GetAngle(1), c.firstAfter);
  EXPECT_DOUBLE_EQ(revol->GetAngle(2), c.secondAfter);
  double low = 0.0, high = 0.0;
  handle->GetAngleRange(low, high);
  EXPECT_EQ(low, c.windowLow);
  EXPECT_EQ(high, c.windowHigh);
  EXPECT_EQ(ShapeUpdates(), 1);
  const Strings journal = QARMacroJournal::GetLines();
  ASSERT_FALSE(journal.empty());
  EXPECT_NE(journal.back().find("put_Value"), std::string::npos) << journal.back();
}

const DragCase kDragCases[] = {
    {"FirstAngle", 90, 10, 1, 30, 120, 10, 0, 360},
    // The second handle turns about the reversed axis: the same drag makes the second angle grow.
    {"SecondAngle", 90, 10, 2, 30, 90, 40, 0, 360},
    // The two angles never exceed a full turn together.
    {"ClampPositiveTotal", 300, 100, 1, 10, 260, 100, 0, 360},
    {"ClampNegativeTotal", 0, -350, 2, -150, 0, -360, -720, -360},
    // A turn past the window's end moves the window instead of jumping back by a turn.
    {"WrapUpwards", 359, -10, 1, 2, 361, -10, 360, 720},
    {"WrapDownwards", -359, 10, 1, -2, -361, 10, -720, -360},
};

INSTANTIATE_TEST_SUITE_P(Drags, AngleDragTest, ::testing::Combine(::testing::ValuesIn(kDragCases), kManners),
                         CaseInManner());

TEST_F(RevolHandlesTest, TheRotatorsWindowIsSearchedFromTheStoredAngleAtMostTenTurnsAway) {
  const struct {
    double stored, low, high;
  } cases[] = {{10, 0, 360},       {360, 360, 720},    {-10, -360, 0},        {-400, -720, -360},
               {3959, 3600, 3960}, {5000, 3600, 3960}, {-3959, -3960, -3600}, {-5000, -3960, -3600}};
  QARIRevol_var revol = EditRevol(10, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    revol->SetAngle(1, c.stored);
    ClearLog();
    ASSERT_TRUE(EndHandle()->DragBy(0.0));
    double low = 0.0, high = 0.0;
    EndHandle()->GetAngleRange(low, high);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    // Past ten turns the dial cannot show the stored angle: only a drag of a shown angle is inert.
    if (c.stored >= c.low && c.stored <= c.high) {
      EXPECT_EQ(ShapeUpdates(), 0) << "a drag that changes nothing updates nothing";
    }
  }
}

struct StepCase {
  const char* name;
  double rulerStep, parameterStep, delta;
  bool written;
};

class AngleStepTest : public RevolHandlesTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AngleStepTest, ADragSmallerThanTheParametersStepCountsOnlyWithARulerStep) {
  const StepCase& c = GetParam();
  QARIRevol_var revol = EditRevol(90, 0);
  auto settings = QARHandle<QARParmManipulator>::Adopt(new QARParmManipulator);
  settings->SetStep(c.parameterStep);
  revol->GetAngleParameter(1)->SetManipulator(settings);
  EndHandle()->SetRulerStep(c.rulerStep);

  ASSERT_TRUE(EndHandle()->DragBy(c.delta));

  EXPECT_DOUBLE_EQ(revol->GetAngle(1), c.written ? 90 + c.delta : 90);
  EXPECT_EQ(ShapeUpdates(), c.written ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, AngleStepTest,
                         ::testing::Values(StepCase{"BelowTheStep", 0, 5, 3, false},
                                           StepCase{"AStepOrMore", 0, 5, 6, true},
                                           StepCase{"WithARulerStep", 1, 5, 3, true},
                                           StepCase{"WithoutStep", 0, 0, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevolHandlesTest, AReadOnlyAngleCannotBeDragged) {
  QARIRevol_var revol = EditRevol(90, 0);
  revol->GetAngleParameter(1)->SetReadOnly(QARQvo::True);

  EndHandle()->DragBy(30);

  EXPECT_DOUBLE_EQ(revol->GetAngle(1), 90);
  EXPECT_EQ(ShapeUpdates(), 0);
}

// An angle that became read-only after a drag that changed it (its limit now goes up to an
// element) is driven by its feature: a drag changes nothing and journals nothing, since a recorded
// macro could not set it.
TEST_F(RevolHandlesTest, AnAngleMadeReadOnlyAfterADragIsNeitherChangedNorJournaledByTheNextDrag) {
  QARIRevol_var revol = EditRevol(90, 0);
  ASSERT_TRUE(EndHandle()->DragBy(10));
  ASSERT_DOUBLE_EQ(revol->GetAngle(1), 100);
  revol->GetAngleParameter(1)->SetReadOnly(QARQvo::True);
  ClearLog();
  QARMacroJournal::StartRecording();

  EndHandle()->DragBy(30);

  EXPECT_DOUBLE_EQ(revol->GetAngle(1), 100);
  EXPECT_EQ(ShapeUpdates(), 0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(RevolHandlesTest, TheHandlesTurnAboutTheAxisInOppositeSensesAndStandOnTheProfile) {
  EditRevol(90, 10);
  // The axis is the box's front bottom edge, along x; the profile's first point is (0, 0, 10).
  EXPECT_TRUE(Near(EndHandle()->GetGlobalRotationLine().GetDirection(), QARMathVector(1, 0, 0)));
  EXPECT_TRUE(Near(StartHandle()->GetGlobalRotationLine().GetDirection(), QARMathVector(-1, 0, 0)));
  EXPECT_TRUE(Near(EndHandle()->GetOrigin(), QARMathPoint(0, 0, 10)));
  EXPECT_EQ(EndHandle()->GetAngle(), 90);
  EXPECT_EQ(StartHandle()->GetAngle(), 10);
  EXPECT_EQ(EndHandle()->GetVisibility(), 1);
}

TEST_F(RevolHandlesTest, AnUpToLimitsHandleStandsAtItsElementOrBesideTheProfile) {
  SwitchOn upTo(prt_revol_upto);
  const struct {
    int kind;
    const char* face;     // the limiting element, a face of the box
    QARMathPoint origin;  // where the handle stands without element
  } cases[] = {
      // Along the axis from the profile's first point, by the limit's angle value.
      {PrtLimitUpToNext, nullptr, {30, 0, 10}},
      {PrtLimitUpToPlane, "Top", {}},
      {PrtLimitUpToPlane, nullptr, {30, 0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.face ? c.face : ""));
    QARSpecObject* made = NewRevol();
    QARIRevol_var revol = Revol(made);
    revol->SetAngle(1, 30);
    revol->SetLimitType(1, c.kind);
    if (c.face) revol->SetLimitingElement(1, Featurized(c.face));
    Edit(made);
    // On the element, the handle stands at the point the face gives.
    EXPECT_TRUE(Near(EndHandle()->GetOrigin(), c.face ? box.box->FindCell(c.face)->GetPoint() : c.origin));
    EXPECT_EQ(EndHandle()->GetVisibility(), 1);
  }
}

// ---- Contextual menu --------------------------------------------------------------------------

struct MenuCase {
  const char* name;
  int kind;         // kShaft or kGroove
  int limit;        // the handle right-clicked
  int kindBefore;   // the limit's kind before
  int upToCapable;  // the revolution's answer to the up-to test
  Strings offered;  // the items of the menu, in order
  const char* checked;
  const char* choice;
  int kindAfter;
  Strings notifications;
  int shapeUpdates;
};

class AngleMenuTest : public RevolHandlesTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(AngleMenuTest, TheMenuOffersTheAllowedKindsAndAnItemChangesTheLimit) {
  const MenuCase& c = GetParam();
  SwitchOn upTo(prt_revol_upto);
  QARSpecObject* made = NewRevol(c.kind);
  made->SetAttribute("UpToCapable", c.upToCapable);
  Revol(made)->SetLimitType(c.limit, c.kindBefore);
  Edit(made, c.kind);
  ClearLog();
  QARPrtRevolHandle* handle = c.limit == 1 ? EndHandle() : StartHandle();

  ASSERT_TRUE(handle->RightClick(c.choice));

  Strings offered;
  std::string checked;
  for (QARDialog* item : handle->GetLastContextualMenu()->GetDialogChildren()) {
    offered.push_back(item->GetName());
    if (auto* radio = dynamic_cast<QARDlgRadioItem*>(item); radio && radio->GetState() == QARDlgCheck && !c.choice)
      checked = item->GetName();
  }
  EXPECT_EQ(offered, c.offered);
  if (!c.choice) {
    EXPECT_EQ(checked, c.checked ? c.checked : "");
  }
  EXPECT_EQ(Revol(made)->GetLimitType(c.limit), c.kindAfter);
  EXPECT_EQ(Notifications(), c.notifications);
  EXPECT_EQ(ShapeUpdates(), c.shapeUpdates);
}

const Strings kAllKinds = {"ItemDim", "ItemNext", "ItemLast", "ItemPlane", "ItemSurf"};
const Strings kAllKindsAndSel = {"ItemDim", "ItemNext", "ItemLast", "ItemPlane", "ItemSurf", "ItemSel"};
constexpr int kShaft = RevolHandlesTest::kShaft;
constexpr int kGroove = RevolHandlesTest::kGroove;

const MenuCase kMenuCases[] = {
    {"GrooveUpToNextShowsNext", kGroove, 1, 5, 1, kAllKinds, "ItemNext", nullptr, 5, {}, 0},
    {"GrooveNextIsWrittenAsTheGroovesKind",
     kGroove,
     1,
     0,
     1,
     kAllKinds,
     nullptr,
     "ItemNext",
     5,
     {"QARPrtEndNextNotification"},
     1},
    {"ShaftNext", kShaft, 2, 0, 1, kAllKinds, nullptr, "ItemNext", 1, {"QARPrtStartNextNotification"}, 1},
    {"DimensionBack", kShaft, 1, 2, 1, kAllKinds, nullptr, "ItemDim", 0, {"QARPrtEndDimNotification"}, 1},
    {"UpToPlaneAsksForItsPlaneLater",
     kShaft,
     1,
     0,
     1,
     kAllKinds,
     nullptr,
     "ItemPlane",
     3,
     {"QARPrtEndPlaneNotification"},
     0},
    {"AnUpToPlaneLimitOffersItsElement", kShaft, 2, 3, 1, kAllKindsAndSel, "ItemPlane", nullptr, 3, {}, 0},
    {"SelectingTheElement", kShaft, 2, 4, 1, kAllKindsAndSel, nullptr, "ItemSel", 4, {"QARPrtStartSelNotification"}, 0},
    // Without the up-to mode the handle does not know the limit's kind: nothing checked, no element.
    {"WithoutUpToMode", kShaft, 1, 3, 0, kAllKinds, nullptr, nullptr, 3, {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Items, AngleMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevolHandlesTest, WithoutAStyleManagerTheMenuOffersNoKind) {
  EditRevol(90, 0);
  ASSERT_TRUE(EndHandle()->RightClick());
  EXPECT_TRUE(EndHandle()->GetLastContextualMenu()->GetDialogChildren().empty());
  EXPECT_FALSE(EndHandle()->RightClick("ItemDim"));
}

}  // namespace
}  // namespace revolhandlestest

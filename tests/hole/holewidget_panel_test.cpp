// The hole through its widget panel: the same journal as the classic panel for the same user
// actions, the limit row reshaping the bottom row (a bottom the panel chose itself raising its own
// event), the countersink mode keeping the shape, and the type buttons' radio group.
#include <gtest/gtest.h>

#include <algorithm>

#include "HoleScenario.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"

namespace {

class HoleWidgetTest : public HoleScenarioTest {
 protected:
  // The hole made on the pad's top face, shown in the widget panel when widget.
  void Create(bool widget) {
    QARSetVidDisplayRequired(widget);
    ASSERT_NE(CreateOnTop(), nullptr);
  }
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(Definition()->GetWidget()->RetrieveSypNamedObject(name));
  }
  static bool Raised(const char* event) {
    const auto events = QARGetRecords(QARRecordKind::WidgetEvent);
    return std::any_of(events.begin(), events.end(), [&](const QARRecord& r) { return r.name == event; });
  }
};

struct Gestures {
  bool widget;
  const char* diameter;
  const char* depth;
};

class HoleBothPanelsTest : public HoleWidgetTest, public testing::WithParamInterface<Gestures> {};

// The same lines from either panel: what the user typed, then the type's parameters.
TEST_P(HoleBothPanelsTest, DiameterDepthAndACounterboreGiveTheSameJournal) {
  const Gestures& g = GetParam();
  Create(g.widget);
  user.Type(g.diameter, "8");
  user.Type(g.depth, "15");
  if (g.widget)
    user.Click("CBHoleBtn");
  else
    user.Select("ComboTyp", "Counterbored");
  EXPECT_EQ(Hole()->GetType(), 2);
  user.OK();
  EXPECT_EQ(Journal(), (Lines{"hole1 = part1.AddNewHole(ref(reference1), 10)", "hole1.put_Type 0",
                              "hole1.put_AnchorMode 0", "hole1.put_BottomType 0", "limit1.put_LimitMode 0",
                              "parameter1.put_Value 10", "parameter1.put_Value 8", "parameter2.put_Value 15",
                              "hole1.put_Type 2", "parameter3.put_Value 20", "parameter4.put_Value 3"}));
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, HoleBothPanelsTest,
                         testing::Values(Gestures{false, "FrmExtItems/Diameter", "FrmExtItems/Depth"},
                                         Gestures{true, "ParmHoleMainDiameter", "ParmHoleMainDepth"}),
                         [](const auto& info) { return std::string(info.param.widget ? "Widget" : "Classic"); });

TEST_F(HoleWidgetTest, UpToNextTrimsTheBottomThroughItsOwnEventWithoutPreviewAndBlindBringsTheVBack) {
  Create(true);
  auto* limit = Child<QARVidCtlBaseCombo>("ComboHoleLimitType");
  auto* bottom = Child<QARVidCtlBaseCombo>("ComboHoleBottomType");
  ASSERT_TRUE(limit && bottom);
  EXPECT_EQ(bottom->GetLineCount(), 2) << "a blind hole has no trimmed bottom";
  bottom->SelectLine(1);
  EXPECT_EQ(Hole()->GetBottomType(), 1);
  EXPECT_TRUE(Raised("QARPrtVidHoleBottomTypeModification"));
  EXPECT_FALSE(Raised("QARPrtVidHoleBottomTypeModificationOutUI"));

  limit->SelectLine(1);
  EXPECT_TRUE(Raised("QARPrtVidHoleBottomTypeModificationOutUI"));
  EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType() % 4, 1) << "up to next";
  EXPECT_EQ(Hole()->GetBottomType(), 2);
  EXPECT_EQ(bottom->GetLineCount(), 3);
  EXPECT_FALSE(bottom->GetVisibleFlag());

  limit->SelectLine(0);
  EXPECT_EQ(Hole()->GetBottomType(), 1) << "trimmed is never kept with blind";
  EXPECT_EQ(bottom->GetLineCount(), 2);
  EXPECT_TRUE(bottom->GetVisibleFlag());
  user.OK();
}

TEST_F(HoleWidgetTest, ACountersinkModeChangeWritesTheDiameterTheOldModeDerived) {
  Create(true);
  user.Type("ParmHoleMainDiameter", "10");
  user.Click("CSHoleBtn");
  QARICounterSunkHole_var sink(Hole());
  ASSERT_TRUE(sink);
  sink->GetDepth()->Valuate(2.0);
  sink->GetAngle()->Valuate(90.0);
  Child<QARVidCtlBaseCombo>("ComboHoleCSMode")->SelectLine(1);
  EXPECT_EQ(sink->GetMode(), 1);
  EXPECT_NEAR(sink->GetDiameter()->GetRealValue(), 14.0, 1e-9);
  EXPECT_FALSE(Child<QARVidWidget>("ParmHoleCSAngle")->GetVisibleFlag()) << "mode 1 gives depth and diameter";
  EXPECT_TRUE(Child<QARVidWidget>("ParmHoleCSDiameter")->GetVisibleFlag());
  user.OK();
}

TEST_F(HoleWidgetTest, TheCurrentTypesButtonChangesNothingAndRaisesNothing) {
  Create(true);
  user.Click("SimpleHoleBtn");
  EXPECT_EQ(Hole()->GetType(), 0);
  EXPECT_FALSE(Raised("QARPrtVidSimpleHoleCreation"));
  EXPECT_EQ(Child<QARVidCtlButton>("SimpleHoleBtn")->GetCheckState(), QARVidChecked);
  user.Cancel();
}

}  // namespace

// The hole through its widget panel: the same journal as the classic panel for the same user
// actions, the limit row reshaping the bottom row (a bottom the panel chose itself raising its own
// event), the countersink mode keeping the shape, and the type buttons' radio group.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "HoleWidgetScenario.h"
#include "hole/QARPrtHolePanelVid.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/records.h"
#include "qar/standards.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"

namespace {

// The settings the creation writes, then, from the classic panel only, the thread it opens with;
// what the user did follows.
HoleScenarioTest::Lines OpenedThen(bool widget, std::initializer_list<std::string> done) {
  HoleScenarioTest::Lines lines{"hole1 = part1.AddNewHole(ref(reference1), 10)",
                                "hole1.put_Type 0",
                                "hole1.put_AnchorMode 0",
                                "hole1.put_BottomType 0",
                                "limit1.put_LimitMode 0",
                                "parameter1.put_Value 10"};
  if (!widget) lines.push_back("hole1.put_ThreadingMode 1");
  lines.insert(lines.end(), done.begin(), done.end());
  return lines;
}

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
  EXPECT_EQ(Journal(), OpenedThen(g.widget, {"parameter1.put_Value 8", "parameter2.put_Value 15", "hole1.put_Type 2",
                                             "parameter3.put_Value 20", "parameter4.put_Value 3"}));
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

// The widget's selections reach the state graph as the classic panel's notifications do.
// While the command waits for an element, the widget's selector of that element has the focus; a
// limit or a direction that needs its element keeps OK and Preview off until it has it.
TEST_F(HoleWidgetTest, SelectionsWaitInTheStatesTheClassicPanelLeadsTo) {
  struct Case {
    const char* gesture;
    std::function<void()> act;
    const char* state;
    const char* focused;  // the one selector with the focus
    bool okWaits;
  };
  const Case cases[] = {
      {"up to plane", [this] { user.Select("ComboHoleLimitType", "Up To Plane"); }, "PlaneState",
       "SelectorHoleLimitType", true},
      {"up to surface", [this] { user.Select("ComboHoleLimitType", "Up To Surface"); }, "SurfaceState",
       "SelectorHoleLimitType", true},
      {"direction field", [] { Child<QARKstVidSelector>("SelectorHoleDirection")->ClickEditor(); }, "DirState",
       "SelectorHoleDirection", false},
      {"thread limit up to plane",
       [this] {
         user.Check("HoleThreadBtn", true);
         user.Select("ComboHoleThreadDepth", "Up To Plane");
       },
       "BottomLimState", "SelectorHoleThreadLimit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    TearDown();
    SetUp();
    Create(true);
    c.act();
    EXPECT_EQ(std::string(Definition()->GetCurrentState()->GetName()), c.state);
    for (const char* selector : {"SelectorHoleLimitType", "SelectorHoleDirection", "SelectorHoleThreadLimit"})
      EXPECT_EQ(Child<QARKstVidSelector>(selector)->GetHasFocus(), std::string(selector) == c.focused ? 1 : 0)
          << selector;
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    EXPECT_EQ(panel->GetButtonEnableFlag(QARVidButtonOK), !c.okWaits);
    EXPECT_EQ(panel->GetButtonEnableFlag(QARVidButtonPreview), !c.okWaits);
    user.Cancel();
  }
}

// The limit field's menu offers what each kind stops at: the planes (the plane item, the reference
// planes, the planes' browser), and for up to surface the same planes and the surfaces the user
// extracts, tessellates or assembles.
TEST_F(HoleWidgetTest, TheLimitFieldsMenuOffersWhatTheLimitStopsAt) {
  using Items = std::vector<std::pair<std::string, std::string>>;
  const char* wireframe = "QARZVNWireframeCategory";
  Items planes;
  for (const char* item : {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                           "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                           "QARZVNRefPlaneBrowserMenu"})
    planes.emplace_back(wireframe, item);
  Items surfaces = planes;
  for (const char* item : {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"})
    surfaces.emplace_back("QARZVNOperationsCategory", item);
  Create(true);
  auto* selector = Child<QARKstVidSelector>("SelectorHoleLimitType");
  user.Select("ComboHoleLimitType", "Up To Plane");
  EXPECT_EQ(selector->GetContextualMenu().GetItems(), planes);
  user.Select("ComboHoleLimitType", "Up To Surface");
  EXPECT_EQ(selector->GetContextualMenu().GetItems(), surfaces);
  user.Cancel();
}

// The thread standards are listed by the widget's own texts: the panel shows them as its catalog
// names them, whatever the classic panel's catalog says.
TEST_F(HoleWidgetTest, TheThreadStandardsAreListedByTheWidgetsOwnTexts) {
  QARHideSessionMessage("QARPrtModifyHolePanel", "MetricThin");
  QARHideSessionMessage("QARPrtModifyHolePanel", "MetricThick");
  Create(true);
  user.Check("HoleThreadBtn", true);
  auto* combo = Child<QARVidCtlBaseCombo>("ComboHoleThreadStd");
  ASSERT_NE(combo, nullptr);
  std::vector<std::string> lines;
  for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).ConvertToChar());
  for (const char* text : {"Metric Thin Pitch", "Metric Thick Pitch", "No Standard"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text;
  user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
  EXPECT_EQ(std::string(HoleSpec()->GetString("ThreadStandard").ConvertToChar()), "Metric_Thick_Pitch");
  EXPECT_TRUE(ShownKeys().empty());
  user.Cancel();
}

TEST_F(HoleWidgetTest, AnUpToPlaneLimitTakesThePickedFaceAndShowsIt) {
  Create(true);
  user.Select("ComboHoleLimitType", "Up To Plane");
  auto* selector = Child<QARKstVidSelector>("SelectorHoleLimitType");
  EXPECT_TRUE(selector->GetVisibleFlag());
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboHoleBottomType")->GetSelectedIndex(), 2) << "trimmed after blind";
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType(), PrtLimitUpToPlane);
  EXPECT_NE(selector->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(std::string(Definition()->GetCurrentState()->GetName()), "ModifState");
  EXPECT_EQ(selector->GetHasFocus(), 0) << "the pick ends the wait";
  EXPECT_TRUE(Definition()->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_TRUE(Definition()->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonPreview));
  user.OK();
  EXPECT_TRUE(ShownKeys().empty());
}

// The limit row's second and third lines follow the hole's own limit list, as its handles do: up to
// next and up to last in the full list, up to plane and up to surface in the short one.
TEST_F(HoleWidgetTest, TheLimitRowsLinesFollowTheHolesLimitList) {
  struct Case {
    int listMode;
    int line;
    const char* state;
  };
  const Case cases[] = {{0, 1, "ModifState"}, {5, 1, "PlaneState"}, {5, 2, "SurfaceState"}, {3, 1, "ModifState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "list " << c.listMode << ", line " << c.line);
    TearDown();
    SetUp();
    Create(true);
    HoleSpec()->SetAttribute("LimitListMode", c.listMode);
    Child<QARVidCtlBaseCombo>("ComboHoleLimitType")->SelectLine(c.line);
    EXPECT_EQ(std::string(Definition()->GetCurrentState()->GetName()), c.state);
    const bool upToNext = c.listMode == 0;
    EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType() % 4 == 1, upToNext);
    user.Cancel();
  }
}

// Unlike the bottom row's reselection by the limit row, a line the command selects raises nothing.
TEST_F(HoleWidgetTest, ALineTheCommandSelectsRaisesNoEvent) {
  Create(true);
  QARPrtHolePanelVidWidget* widget = Definition()->GetWidget();
  widget->SetLimitTypeComboIndex(3);
  widget->SetBottomTypeComboIndex(1);
  EXPECT_FALSE(Raised("QARPrtVidHoleLimitTypeModification"));
  EXPECT_FALSE(Raised("QARPrtVidHoleBottomTypeModification"));
  EXPECT_FALSE(Raised("QARPrtVidHoleBottomTypeModificationOutUI"));
  EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType(), 0);
  EXPECT_EQ(Hole()->GetBottomType(), 0);
  user.Cancel();
}

// The setters the command may use on the type and thread combos select the line and nothing else:
// no event, no change of the hole; a line already selected stays so.
TEST_F(HoleWidgetTest, TheTypeAndThreadComboSettersSelectTheirLineAndRaiseNothing) {
  struct Case {
    void (QARPrtHolePanelVidWidget::*set)(const int&);
    const char* combo;
    int line;
  };
  Create(true);
  user.Click("HoleThreadBtn");
  QARPrtHolePanelVidWidget* widget = Definition()->GetWidget();
  const auto fingerprint = QARModelFingerprint(sample.part);
  const size_t events = QARGetRecords(QARRecordKind::WidgetEvent).size();
  const Case cases[] = {{&QARPrtHolePanelVidWidget::SetTaperedAnchorPointComboIndex, "ComboHoleTaperedAnchorPoint", 1},
                        {&QARPrtHolePanelVidWidget::SetCBAnchorPointComboIndex, "ComboHoleCBAnchorPoint", 1},
                        {&QARPrtHolePanelVidWidget::SetCDAnchorPointComboIndex, "ComboHoleCDAnchorPoint", 1},
                        {&QARPrtHolePanelVidWidget::SetCSModeComboIndex, "ComboHoleCSMode", 2},
                        {&QARPrtHolePanelVidWidget::SetCDModeComboIndex, "ComboHoleCDMode", 1},
                        {&QARPrtHolePanelVidWidget::SetThreadSideComboIndex, "ComboHoleThreadSide", 1},
                        {&QARPrtHolePanelVidWidget::SetThreadStandardComboIndex, "ComboHoleThreadStd", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    (widget->*c.set)(c.line);
    (widget->*c.set)(c.line);
    EXPECT_EQ(Child<QARVidCtlBaseCombo>(c.combo)->GetSelectedIndex(), c.line);
  }
  int side = -1, standard = -1;
  widget->GetThreadSideComboIndex(side);
  widget->GetThreadStandardComboIndex(standard);
  EXPECT_EQ(side, 1);
  EXPECT_EQ(standard, 0);
  EXPECT_EQ(QARGetRecords(QARRecordKind::WidgetEvent).size(), events);
  EXPECT_EQ(QARModelFingerprint(sample.part), fingerprint);
  user.Cancel();
}

// A tolerance button asked for the visibility it has changes nothing unless forced; forced, or
// given another visibility, it rebuilds its editor's constraint: one cell beside a shown button,
// three without one.
TEST_F(HoleWidgetTest, AToleranceButtonsVisibilityRebuildsItsEditorsPlaceOnlyOnAChangeOrWhenForced) {
  Create(true);
  QARPrtHolePanelVidWidget* widget = Definition()->GetWidget();
  auto* button = Child<QARVidWidget>("KVDMainDiameterBtn");
  ASSERT_EQ(button->GetVisibleFlag(), 1);
  const QARVidLayGridConstraints wide(2, 12, 3, 1, 1, 1, 0, 0), narrow(2, 12, 1, 1, 1, 1, 0, 0);
  widget->SetMainDiameterGridCst(&wide);
  EXPECT_FALSE(widget->SetKVDMainDiamBtnVisibility(1, 0));
  EXPECT_EQ(*widget->GetMainDiameterGridCst(), wide);
  EXPECT_TRUE(widget->SetKVDMainDiamBtnVisibility(1, 1));
  EXPECT_EQ(*widget->GetMainDiameterGridCst(), narrow);
  EXPECT_TRUE(widget->SetKVDMainDiamBtnVisibility(0, 0));
  EXPECT_EQ(button->GetVisibleFlag(), 0);
  EXPECT_EQ(*widget->GetMainDiameterGridCst(), wide);
  EXPECT_FALSE(widget->SetKVDCBDiamBtnVisibility(0, 0));  // a simple hole's is hidden already
  EXPECT_EQ(Child<QARVidWidget>("KVDCBDiameterBtn")->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->GetCBDiameterGridCst()->GetRowSpan(), 3);
  user.Cancel();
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

TEST_F(HoleWidgetTest, AValueTypedForATypeComesBackWhenTheUserReturnsToIt) {
  Create(true);
  user.Click("CBHoleBtn");
  user.Type("ParmHoleCBDiameter", "25");
  user.Click("CSHoleBtn");
  EXPECT_FALSE(Child<QARVidWidget>("ParmHoleCBDiameter")->GetVisibleFlag());
  user.Click("CBHoleBtn");
  QARICounterBoredHole_var counterbore(Hole());
  ASSERT_TRUE(counterbore);
  EXPECT_DOUBLE_EQ(counterbore->GetDiameter()->GetRealValue(), 25.0);
  EXPECT_EQ(Child<QARKstVidParameterFrame>("ParmHoleCBDiameter")->GetParameter(), counterbore->GetDiameter().get());
  EXPECT_EQ(Child<QARKstVidSeparator>("TypeHoleSeparator")->GetText().str(), "Counterbored");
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

struct ThreadGestures {
  bool widget;
  const char* threadButton;
  const char* standardCombo;
  const char* thickPitch;  // the thick-pitch standard's line
  const char* limitCombo;
  const char* geometricCombo;  // the simple hole's geometric standards
};

void PrintTo(const ThreadGestures& g, std::ostream* os) { *os << (g.widget ? "widget" : "classic"); }

class HoleBothPanelsThreadTest : public HoleWidgetTest, public testing::WithParamInterface<ThreadGestures> {};

// Threading switched on, then a standard: the thread takes the standard row's diameter, and the
// lines are the same from either panel.
TEST_P(HoleBothPanelsThreadTest, AThreadWithAStandardGivesTheSameJournal) {
  const ThreadGestures& g = GetParam();
  Create(g.widget);
  user.Check(g.threadButton, true);
  user.Select(g.standardCombo, g.thickPitch);
  EXPECT_EQ(Hole()->IsThreaded(), 1);
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
  user.OK();
  EXPECT_EQ(Journal(),
            OpenedThen(g.widget, {"hole1.put_ThreadingMode 0", "parameter2.put_Value 10", "parameter1.put_Value 9",
                                  "hole1.CreateUserStandardDesignTable \"Metric_Thick_Pitch\", \"\"",
                                  "hole1.put_ThreadStandard \"Metric_Thick_Pitch\"", "hole1.put_ThreadRow \"M10\"",
                                  "parameter2.put_Value 10"}));
}

// A limit that reshapes the bottom, then the thread switched off with its standard: each panel
// writes the bottom before the limit, and gives the standard up before the thread.
TEST_P(HoleBothPanelsThreadTest, ALimitReshapingTheBottomAndTheThreadOffGiveTheSameJournal) {
  const ThreadGestures& g = GetParam();
  Create(g.widget);
  user.Select(g.limitCombo, "Up To Next");
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleTrimmed);
  user.Select(g.limitCombo, "Blind");
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleVBottom);
  user.Check(g.threadButton, true);
  user.Select(g.standardCombo, g.thickPitch);
  user.Check(g.threadButton, false);
  EXPECT_EQ(Hole()->IsThreaded(), 0);
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), kQARNoThreadStandard);
  user.OK();
  EXPECT_EQ(Journal(),
            OpenedThen(g.widget,
                       {"hole1.put_BottomType 2", "limit1.put_LimitMode 5", "hole1.put_BottomType 1",
                        "limit1.put_LimitMode 0", "hole1.put_ThreadingMode 0", "parameter2.put_Value 10",
                        "parameter1.put_Value 9", "hole1.CreateUserStandardDesignTable \"Metric_Thick_Pitch\", \"\"",
                        "hole1.put_ThreadStandard \"Metric_Thick_Pitch\"", "hole1.put_ThreadRow \"M10\"",
                        "parameter2.put_Value 10", "hole1.put_ThreadStandard \" \"", "hole1.put_ThreadRow \"\"",
                        "hole1.put_ThreadingMode 1"}));
}

// Threading switched on: the thread takes the hole's diameter and the hole is drilled a tenth
// narrower, or, under the thread-standard management option, the hole keeps its diameter and the
// thread is cut a tenth wider. Alike from either panel.
TEST_P(HoleBothPanelsThreadTest, TheThreadTakesTheDiameterOrIsCutWiderUnderTheManagementOption) {
  const ThreadGestures& g = GetParam();
  for (const int option : {0, 1}) {
    SCOPED_TRACE(option);
    TearDown();
    SetUp();
    QARSetThreadStandardManagementOption(option);
    Create(g.widget);
    user.Check(g.threadButton, true);
    EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), option ? 11.0 : 10.0);
    EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), option ? 10.0 : 9.0);
    EXPECT_TRUE(ShownKeys().empty());
    user.Cancel();
  }
}

// A geometric standard that fixes the thread threads the hole with the standard's thread; one that
// leaves it free unthreads it again: the same lines from either panel.
TEST_P(HoleBothPanelsThreadTest, AGeometricStandardThreadsAndUnthreadsTheHoleAlike) {
  const ThreadGestures& g = GetParam();
  QARRegisterHoleStandard({"Shop_Threaded", 0, "mm", {{"T10", 10, 18, 0, 0}}, true, false, "Metric_Thick_Pitch"});
  Create(g.widget);
  struct Step {
    const char* standard;
    int threaded;
    const char* threadStandard;
  };
  const Step steps[] = {{"Shop_Threaded", 1, "Metric_Thick_Pitch"}, {"ISO_Simple", 0, kQARNoThreadStandard}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.standard);
    user.Select(g.geometricCombo, step.standard);
    EXPECT_EQ(Hole()->IsThreaded(), step.threaded);
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), step.threadStandard);
    if (g.widget) {
      EXPECT_EQ(Child<QARVidCtlButton>(g.threadButton)->GetCheckState() == QARVidChecked, step.threaded == 1);
    }
  }
  user.OK();
  const Lines journal = Journal();
  const auto from = std::find(journal.begin(), journal.end(), "hole1.put_HoleStandard \"Shop_Threaded\"");
  ASSERT_NE(from, journal.end());
  EXPECT_EQ(
      Lines(from, journal.end()),
      (Lines{"hole1.put_HoleStandard \"Shop_Threaded\"", "hole1.put_Description \"T10\"", "hole1.put_ThreadingMode 0",
             "hole1.put_ThreadStandard \"Metric_Thick_Pitch\"", "hole1.put_ThreadRow \"M10\"",
             "parameter2.put_Value 10", "hole1.put_ThreadStandard \" \"", "hole1.put_ThreadRow \"\"",
             "hole1.put_HoleStandard \"ISO_Simple\"", "hole1.put_Description \"D6\"", "hole1.put_ThreadingMode 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, HoleBothPanelsThreadTest,
    testing::Values(ThreadGestures{false, "ChkTh", "ComboTypeTh", "Metric_Thick_Pitch", "ComboExt", "ComboHoleStdType"},
                    ThreadGestures{true, "HoleThreadBtn", "ComboHoleThreadStd", "Metric Thick Pitch",
                                   "ComboHoleLimitType", "ComboSimpleHoleGeomStd"}),
    [](const auto& info) { return std::string(info.param.widget ? "Widget" : "Classic"); });

class HoleBothPanelsStandardTest : public HoleWidgetTest, public testing::WithParamInterface<bool> {};

// A geometric standard chosen, then given up: the same lines from either panel.
TEST_P(HoleBothPanelsStandardTest, AGeometricStandardChosenThenGivenUpGivesTheSameJournal) {
  const bool widget = GetParam();
  const std::vector<std::string> names = QARGetNamesOfHoleStandard(0);
  ASSERT_FALSE(names.empty());
  Create(widget);
  const char* combo = widget ? "ComboSimpleHoleGeomStd" : "ComboHoleStdType";
  user.Select(combo, names.front());
  EXPECT_EQ(QARIPrtHoleManagement_var(Hole())->GetGeometricStandard().str(), names.front());
  const std::vector<std::string> descriptions = QARGetListOfDescriptionForStandard(names.front());
  if (!descriptions.empty()) {
    EXPECT_EQ(QARIPrtHoleManagement_var(Hole())->GetDescription().str(), descriptions.front());
  }
  user.Select(combo, "No Standard");
  EXPECT_EQ(QARIPrtHoleManagement_var(Hole())->GetGeometricStandard().str(), "");
  user.OK();
  Lines expected = {"hole1 = part1.AddNewHole(ref(reference1), 10)",
                    "hole1.put_Type 0",
                    "hole1.put_AnchorMode 0",
                    "hole1.put_BottomType 0",
                    "limit1.put_LimitMode 0",
                    "parameter1.put_Value 10"};
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), journal.begin()));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "hole1.put_HoleStandard \"" + names.front() + "\""),
            journal.end());
  EXPECT_EQ(journal.back(), "hole1.put_HoleStandard \"\"");
}

INSTANTIATE_TEST_SUITE_P(Panels, HoleBothPanelsStandardTest, testing::Bool(), GenerationNameOfWidgetFlag);

TEST_F(HoleWidgetTest, AnEditInTheWidgetPanelIsUndoneByCancel) {
  Create(false);
  user.OK();
  const std::string created = QARModelFingerprint(sample.part);
  QARSetVidDisplayRequired(true);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  user.Click("CDHoleBtn");
  user.Type("ParmHoleMainDiameter", "8");
  user.Check("HoleThreadBtn", true);
  user.Select("ComboHoleLimitType", "Up To Last");
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), created);
}

TEST_F(HoleWidgetTest, TheHelpButtonStartsAsStoredAndOKStoresThePanelsStates) {
  struct Case {
    int stored;  // -1: nothing stored
    int checked;
  };
  // The session's reset makes the repository anew.
  auto preferences = [] { return QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid"); };
  for (const Case& c : {Case{-1, QARVidChecked}, Case{0, QARVidUnchecked}, Case{1, QARVidChecked}}) {
    SCOPED_TRACE(c.stored);
    TearDown();
    SetUp();
    if (c.stored >= 0) preferences()->WriteSetting("Hole_HelpPicture", c.stored);
    Create(true);
    EXPECT_EQ(Child<QARVidCtlButton>("HoleHelpBtn")->GetCheckState(), c.checked);
    EXPECT_EQ(Child<QARVidWidget>("HoleHelpPicture")->GetVisibleFlag(), c.checked == QARVidChecked ? 1 : 0);
    user.Cancel();
  }
  Create(true);
  user.Check("HoleHelpBtn", false);
  user.OK();
  for (const char* key : {"Hole_HelpPicture", "Hole_MechInterface", "Hole_Deformation"}) {
    int stored = -1;
    EXPECT_EQ(preferences()->ReadSetting(key, stored), S_OK) << key;
    EXPECT_EQ(stored, 0) << key;
  }
}

TEST_F(HoleWidgetTest, TheHelpPictureIsNamedAfterTypeLimitBottomAnchorThreadAndMode) {
  struct Case {
    int type, limitLine, bottom, anchor, threaded, mode;
    const char* main;
    const char* typePicture;
  };
  Create(true);
  QARINewHole* hole = Hole();
  for (const Case& c : {Case{2, 0, 0, 1, 0, 0, "F_Hole20010Ext.bmp", "F_Hole20010Typ.bmp"},
                        Case{4, 0, 1, 0, 0, 1, "F_Hole401001Ext.bmp", "F_Hole401001Typ.bmp"},
                        Case{3, 4, 1, 0, 1, 2, "F_Hole33001Ext.bmp", "F_Hole33001CSAD.bmp"},
                        Case{0, 5, 2, 1, 0, 0, "F_Hole01000Ext.bmp", "F_Hole01000Typ.bmp"}}) {
    hole->SetType(c.type);
    hole->SetBottomType(c.bottom);
    hole->SetAnchorMode(c.anchor);
    hole->SetThreaded(c.threaded);
    if (QARICounterSunkHole_var sink{hole}) sink->SetMode(c.mode);
    if (QARIPrtCDSHoleManagement_var drill{hole}) drill->SetMode(c.mode);
    QARUnicodeString main, type;
    QARPrtHolePanelVidWidget::HelpPictureNames(hole, c.limitLine, main, type);
    EXPECT_EQ(main.str(), c.main);
    EXPECT_EQ(type.str(), c.typePicture);
  }
  user.Cancel();
}

struct FixedDiameterCase {
  bool widget;
  bool standard;
};

void PrintTo(const FixedDiameterCase& c, std::ostream* os) {
  *os << (c.widget ? "widget" : "classic") << (c.standard ? " with standard" : "");
}

class HoleFixedDiameterTest : public HoleWidgetTest, public testing::WithParamInterface<FixedDiameterCase> {};

// A main diameter wider than the counterbore is refused and put back, unless the hole follows a
// geometric standard: the standard drives that value, which is then taken without a check.
TEST_P(HoleFixedDiameterTest, AMainDiameterUnderAGeometricStandardIsTakenUnchecked) {
  const FixedDiameterCase& c = GetParam();
  Create(c.widget);
  if (c.widget)
    user.Click("CBHoleBtn");
  else
    user.Select("ComboTyp", "Counterbored");
  if (c.standard) user.Select(c.widget ? "ComboCBHoleGeomStd" : "ComboHoleStdType", "ISO_Counterbored");
  const double before = Hole()->GetDiameter();
  Hole()->GetDiameterParm()->Valuate(30.0);
  EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), c.standard ? 30.0 : before);
  EXPECT_EQ(ShownKeys(), c.standard ? Lines{} : Lines{"PrtHoleInp2"});
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, HoleFixedDiameterTest,
                         testing::Values(FixedDiameterCase{false, false}, FixedDiameterCase{false, true},
                                         FixedDiameterCase{true, false}, FixedDiameterCase{true, true}),
                         [](const auto& info) {
                           return std::string(info.param.widget ? "Widget" : "Classic") +
                                  (info.param.standard ? "Standard" : "Free");
                         });

}  // namespace

namespace {

// The annotation command, once it ran on a diameter, tells the panel whether that diameter now
// carries an annotation: only that diameter's button changes its icon.
TEST_F(HoleWidgetTest, TheToleranceButtonOfTheAnnotatedDiameterShowsWhetherItIsUsed) {
  struct Case {
    short used, which;
    const char* main;
    const char* counterbore;
    const char* counterdrill;
  };
  constexpr const char* kUsed = "I_WLXDiameterSupportUsed.png";
  constexpr const char* kFree = "I_WLXDiameterSupport.png";
  Create(true);
  auto* widget = dynamic_cast<QARPrtHolePanelVidWidget*>(OpenWidget());
  ASSERT_NE(widget, nullptr);
  auto icon = [](const char* button) { return std::string(Child<QARVidCtlButton>(button)->GetIcon().str()); };
  const std::string before[3] = {icon("KVDMainDiameterBtn"), icon("KVDCBDiameterBtn"), icon("KVDCDDiameterBtn")};
  const Case cases[] = {{1, 0, before[0].c_str(), before[1].c_str(), before[2].c_str()},
                        {1, 4, before[0].c_str(), before[1].c_str(), before[2].c_str()},
                        {1, 1, kUsed, before[1].c_str(), before[2].c_str()},
                        {1, 2, kUsed, kUsed, before[2].c_str()},
                        {2, 3, kUsed, kUsed, kUsed},
                        {0, 1, kFree, kUsed, kUsed},
                        {0, 3, kFree, kUsed, kFree}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.used << " on " << c.which);
    widget->UpdateKVDIconVid(c.used, c.which);
    EXPECT_EQ(icon("KVDMainDiameterBtn"), c.main);
    EXPECT_EQ(icon("KVDCBDiameterBtn"), c.counterbore);
    EXPECT_EQ(icon("KVDCDDiameterBtn"), c.counterdrill);
  }
  user.Cancel();
}

// A panel of the application style shows no tolerance button, its main-diameter editor spans the
// three cells from the start, and the annotation's answer changes no icon.
TEST_F(HoleWidgetTest, AnApplicationStylePanelKeepsItsToleranceIconsWhateverTheAnnotation) {
  Create(false);
  auto* dialog = new QARPrtHolePanelVid(QARCommandSelector::Get().GetInnermostCommand());
  dialog->SetAppStyleManager(1);
  dialog->SetFeature(QARISpecObject_var(HoleSpec()));
  dialog->InitializeWithOkCancelPreview();
  auto* widget = dynamic_cast<QARPrtHolePanelVidWidget*>(dialog->GetApplicativeWidget());
  ASSERT_NE(widget, nullptr);
  auto* button = dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject("KVDMainDiameterBtn"));
  ASSERT_NE(button, nullptr);
  const QARString before = button->GetIcon();
  widget->UpdateKVDIconVid(1, 1);
  EXPECT_EQ(button->GetIcon(), before);
  EXPECT_EQ(button->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->GetMainDiameterGridCst()->GetRowSpan(), 3);
  dialog->Release();
  user.Cancel();
}

}  // namespace

namespace {

// An edited hole opens with the tolerance button of each diameter it already annotates showing
// it; a diameter of another type, or one without an annotation, keeps the style file's icon.
TEST_F(HoleWidgetTest, TheToleranceButtonsOfAnEditedHoleShowTheAnnotationsItCarries) {
  struct Case {
    int type;
    const char* annotated;
    bool main, counterbore, counterdrill;
  };
  constexpr const char* kUsed = "I_WLXDiameterSupportUsed.png";
  const Case cases[] = {{PrtHoleSimple, "", false, false, false},
                        {PrtHoleSimple, "DiameterAnnotation", true, false, false},
                        {PrtHoleCounterbored, "CBDiameterAnnotation", false, true, false},
                        {PrtHoleCounterdrilled, "CDDiameterAnnotation", false, false, true},
                        {PrtHoleSimple, "CBDiameterAnnotation", false, false, false}};
  Create(true);
  const QARINewHole_var made(Hole());
  user.OK();
  QARSpecObject* hole = QARSpecObject::From(made.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annotated);
    for (const char* key : {"DiameterAnnotation", "CBDiameterAnnotation", "CDDiameterAnnotation"})
      hole->EraseAttribute(key);
    made->SetType(c.type);
    if (*c.annotated)
      hole->SetAttribute(c.annotated, QARBaseUnknown_var::Adopt(QARCreateParameter("Tolerance", QARParmLength, 0.1)));
    ASSERT_NE(user.Edit("Hole.1"), nullptr);
    auto used = [&](const char* button) {
      return std::string(Child<QARVidCtlButton>(button)->GetIcon().str()) == kUsed;
    };
    EXPECT_EQ(used("KVDMainDiameterBtn"), c.main);
    EXPECT_EQ(used("KVDCBDiameterBtn"), c.counterbore);
    EXPECT_EQ(used("KVDCDDiameterBtn"), c.counterdrill);
    EXPECT_FALSE(Child<QARVidCtlButton>("KVDMainDiameterBtn")->GetTooltipShortHelp().IsNull());
    user.Cancel();
  }
}

}  // namespace

// What the thread and tap analysis shows in the view, with either panel: the labels and the
// thread geometry of the threads and taps kept, each shown and taken away with its option at the
// next Apply, the geometry options exclusive of each other, nothing of the part changed and
// nothing journaled, and nothing left shown once the panel is closed.
#include <gtest/gtest.h>

#include "ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisDisplayTest : public ThreadAnalysisScenarioTest {};

TEST_P(ThreadAnalysisDisplayTest, NothingIsShownBeforeTheFirstApply) {
  Start(WithGeometry());
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(ShownBodies(), -1);
}

// The display options the user leaves on, and what the next Apply shows of the three threads and
// taps: their labels, their geometry.
struct DisplayCase {
  const char* name;
  bool geometry;
  bool values;
  size_t labels;
  int bodies;  // -1: no geometry shown
};
const DisplayCase kDisplayCases[] = {
    {"GeometryAndValues", true, true, 3, 3},
    {"ValuesOnly", false, true, 3, -1},
    {"GeometryOnly", true, false, 0, 3},
    {"Neither", false, false, 0, -1},
};

TEST_P(ThreadAnalysisDisplayTest, ApplyShowsTheLabelsAndTheGeometryOfTheOptionsOn) {
  for (const DisplayCase& c : kDisplayCases) {
    SCOPED_TRACE(c.name);
    Open(Scene::Shafts);
    Start(WithGeometry());
    Check(kShowGeometry, c.geometry);
    Check(kShowValues, c.values);
    if (Widget() && !c.geometry && !c.values) {
      EXPECT_FALSE(ButtonUsable(Button::Preview)) << "nothing to show: the widget offers no Apply";
      continue;
    }
    ApplyAnalysis();
    EXPECT_EQ(Labels().size(), c.labels);
    EXPECT_EQ(ShownBodies(), c.bodies);
    EXPECT_TRUE(Running());
  }
}

TEST_P(ThreadAnalysisDisplayTest, AnOptionTurnedOffTakesItsRepresentationAwayAtTheNextApply) {
  Start(WithGeometry());
  ApplyAnalysis();
  ASSERT_EQ(Labels().size(), 3U);
  ASSERT_EQ(ShownBodies(), 3);
  Check(kShowValues, false);
  ApplyAnalysis();
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(ShownBodies(), 3);
  Check(kShowValues, true);
  Check(kShowGeometry, false);
  ApplyAnalysis();
  EXPECT_EQ(Labels().size(), 3U) << "the labels shown again";
  EXPECT_EQ(ShownBodies(), -1);
  Check(kShowGeometry, true);
  ApplyAnalysis();
  EXPECT_EQ(Labels().size(), 3U);
  EXPECT_EQ(ShownBodies(), 3) << "the geometry shown again";
}

// A filter that keeps fewer items than were shown before: only what it keeps stays in the view.
TEST_P(ThreadAnalysisDisplayTest, TheViewFollowsTheFiltersFromOneApplyToTheNext) {
  Start(WithGeometry());
  ApplyAnalysis();
  FilterDiameter("12");
  ApplyAnalysis();
  EXPECT_EQ(Labels().size(), 1U);
  EXPECT_EQ(ShownBodies(), 1);
  Check(kDiameterFilter, false);
  Check(kTapFilter, false);
  ApplyAnalysis();
  EXPECT_EQ(Labels().size(), 2U);
  EXPECT_EQ(ShownBodies(), 2);
}

TEST_P(ThreadAnalysisDisplayTest, ShowGeometryAndPermanentGeometryExcludeEachOther) {
  Start(WithGeometry());
  ASSERT_TRUE(Checked(kShowGeometry));
  Check(kPermanentGeometry, true);
  EXPECT_FALSE(Checked(kShowGeometry)) << "the permanent geometry replaces the temporary one";
  EXPECT_TRUE(ButtonUsable(Button::Cancel)) << "the part is about to change: Cancel takes it back";
  Check(kShowGeometry, true);
  EXPECT_FALSE(Checked(kPermanentGeometry));
  EXPECT_FALSE(ButtonUsable(Button::Cancel));
}

TEST_P(ThreadAnalysisDisplayTest, ClosingThePanelTakesEverythingAwayAndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(part);
  const size_t journal = QARMacroJournal::GetLines().size();
  Start(WithGeometry());
  FilterDiameter("20");
  ApplyAnalysis();
  Check(kDiameterFilter, false);
  ApplyAnalysis();
  ASSERT_EQ(ShownBodies(), 3);
  Check(kShowGeometry, false);
  Check(kShowGeometry, true);
  ApplyAnalysis();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(QARModelFingerprint(part), before);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal) << "the analysis journals nothing";
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

TEST_P(ThreadAnalysisDisplayTest, WithoutTheSwitchesTheAnalysisCountsAndClosesLeavingThePartAsItWas) {
  const std::string before = QARModelFingerprint(part);
  const size_t journal = QARMacroJournal::GetLines().size();
  Start();
  Check(kThreadFilter, false);
  FilterDiameter("20");
  user->OK();  // labelled Apply
  EXPECT_TRUE(Running()) << "the Apply of a panel without Preview keeps it open";
  Close();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(part), before);
  EXPECT_EQ(QARMacroJournal::GetLines().size(), journal);
}

// The widget raises an event of its own for each check box the command follows; the diameter
// box only opens its editor.
TEST_P(ThreadAnalysisDisplayTest, TheWidgetRaisesTheEventOfEachBoxTheCommandFollows) {
  if (!Widget()) GTEST_SKIP() << "the classic panel calls its command";
  ThreadAnalysisSwitches switches = WithGeometry();
  switches.symbolic = 1;
  Start(switches);
  struct BoxEvent {
    const char* box;
    const char* event;  // null: none
  };
  const BoxEvent boxes[] = {
      {"ChkValidThread", "QARPrtOnModifyChkThreadTapEvent"},
      {"ChkValidTap", "QARPrtOnModifyChkThreadTapEvent"},
      {"ChkVisuVal", "QARPrtOnModifyChkVisuValEvent"},
      {"ChkVisuGeo", "QARPrtOnModifyChkVisuGeoEvent"},
      {"ChkPermanentGeo", "QARPrtOnModifyChkPermanentGeoEvent"},
      {"ChkSymbVisu", "QARPrtOnModifyChkSymbVisuEvent"},
      {"ChkFilterDiam", nullptr},
  };
  auto raised = [] {
    std::vector<std::string> events;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent))
      if (record.name.rfind("QARPrtOnModify", 0) == 0) events.push_back(record.name);
    return events;
  };
  for (const BoxEvent& b : boxes) {
    SCOPED_TRACE(b.box);
    const size_t before = raised().size();
    auto* box = QARWidgetControl<QARVidCtlCheckBox>(b.box);
    ASSERT_NE(box, nullptr);
    user->Check(b.box, box->GetCheckState() != QARVidChecked);
    const std::vector<std::string> events = raised();
    if (b.event) {
      // The first raised is the box's own; the command may set other boxes after it.
      ASSERT_GT(events.size(), before);
      EXPECT_EQ(events[before], b.event);
    } else {
      EXPECT_EQ(events.size(), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisDisplayTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

// The hole analysis as the user plays it, with the classic panel and with the widget panel: the
// holes listed and counted, the type and range filters, the highlight of picked rows, and the part
// left as it was.
#include <gtest/gtest.h>

#include "HoleAnalysisFixture.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/analysis.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"

namespace {

using Lines = HoleAnalysisTest::Lines;

// The order counts as well: it is the order in which MakeHoles() puts the holes in the tree, and
// the comparisons are made row by row.
const Lines kAllHoles = {"Hole.1", "Hole.2", "Hole.3", "Hole.4", "Hole.5"};
const Lines kOneOfEach = {"1", "1", "1", "1", "1"};

TEST_P(HoleAnalysisTest, TheListStaysEmptyUntilTheFirstAnalyzeThatListsAndCountsEveryHole) {
  Start();
  EXPECT_TRUE(Holes().empty());
  EXPECT_EQ(Total(), "0 Element(s)");
  user->Apply();
  EXPECT_EQ(Holes(), kAllHoles);
  // The type texts stand in the same order as the types MakeHoles() gives to Hole.1 to Hole.5.
  EXPECT_EQ(Types(), (Lines{"Simple", "Tapered", "Counterbored", "Countersunk", "Counterdrilled"}));
  EXPECT_EQ(Total(), "5 Element(s)");
  EXPECT_EQ(Counts(), kOneOfEach);
}

// Counts and total are taken before the filters, so they stay at one each and five while only
// three rows remain. Checking the simple type again brings Hole.1 back to the top of the list, not
// to its end.
TEST_P(HoleAnalysisTest, ATypeLeftOutLosesItsRowsButKeepsItsCount) {
  Start();
  user->Check("CounterBoredHoleTypeFilterChkBx", false);
  user->Check("SimpleHoleTypeFilterChkBx", false);
  user->Apply();
  EXPECT_EQ(Holes(), (Lines{"Hole.2", "Hole.4", "Hole.5"}));
  EXPECT_EQ(Counts(), kOneOfEach);
  EXPECT_EQ(Total(), "5 Element(s)");
  user->Check("SimpleHoleTypeFilterChkBx", true);
  user->Apply();
  EXPECT_EQ(Holes(), (Lines{"Hole.1", "Hole.2", "Hole.4", "Hole.5"}));
}

// The bounds are texts because the user types them. An empty maximum means that none is typed,
// which differs from "0".
struct RangeCase {
  const char* name;
  bool diameter;
  const char* minimum;
  const char* maximum;
  Lines listed;
};

// Both bounds are inclusive: of the diameters 6, 8, 10, 12 and 14, the range 8 to 12 keeps 8, 10
// and 12. In the last case the maximum still stands at 0 when 20 is typed as the minimum, so it is
// lifted to 20 and only the hole 20 mm deep passes.
const RangeCase kRangeCases[] = {
    {"DiameterBetweenBounds", true, "8", "12", {"Hole.2", "Hole.3", "Hole.4"}},
    // A bound missed by less than the part's tolerance still lets the hole through.
    {"DiameterWithinTheToleranceOfTheMinimum", true, "8.0000001", "9", {"Hole.2"}},
    {"DiameterOnlyAMaximum", true, "0", "9", {"Hole.1", "Hole.2"}},
    {"DepthBetweenBounds", false, "12", "30", {"Hole.3", "Hole.4", "Hole.5"}},
    {"DepthOnlyAMinimumThatLiftsTheMaximum", false, "20", "", {"Hole.4"}},
};

TEST_P(HoleAnalysisTest, ARangeSwitchedOnFiltersTheHolesByItsBounds) {
  for (const RangeCase& range : kRangeCases) {
    SCOPED_TRACE(range.name);
    // Each case opens its own part and makes the holes anew, so no bound or switch of the case
    // before it carries over.
    Open();
    MakeHoles();
    Start();
    user->Check(range.diameter ? DiameterBox() : DepthBox(), true);
    // The maximum is typed before the minimum. With 12 in place, a minimum of 8 stays below it and
    // lifts nothing.
    if (*range.maximum) user->Type(range.diameter ? MaxDiameter() : MaxDepth(), range.maximum);
    user->Type(range.diameter ? MinDiameter() : MinDepth(), range.minimum);
    user->Apply();
    EXPECT_EQ(Holes(), range.listed);
    EXPECT_EQ(Counts(), kOneOfEach);
    user->Cancel();
  }
}

// Typing 11 over a maximum of 9 gives 11 to 11, and typing 7 afterwards gives 7 to 11: the old 9
// is not brought back. Nothing is applied here, as the bounds change while the user types.
TEST_P(HoleAnalysisTest, AMinimumRaisedAboveTheMaximumLiftsItAndLoweringItLeavesIt) {
  Start();
  user->Check(DiameterBox(), true);
  user->Type(MaxDiameter(), "9");
  user->Type(MinDiameter(), "11");
  EXPECT_EQ(Range(true), (std::vector<double>{11.0, 11.0}));
  user->Type(MinDiameter(), "7");
  EXPECT_EQ(Range(true), (std::vector<double>{7.0, 11.0}));
}

TEST_P(HoleAnalysisTest, ARangeSwitchedOffGoesBackToZeroAndFiltersNoLonger) {
  Start();
  user->Check(DepthBox(), true);
  user->Type(MaxDepth(), "12");
  user->Apply();
  // With the minimum at 0 and the maximum at 12, only the depths 5 and 10 pass.
  EXPECT_EQ(Holes(), (Lines{"Hole.1", "Hole.2"}));
  user->Check(DepthBox(), false);
  EXPECT_EQ(Range(false), (std::vector<double>{0.0, 0.0}));
  // Switching the range off resets its bounds at once, but the rows are filtered again only by the
  // next analyze.
  user->Apply();
  EXPECT_EQ(Holes(), kAllHoles);
}

TEST_P(HoleAnalysisTest, APickedRowHighlightsItsHoleAlone) {
  Start();
  user->Apply();
  // Rows are picked by an index from 0, so "2" is Hole.3. Elements of the highlighted set count
  // from 1, while those of a path count from 0.
  user->Select(List(), "2");
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(highlighted->GetSize(), 1);
  auto* path = dynamic_cast<QARPathElement*>(highlighted->GetElement(1));
  ASSERT_TRUE(path);
  // The hole's path, ended by the body of its result when it has one.
  QARSpecObject* hole = box.part->FindByName("Hole.3");
  QARBaseUnknown* body = hole->GetObject("Body");
  EXPECT_EQ(path->GetLeafElement(), body ? body : static_cast<QARBaseUnknown*>(hole));
  EXPECT_TRUE(body ? (*path)[path->GetSize() - 2] == static_cast<QARBaseUnknown*>(hole) : true);
  user->Select(List(), "0");
  // The size is still 1 because the second pick replaces the first highlight instead of adding to
  // it.
  ASSERT_EQ(highlighted->GetSize(), 1);
  const QARSpecObject* first = box.part->FindByName("Hole.1");
  const auto* firstPath = dynamic_cast<QARPathElement*>(highlighted->GetElement(1));
  EXPECT_TRUE(firstPath && firstPath->FindElement("QARSpecObject") &&
              (firstPath->GetLeafElement() == first || (*firstPath)[firstPath->GetSize() - 2] == first));
}

TEST_P(HoleAnalysisTest, AnalyzeAgainRefiltersTheSameRecordsWithoutAskingTheServicesAgain) {
  Start();
  user->Apply();
  user->Check("TaperedHoleTypeFilterChkBx", false);
  user->Apply();
  // Two analyzes but one computation: the second only filters the records kept from the first.
  EXPECT_EQ(QARPrtHoleAnalysisControl::GetComputeCount(), 1);
  EXPECT_EQ(Holes(), (Lines{"Hole.1", "Hole.3", "Hole.4", "Hole.5"}));
}

TEST_P(HoleAnalysisTest, TheAnalysisLeavesThePartAsItWasAndItsRecordsGoWithIt) {
  const std::string before = QARModelFingerprint(box.part);
  Start();
  user->Check(DiameterBox(), true);
  user->Type(MaxDiameter(), "10");
  user->Apply();
  user->Select(List(), "0");
  if (Widget())
    user->Cancel();  // its Close
  else
    user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  // Ended commands may be destroyed later, so the pending destructions are run before the live
  // records are counted.
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARPrtHoleAnalysisRecord::GetLiveCount(), 0);
}

TEST_P(HoleAnalysisTest, APartNotUpToDateIsToldAndEndsTheAnalysisWithoutAPanel) {
  // The depth is changed without an Update(), and that alone puts the part out of date.
  QARIPrtHoleManagement_var(box.part->FindByName("Hole.2"))->SetMainDepth(7.0);
  QARSetVidDisplayRequired(Widget());
  // The launcher ends as it starts: nothing of it is left to read.
  user->Start("QARPrtCreateHoleAnalysisCom");
  EXPECT_EQ(ShownKeys(), Lines{"PrtInt7"});
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
}

TEST_P(HoleAnalysisTest, WithoutTheServicesTheListStaysEmptyAndTheCountsAtZero) {
  // The refusal is set before the start. The panel still opens, but analyzing finds no records to
  // list or count.
  QARPrtHoleAnalysisControl::RefuseComponent(true);
  Start();
  user->Apply();
  EXPECT_TRUE(Holes().empty());
  EXPECT_EQ(Total(), "0 Element(s)");
  EXPECT_EQ(Counts(), (Lines{"0", "0", "0", "0", "0"}));
}

TEST_P(HoleAnalysisTest, AHoleThatIsNoFeatureIsNamedInItsHolderAndHighlightsIt) {
  // Type 3 is counterbored, so the third count becomes 2. Type 6 is none of the five: no type box
  // can leave "Odd" out, and it enters the total of 7 while the five counts add up to 6.
  QARPrtHoleAnalysisControl::AddHeldHole(box.part, box.pad, QARUnicodeString("Bore"), 3, 9.0, 4.0);
  QARPrtHoleAnalysisControl::AddHeldHole(box.part, box.pad, QARUnicodeString("Odd"), 6, 9.0, 4.0);
  Start();
  user->Check("SimpleHoleTypeFilterChkBx", false);
  user->Apply();
  EXPECT_EQ(Holes(), (Lines{"Hole.2", "Hole.3", "Hole.4", "Hole.5", "Bore in Pad.1", "Odd in Pad.1"}));
  // A record of no type is listed with no type text and counted nowhere.
  EXPECT_EQ(Types().back(), "");
  EXPECT_EQ(Counts(), (Lines{"1", "1", "2", "1", "1"}));
  EXPECT_EQ(Total(), "7 Element(s)");
  // Index 4 is the fifth row, "Bore in Pad.1", as the simple hole is filtered out.
  user->Select(List(), "4");
  QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(highlighted->GetSize(), 1);
  const auto* path = dynamic_cast<QARPathElement*>(highlighted->GetElement(1));
  ASSERT_TRUE(path);
  // The holder, ended by its first body.
  EXPECT_EQ(path->GetLeafElement(), static_cast<QARBaseUnknown*>(box.box));
  EXPECT_EQ((*path)[path->GetSize() - 2], static_cast<QARBaseUnknown*>(box.pad));
}

// The panels read only what both lists hold: a shorter list of kept records is never read past
// its end, and the counts come from all the records.
TEST_P(HoleAnalysisTest, ATableOfKeptRecordsShorterThanAllRecordsIsReadOnlyToItsEnd) {
  Start();
  user->Apply();
  QARRawCollPV all;
  QARRawCollPV kept;
  QARPrtHoleAnalysisRecord first, second, third;
  first._Type = 1;
  second._Type = 2;
  third._Type = 2;
  first._Name = QARUnicodeString("First");
  first._Reference = QARBaseUnknown_var(box.pad);
  // The lists hold pointers to the local records, so these must outlive the panel's use of them.
  for (QARPrtHoleAnalysisRecord* record : {&first, &second, &third}) all.Append(record);
  kept.Append(&first);
  ASSERT_EQ(Analysis()->GetAnalysisPanel()->SetAnalysisTable(kept, all), S_OK);
  // The reference is the pad and not a hole feature, so the row shows the record's name followed
  // by its holder.
  EXPECT_EQ(Holes(), Lines{"First in Pad.1"});
  EXPECT_EQ(Counts(), (Lines{"1", "2", "0", "0", "0"}));
  EXPECT_EQ(Total(), "3 Element(s)");
  // The analysis is cancelled while the local records still exist.
  user->Cancel();
}

// Every test of the fixture runs twice: false plays it on the classic panel, true on the widget.
INSTANTIATE_TEST_SUITE_P(BothPanels, HoleAnalysisTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace

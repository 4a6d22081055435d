// The thread and tap analysis counts, with either panel: the threads and taps of the part counted
// when the panel opens, the buttons the switches give, the filters by kind and by diameter
// recounted at each Apply (or counted once in the newer layout), the diameter editor following its
// box, and a part without thread or tap.
#include <gtest/gtest.h>

#include "ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisCountsTest : public ThreadAnalysisScenarioTest {};

TEST_P(ThreadAnalysisCountsTest, ThePanelOpensWithTheThreadsAndTapsOfThePartCounted) {
  Start();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Running());
  EXPECT_EQ(Counts(), (Strings{"2", "1"})) << "two threads and one tap; a plain hole is neither";
  EXPECT_TRUE(Checked(kThreadFilter));
  EXPECT_TRUE(Checked(kTapFilter));
  EXPECT_FALSE(Checked(kDiameterFilter));
  EXPECT_FALSE(Usable(kDiameter)) << "the diameter waits for its box";
  EXPECT_TRUE(Checked(kShowGeometry));
  EXPECT_TRUE(Checked(kShowValues));
  EXPECT_FALSE(Checked(kSymbolicView));
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The classic count labels: a colon and five blanks before the count in the newer layout, six
// blanks in the older one.
TEST_P(ThreadAnalysisCountsTest, TheClassicCountsAreWrittenAfterTheirLayoutsPrefix) {
  if (Widget()) GTEST_SKIP() << "the widget writes the bare count";
  for (int newLayout : {0, 1}) {
    SCOPED_TRACE(newLayout ? "newer layout" : "older layout");
    Open(Scene::Shafts);
    ThreadAnalysisSwitches switches;
    switches.newLayout = newLayout;
    Start(switches);
    EXPECT_EQ(LabelText(kThreadCount), newLayout ? ":     2" : "      2");
    EXPECT_EQ(LabelText(kTapCount), newLayout ? ":     1" : "      1");
  }
}

TEST_P(ThreadAnalysisCountsTest, TheWidgetWritesTheBareCountsAndTheProgressRangeOfTheKeptKinds) {
  if (!Widget()) GTEST_SKIP();
  Start();
  EXPECT_EQ(LabelText(kThreadCount), "2");
  EXPECT_EQ(LabelText(kTapCount), "1");
  auto* progress = QARWidgetControl<QARVidCtlProgressBar>("StatusProgress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->GetMinimum(), 0);
  EXPECT_EQ(progress->GetMaximum(), 3);
}

// Without the switches the panel offers OK labelled Apply and Cancel labelled Close, Cancel
// usable; with either switch a Preview labelled Apply, and Cancel waits for an option that
// changes the part.
struct ButtonsCase {
  const char* name;
  int geometry;
  int symbolic;
  bool preview;
};
const ButtonsCase kButtonsCases[] = {
    {"NoSwitch", 0, 0, false},
    {"PermanentGeometry", 1, 0, true},
    {"SymbolicView", 0, 1, true},
    {"Both", 1, 1, true},
};

TEST_P(ThreadAnalysisCountsTest, TheSwitchesGiveThePanelItsButtons) {
  for (const ButtonsCase& c : kButtonsCases) {
    SCOPED_TRACE(c.name);
    Open(Scene::Shafts);
    ThreadAnalysisSwitches switches;
    switches.geometry = c.geometry;
    switches.symbolic = c.symbolic;
    if (Widget()) {
      const char* dialog = "QARPrtThreadAnalysisPanelVid";
      QARSetSessionMessage(dialog, "OKTitle", "Apply");
      QARSetSessionMessage(dialog, "CANCELTitle", "Close");
      QARSetSessionMessage(dialog, "PREVIEWTitle", "Apply");
    } else {
      // The classic panel's own defaults, with no text of its resources.
      for (const char* catalog : {"QARPrtThreadAnalysisPanel", "QARPrtThreadAnalysisGeneralPanel", "QARPrtDialog"})
        for (const char* key : {"OKTitle", "CANCELTitle", "PREVIEWTitle"}) QARHideSessionMessage(catalog, key);
    }
    Start(switches);
    EXPECT_TRUE(HasButton(Button::OK));
    EXPECT_TRUE(HasButton(Button::Cancel));
    if (c.preview || Widget()) {
      EXPECT_EQ(HasButton(Button::Preview), c.preview);
    }
    if (c.preview) {
      EXPECT_EQ(ButtonLabel(Button::Preview), "Apply");
      EXPECT_FALSE(ButtonUsable(Button::Cancel)) << "nothing of the part changed yet";
    } else {
      EXPECT_EQ(ButtonLabel(Button::OK), "Apply");
      EXPECT_EQ(ButtonLabel(Button::Cancel), "Close");
      EXPECT_TRUE(ButtonUsable(Button::Cancel));
    }
    if (c.geometry) {
      QARVidWidget* box = QARShownWidget(kPermanentGeometry.widget);
      EXPECT_TRUE(Widget() ? box && box->GetVisibleFlag()
                           : QARShownClassicControl(kPermanentGeometry.classic) != nullptr)
          << "the permanent geometry is offered";
    } else if (!Widget()) {
      EXPECT_EQ(QARShownClassicControl(kPermanentGeometry.classic), nullptr);
    }
  }
}

TEST_P(ThreadAnalysisCountsTest, TheWidgetsTitleAndButtonsReadTheDialogsCatalog) {
  if (!Widget()) GTEST_SKIP();
  const char* dialog = "QARPrtThreadAnalysisPanelVid";
  QARSetSessionMessage(dialog, "ThreadAnalysisTitle", "Threads and taps");
  QARSetSessionMessage(dialog, "OKTitle", "Count");
  QARSetSessionMessage(dialog, "CANCELTitle", "Leave");
  Start();
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_EQ(QARShownWidgetPanel()->GetTitle().str(), "Threads and taps");
  EXPECT_EQ(ButtonLabel(Button::OK), "Count");
  EXPECT_EQ(ButtonLabel(Button::Cancel), "Leave");
}

// The filters the user sets before Apply, and the counts and labels that follow: every Apply
// counts again the items the filters keep.
struct FilterCase {
  const char* name;
  bool threads;
  bool taps;
  const char* diameter;  // null: the diameter filter off
  Strings counts;        // threads, taps
};
const FilterCase kFilterCases[] = {
    {"Everything", true, true, nullptr, {"2", "1"}},
    {"TapsOnly", false, true, nullptr, {"0", "1"}},
    {"ThreadsOnly", true, false, nullptr, {"2", "0"}},
    {"Nothing", false, false, nullptr, {"0", "0"}},
    {"Diameter20", true, true, "20", {"1", "1"}},
    {"Diameter12", true, true, "12", {"1", "0"}},
    {"Diameter12TapsOnly", false, true, "12", {"0", "0"}},
    {"NoSuchDiameter", true, true, "16", {"0", "0"}},
    {"DiameterWithinTheTolerance", true, true, "12.0000001", {"1", "0"}},
    {"DiameterClearlyOff", true, true, "12.5", {"0", "0"}},
};

TEST_P(ThreadAnalysisCountsTest, EachApplyCountsWhatTheFiltersKeepAndLabelsIt) {
  for (const FilterCase& c : kFilterCases) {
    SCOPED_TRACE(c.name);
    Open(Scene::Shafts);
    Start(WithGeometry());
    Check(kThreadFilter, c.threads);
    Check(kTapFilter, c.taps);
    if (c.diameter) FilterDiameter(c.diameter);
    if (Widget() && !c.threads && !c.taps) {
      EXPECT_FALSE(ButtonUsable(Button::Preview)) << "nothing to analyse: the widget offers no Apply";
      continue;
    }
    ApplyAnalysis();
    EXPECT_EQ(Counts(), c.counts);
    const size_t kept = std::stoul(c.counts[0]) + std::stoul(c.counts[1]);
    EXPECT_EQ(Labels().size(), kept) << "one label at each thread and tap kept";
    EXPECT_EQ(ShownBodies(), static_cast<int>(kept)) << "the geometry of each thread and tap kept";
    if (Widget()) {
      auto* progress = QARWidgetControl<QARVidCtlProgressBar>("StatusProgress");
      ASSERT_NE(progress, nullptr);
      EXPECT_EQ(progress->GetMaximum(), static_cast<int>(kept));
      EXPECT_EQ(progress->GetValue(), static_cast<int>(kept)) << "the analysis went through every item kept";
    }
    EXPECT_TRUE(Running());
    EXPECT_TRUE(QARShownMessageKeys().empty());
  }
}

TEST_P(ThreadAnalysisCountsTest, AFilterCheckedBackCountsItsKindAgainAtTheNextApply) {
  Start(WithGeometry());
  Check(kThreadFilter, false);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"0", "1"}));
  Check(kThreadFilter, true);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"2", "1"}));
  FilterDiameter("20");
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"1", "1"}));
  Check(kDiameterFilter, false);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"2", "1"})) << "the diameter filter off keeps every diameter";
}

TEST_P(ThreadAnalysisCountsTest, TheNewerLayoutCountsOnceWhateverTheFilters) {
  ThreadAnalysisSwitches switches = WithGeometry();
  switches.newLayout = 1;
  Start(switches);
  Check(kThreadFilter, false);
  ApplyAnalysis();
  EXPECT_EQ(Counts(), (Strings{"2", "1"})) << "the counts of the part, made when the panel opened";
  EXPECT_EQ(Labels().size(), 1U) << "the filter still keeps only the tap";
}

TEST_P(ThreadAnalysisCountsTest, TheDiameterEditorFollowsItsBox) {
  Start(WithGeometry());
  EXPECT_FALSE(Usable(kDiameter));
  Check(kDiameterFilter, true);
  EXPECT_TRUE(Usable(kDiameter));
  TypeDiameter("12");
  Check(kDiameterFilter, false);
  EXPECT_FALSE(Usable(kDiameter));
}

TEST_P(ThreadAnalysisCountsTest, TheNewerClassicLayoutEmptiesTheDiameterWhenItsBoxIsChecked) {
  if (Widget()) GTEST_SKIP() << "a classic layout";
  for (int newLayout : {0, 1}) {
    SCOPED_TRACE(newLayout ? "newer layout" : "older layout");
    Open(Scene::Shafts);
    ThreadAnalysisSwitches switches = WithGeometry();
    switches.newLayout = newLayout;
    Start(switches);
    Check(kDiameterFilter, true);
    TypeDiameter("12");
    Check(kDiameterFilter, false);
    Check(kDiameterFilter, true);
    EXPECT_EQ(DiameterText(), newLayout ? "" : "12");
  }
}

// With a Preview offered, Cancel waits for an option that changes the part: the user ends the
// analysis by OK.
TEST_P(ThreadAnalysisCountsTest, APartWithoutThreadOrTapCountsNothingAndOffersNoApply) {
  Open(Scene::BlockOnly);
  Start(WithGeometry());
  EXPECT_EQ(Counts(), (Strings{"0", "0"}));
  if (Widget()) {
    EXPECT_FALSE(ButtonUsable(Button::Preview)) << "nothing to show";
  }
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(ShownBodies(), -1);
  EXPECT_FALSE(ButtonUsable(Button::Cancel)) << "nothing of the part changed";
  user->OK();
  EXPECT_FALSE(Running());
}

// A diameter that is no number: the analysis keeps running and shows counts, without a crash; the
// user ends it by OK (Cancel waits for an option that changes the part) and the part is as it was.
TEST_P(ThreadAnalysisCountsTest, ADiameterThatIsNoNumberLeavesTheAnalysisRunningWithItsCounts) {
  const std::string before = QARModelFingerprint(part);
  Start(WithGeometry());
  FilterDiameter("twelve");
  ApplyAnalysis();
  EXPECT_TRUE(Running());
  for (const std::string& count : Counts()) {
    SCOPED_TRACE(count);
    EXPECT_FALSE(count.empty());
    EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos);
  }
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(part), before);
}

// With useless threads and taps told apart, their counts and filters are offered, checked: in
// the widget, and in the newer classic layout only.
TEST_P(ThreadAnalysisCountsTest, TheUselessThreadsAndTapsHaveTheirCountsAndFiltersWhenToldApart) {
  struct LayoutCase {
    int newLayout;
    bool offered;
  };
  for (const LayoutCase& c : {LayoutCase{1, true}, LayoutCase{0, Widget()}}) {
    SCOPED_TRACE(c.newLayout ? "newer layout" : "older layout");
    Open(Scene::Shafts);
    ThreadAnalysisSwitches switches = WithGeometry();
    switches.newLayout = c.newLayout;
    switches.useless = 1;
    Start(switches);
    const ThreadAnalysisControl boxes[] = {{"ChkFilterUselessThread", "ChkNeedlessThread"},
                                           {"ChkFilterUselessTap", "ChkNeedlessTap"}};
    const ThreadAnalysisControl counts[] = {{"LabValUselessThread", "LabNeedLessThread"},
                                            {"LabValUselessTap", "LabNeedLessTap"}};
    for (const ThreadAnalysisControl& box : boxes) {
      SCOPED_TRACE(Name(box));
      if (!c.offered) {
        EXPECT_EQ(QARShownClassicControl(box.classic), nullptr);
        continue;
      }
      EXPECT_TRUE(Usable(box));
      EXPECT_TRUE(Checked(box));
      if (Widget()) {
        EXPECT_TRUE(QARShownWidget(box.widget)->GetVisibleFlag());
      }
    }
    for (const ThreadAnalysisControl& count : counts) {
      SCOPED_TRACE(Name(count));
      if (!c.offered) continue;
      const std::string shown = ShownCount(count);
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
    }
  }
}

// The classic filter boxes and the diameter's label show the texts of the panel's catalog.
TEST_P(ThreadAnalysisCountsTest, TheClassicFilterTitlesReadThePanelsCatalog) {
  if (Widget()) GTEST_SKIP() << "the widget's labels come from its own catalog";
  struct TitleCase {
    int newLayout;
    std::vector<std::pair<const char*, const char*>> titles;  // control, text
  };
  const TitleCase cases[] = {
      {0, {{"ChkFilterDiam", "Filter by diameter"}, {"LabEditorDiam", "Diameter"}}},
      {1,
       {{"ChkFilterDiam", "Filter by diameter"},
        {"ChkFilterUselessTap", "Useless taps"},
        {"ChkFilterUselessThread", "Useless threads"}}},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.newLayout ? "newer layout" : "older layout");
    Open(Scene::Shafts);
    for (const auto& [control, text] : c.titles)
      for (const char* catalog : {"QARPrtThreadAnalysisPanel", "QARPrtThreadAnalysisGeneralPanel"})
        QARSetSessionMessage(catalog, control, text);
    ThreadAnalysisSwitches switches = WithGeometry();
    switches.newLayout = c.newLayout;
    switches.useless = 1;
    Start(switches);
    for (const auto& [control, text] : c.titles) {
      SCOPED_TRACE(control);
      QARDialog* shown = QARShownClassicControl(control);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->GetTitle().str(), text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisCountsTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

// The hole analysis as the user runs it, with either panel: the panel shown empty, Analyze listing
// every hole with its type, name, diameter and depth, the counters of all holes found whatever the
// filters, the type boxes taking rows out and back, a part without holes, and the list read only
// as far as its rows go when a filter leaves fewer of them.
#include <gtest/gtest.h>

#include "HoleAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class HoleAnalysisListTest : public HoleAnalysisScenarioTest {};

TEST_P(HoleAnalysisListTest, ThePanelOpensWithAnEmptyListAndNoHoleCounted) {
  Start();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Running());
  EXPECT_EQ(RowCount(), 0) << "nothing is listed before the first Analyze";
  EXPECT_EQ(Total(), "0 holes");
  for (const HoleTypeControls& type : HoleTypes()) {
    SCOPED_TRACE(type.box);
    auto* box = Widget() ? nullptr : QARClassicControl<QARDlgCheckButton>(type.box);
    auto* widgetBox = Widget() ? QARWidgetControl<QARVidCtlCheckBox>(type.box) : nullptr;
    ASSERT_TRUE(box || widgetBox) << "every type has its filter box";
    EXPECT_TRUE(box ? box->GetState() == QARDlgCheck : widgetBox->GetCheckState() == QARVidChecked)
        << "every type is kept at first";
  }
  if (!Widget()) {
    ASSERT_NE(ClassicList(), nullptr);
    EXPECT_FALSE(ClassicListUsable()) << "the list waits for the first Analyze";
  }
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The titles the user reads come from the panel's catalog: the window, its two buttons and the
// four columns of the list.
TEST_P(HoleAnalysisListTest, ThePanelsTitlesButtonsAndColumnsReadTheirCatalogsTexts) {
  const char* catalog = Widget() ? kWidgetCatalog : kClassicCatalog;
  const char* title = Widget() ? "HoleAnalysisTitle" : "Title";
  const char* analyze = Widget() ? "Analyze" : "PREVIEWTitle";
  const char* close = Widget() ? "Close" : "CANCELTitle";
  QARSetSessionMessage(catalog, title, "Holes of the part");
  QARSetSessionMessage(catalog, analyze, "Look again");
  QARSetSessionMessage(catalog, close, "Done");
  const Strings columnKeys = {"TypeLbl", "TitleLbl", "MainDiameterLbl", "MainDepthLbl"};
  const Strings columnTexts = {"Kind", "Hole", "Diameter", "Depth"};
  for (size_t i = 0; i < columnKeys.size(); ++i)
    QARSetSessionMessage(catalog, columnKeys[i].c_str(), columnTexts[i].c_str());
  Start();
  Strings columns;
  if (Widget()) {
    QARVidFraDialog* panel = QARShownWidgetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTitle().str(), "Holes of the part");
    EXPECT_EQ(panel->GetButtonLabel(QARVidButtonPreview).str(), "Look again");
    EXPECT_EQ(panel->GetButtonLabel(QARVidButtonCancel).str(), "Done");
    ASSERT_NE(WidgetTable(), nullptr);
    for (const char* column : {"TypeLblColmn", "TitleSelectorColmn", "MainDiameterParmColmn", "MainDepthParmColmn"})
      columns.push_back(WidgetTable()->GetColumnTitle(column).str());
  } else {
    QARDlgDialog* panel = QARShownClassicPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTitle().str(), "Holes of the part");
    EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnPreview).str(), "Look again");
    EXPECT_EQ(panel->GetButtonTitle(QARDlgWndBtnCancel).str(), "Done");
    ASSERT_NE(ClassicList(), nullptr);
    for (int column = 0; column < ClassicList()->GetColumnCount(); ++column)
      columns.push_back(ClassicList()->GetColumnTitle(column).str());
  }
  EXPECT_EQ(columns, columnTexts);
}

TEST_P(HoleAnalysisListTest, AnalyzeListsEveryHoleWithItsTypeDiameterAndDepthAndCountsThemByType) {
  Start();
  Analyze();
  std::vector<HoleRow> expected = {ExpectedRow("Hole.1", "Plain"), ExpectedRow("Hole.2", "Plain"),
                                   ExpectedRow("Hole.3", "Stepped"), ExpectedRow("Hole.4", "Flared"),
                                   ExpectedRow("Hole.5", "Drilled twice")};
  std::vector<HoleRow> rows = Rows();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(Total(), "5 holes");
  EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"}));
  if (!Widget()) {
    EXPECT_TRUE(ClassicListUsable());
  }
  EXPECT_TRUE(Running()) << "Analyze keeps the panel open";
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The boxes the user clears, and the holes the next Analyze lists: the counters keep counting
// every hole found.
struct TypeFilterCase {
  const char* name;
  std::vector<size_t> cleared;  // indexes in HoleTypes()
  Strings listed;
};

const TypeFilterCase kTypeFilterCases[] = {
    {"Simple", {0}, {"Hole.3", "Hole.4", "Hole.5"}},
    {"TaperedOnly", {1}, {"Hole.1", "Hole.2", "Hole.3", "Hole.4", "Hole.5"}},
    {"CounterboredAndCountersunk", {2, 3}, {"Hole.1", "Hole.2", "Hole.5"}},
    {"CounterDrilled", {4}, {"Hole.1", "Hole.2", "Hole.3", "Hole.4"}},
    {"Every", {0, 1, 2, 3, 4}, {}},
};

TEST_P(HoleAnalysisListTest, AClearedTypeBoxTakesThatTypesRowsOutButNotItsCount) {
  for (const TypeFilterCase& c : kTypeFilterCases) {
    SCOPED_TRACE(c.name);
    Open(HolesOfScene());
    Start();
    for (size_t index : c.cleared) KeepType(index, false);
    Analyze();
    EXPECT_EQ(ListedHoles(), c.listed);
    EXPECT_EQ(RowCount(), static_cast<int>(c.listed.size())) << "no row is left over from the full list";
    EXPECT_EQ(Total(), "5 holes");
    EXPECT_EQ(Counts(), (Strings{"2", "0", "1", "1", "1"}));
    EXPECT_TRUE(Running());
  }
}

// The rows the list shows are those of the records kept, in full: a filter that leaves fewer
// rows than holes found shows the kept holes' own values, row by row.
TEST_P(HoleAnalysisListTest, AFilterThatLeavesFewerRowsShowsEachKeptHoleWithItsOwnValues) {
  Start();
  KeepType(0, false);  // the two simple holes, the first two of the part
  Analyze();
  std::vector<HoleRow> rows = Rows();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<HoleRow>{ExpectedRow("Hole.3", "Stepped"), ExpectedRow("Hole.4", "Flared"),
                                        ExpectedRow("Hole.5", "Drilled twice")}));
}

TEST_P(HoleAnalysisListTest, EachAnalyzeFiltersAgainSoABoxCheckedBackBringsItsRowsBack) {
  Start();
  KeepType(0, false);
  KeepType(4, false);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.3", "Hole.4"}));
  KeepType(0, true);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2", "Hole.3", "Hole.4"}));
  KeepType(4, true);
  Analyze();
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1", "Hole.2", "Hole.3", "Hole.4", "Hole.5"}));
  EXPECT_EQ(Total(), "5 holes");
}

TEST_P(HoleAnalysisListTest, APartWithoutHolesGivesNoRowAndZeroCounts) {
  Open({});
  Start();
  Analyze();
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(Total(), "0 holes");
  EXPECT_EQ(Counts(), (Strings{"0", "0", "0", "0", "0"}));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The holes are found once: the records of the first Analyze that found holes serve every later
// one; while none was found, each Analyze looks again.
TEST_P(HoleAnalysisListTest, TheHolesAreLookedForAgainOnlyWhileNoneWasFound) {
  Open({});
  Start();
  Analyze();
  EXPECT_EQ(Total(), "0 holes");
  AddHole(HolesOfScene()[0]);
  Analyze();
  EXPECT_EQ(Total(), "1 holes") << "no hole was found before: the part is analysed again";
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1"}));
  AddHole(HolesOfScene()[2]);
  Analyze();
  EXPECT_EQ(Total(), "1 holes") << "the holes found first serve again";
  EXPECT_EQ(ListedHoles(), (Strings{"Hole.1"}));
}

INSTANTIATE_TEST_SUITE_P(Generations, HoleAnalysisListTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace

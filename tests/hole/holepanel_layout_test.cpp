// The layout of the classic hole panel as the user sees it. The type frame: for each hole type and
// mode, the rows of labels and editors, and the three columns they line up in, after the type and
// the mode were chosen in the panel (and chosen again, so that no row of an earlier choice stays).
// The panel's own frames: the grid cell of every control, and the pages their content fills.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HoleScenario.h"
#include "qar/dialog.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// One case of the type-frame test. The name also becomes the test's name suffix, so it must be
// unique and hold only letters and digits, as GoogleTest requires.
struct LayoutCase {
  const char* name;
  const char* type;  // the "ComboTyp" line
  const char* mode;  // the "FrmPar/ComboMode" line chosen after it, or null
  Rows rows;         // the shown widgets of each row, left to right
};

// The order of rows, and of names within a row, is part of what is checked. Simple expects an
// empty list, so its frame must show no widget at all. Types share editors but not always labels:
// Diameter goes with LabDiam when counterbored and with LabCSDiam when countersunk.
const LayoutCase kLayouts[] = {
    {"Simple", "Simple", nullptr, {}},
    {"Tapered", "Tapered", nullptr, {{"LabAngle", "Angle"}}},
    {"Counterbored", "Counterbored", nullptr, {{"LabDiam", "Diameter", "EditKVD"}, {"LabDepth", "Depth"}}},
    {"CountersunkDepthAngle",
     "Countersunk",
     "Depth & Angle",
     {{"LabMode", "ComboMode"}, {"LabDepth", "Depth"}, {"LabAngle", "Angle"}}},
    {"CountersunkDepthDiameter",
     "Countersunk",
     "Depth & Diameter",
     {{"LabMode", "ComboMode"}, {"LabDepth", "Depth"}, {"LabCSDiam", "Diameter"}}},
    {"CountersunkAngleDiameter",
     "Countersunk",
     "Angle & Diameter",
     {{"LabMode", "ComboMode"}, {"LabAngle", "Angle"}, {"LabCSDiam", "Diameter"}}},
    {"CounterdrilledWithoutSunkDiameter",
     "Counterdrilled",
     "No Countersunk Diameter",
     {{"LabCDMode", "ComboMode"}, {"LabDiam", "Diameter", "EditKVD"}, {"LabDepth", "Depth"}, {"LabAngle", "Angle"}}},
    {"CounterdrilledWithSunkDiameter",
     "Counterdrilled",
     "Countersunk Diameter",
     {{"LabCDMode", "ComboMode"},
      {"LabDiam", "Diameter", "EditKVD"},
      {"LabDepth", "Depth"},
      {"LabAngle", "Angle"},
      {"LabCDSDiam", "CDSDiam"}}},
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Returns the names in attachment order, so that comparing two results checks the order too. With
// shownOnly, a hidden control that is still attached is left out.
std::vector<std::string> Names(const QARDlgWindow::Tabulation& tab, bool shownOnly) {
  std::vector<std::string> names;
  for (const QARDlgWindow::Attached& attached : tab)
    if (!shownOnly || attached.control->GetVisibility() == QARDlgShow) names.emplace_back(attached.control->GetName());
  return names;
}

class HolePanelLayoutTest : public HoleScenarioTest, public testing::WithParamInterface<LayoutCase> {
 protected:
  // The rows the user sees: each horizontal tabulation's shown widgets; none is shown outside one.
  Rows SeenRows(const QARDlgWindow& frame) const {
    Rows rows;
    // Holds hidden attachments as well as shown ones, since the check after the loop only asks
    // whether a shown child belongs to some tabulation.
    std::set<const QARDialog*> attached;
    for (int tab = 0; tab < 16; ++tab) {
      for (const QARDlgWindow::Attached& a : frame.GetHorizontalTab(tab)) attached.insert(a.control);
      // A tabulation with nothing shown adds no row, so the result is dense: if only tabulations 0
      // and 2 show widgets, they become rows 0 and 1. It also means that a returned row is never
      // empty, which the callers' front() and back() rely on.
      if (Row row = Names(frame.GetHorizontalTab(tab), true); !row.empty()) rows.push_back(row);
    }
    // Catches a widget that was taken out of the tabulations but left visible; the rows alone
    // would not reveal it.
    for (const QARDialog* child : frame.GetDialogChildren())
      if (child->GetVisibility() == QARDlgShow) {
        // This has to be an EXPECT: the ASSERT macros return without a value, which does not
        // compile in a function returning Rows.
        EXPECT_TRUE(attached.count(child)) << child->GetName() << " is in no row";
      }
    return rows;
  }
};

// Compares the frame twice over: first row by row with the table, then column by column with what
// the seen rows imply, so the table needs no separate list of columns.
TEST_P(HolePanelLayoutTest, TheTypeFrameShowsTheRowsOfTheTypeAndModeInLinedUpColumns) {
  const LayoutCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  // Another type and mode first: what they laid out must not stay behind.
  user.Select("ComboTyp", "Countersunk");
  user.Select("FrmPar/ComboMode", "Angle & Diameter");
  user.Select("ComboTyp", c.type);
  // With no mode given, the type's own layout is checked just as choosing the type leaves it.
  if (c.mode) {
    user.Select("FrmPar/ComboMode", c.mode);
    // Choosing the line already in force must give the same rows; a widget attached a second time
    // would show up as a repeated name in its row or column.
    user.Select("FrmPar/ComboMode", c.mode);
  }
  auto* frame = dynamic_cast<QARDlgWindow*>(PanelControl("FrmPar"));
  ASSERT_NE(frame, nullptr);
  const Rows rows = SeenRows(*frame);
  EXPECT_EQ(rows, c.rows);
  // The labels start the rows, the second widgets line up in the editors' column and the last
  // widget of each row ends it; every attachment has the kind of its column.
  Row labels, editors, ends;
  // The row LabDiam, Diameter, EditKVD gives one name to each column. The row LabDepth, Depth has
  // no third widget, so Depth is expected in both the second and the third column.
  for (const Row& row : rows) {
    labels.push_back(row.front());
    // The rows come from the panel and the comparison above does not stop the test, so a row with
    // a single widget can get here and must not be indexed past its end.
    if (row.size() > 1) editors.push_back(row[1]);
    ends.push_back(row.back());
  }
  EXPECT_EQ(Names(frame->GetVerticalTab(0), true), labels);
  EXPECT_EQ(Names(frame->GetVerticalTab(1), true), editors);
  EXPECT_EQ(Names(frame->GetVerticalTab(2), true), ends);
  const int kinds[] = {QARDlgTopOrLeft, QARDlgRelative, QARDlgRightOrBottom};
  // Hidden attachments are checked here too, unlike in the name comparisons above.
  for (int tab = 0; tab < 3; ++tab)
    for (const QARDlgWindow::Attached& attached : frame->GetVerticalTab(tab)) EXPECT_EQ(attached.kind, kinds[tab]);
  for (int tab = 0; tab < 16; ++tab)
    for (const QARDlgWindow::Attached& attached : frame->GetHorizontalTab(tab)) EXPECT_EQ(attached.kind, QARDlgCenter);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Types, HolePanelLayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel's own frames: every child of each frame has the cell the user sees it in.
struct PlacedCell {
  // The numbers are compared in this order with the control's grid constraints, flags being
  // matched against the justification.
  const char* control;
  int row, column, rowSpan, columnSpan, flags;
};
struct FrameCase {
  const char* frame;
  std::vector<PlacedCell> cells;  // every child of the frame
};

// A frame nested in another appears both as a child there and, where its own content is checked,
// as an entry of its own. A cell may be listed twice: FrmHoleThDiam and FrmHoleThDesc share row 1,
// column 1 of FrmThreadDef.
const FrameCase kFrames[] = {
    {"FrmExt",
     {{"ComboExt", 0, 0, 1, 1, 30},
      {"FrmExtItems", 1, 0, 1, 2, 30},
      {"FrmDir", 3, 0, 1, 1, 30},
      {"FrmIconExt", 0, 1, 1, 2, 126},
      {"FrmSketcher", 2, 1, 1, 1, 30},
      {"FrmBot", 3, 1, 1, 1, 30}}},
    {"FrmExtItems",
     {{"LabDiam", 0, 0, 1, 1, 2},
      {"Diameter", 0, 1, 1, 1, 4},
      {"EditKVD", 0, 2, 1, 1, 4},
      {"LabDepth", 1, 0, 1, 1, 2},
      {"Depth", 1, 1, 1, 1, 4},
      {"LabLim", 2, 0, 1, 1, 2},
      {"Limit", 2, 1, 1, 1, 4},
      {"LabEndOffset", 3, 0, 1, 1, 2},
      {"FrmEndOffset", 3, 1, 1, 1, 4}}},
    {"FrmDir", {{"PushDir", 0, 0, 1, 1, 126}, {"ChkDir", 1, 0, 1, 1, 30}, {"SelDir", 2, 0, 1, 1, 30}}},
    {"FrmBot", {{"ComboBot", 0, 0, 1, 1, 30}, {"LabAng", 1, 0, 1, 1, 2}, {"Angle", 1, 1, 1, 1, 4}}},
    {"FrmIconExt", {{"LabExt", 0, 0, 1, 1, 126}}},
    {"FrmTyp",
     {{"ComboTyp", 0, 0, 1, 1, 30},
      {"FrmHoleStd", 1, 0, 1, 1, 30},
      {"FrmPar", 2, 0, 1, 2, 30},
      {"FrmIconTyp", 0, 1, 1, 2, 30},
      {"FrmAcc", 3, 1, 1, 1, 30}}},
    {"FrmHoleStd", {{"ComboHoleStdType", 0, 0, 1, 1, 30}, {"ComboHoleStdDes", 1, 0, 1, 1, 30}}},
    {"FrmAcc", {{"RadExt", 0, 0, 1, 1, 30}, {"RadMid", 0, 1, 1, 1, 30}}},
    {"FrmThreadP",
     {{"FrmThreadChk", 0, 0, 1, 1, 30},
      {"FrameBottomType", 1, 0, 1, 1, 30},
      {"FrmThreadDef", 2, 0, 1, 2, 30},
      {"FrmIconThread", 0, 1, 1, 2, 126}}},
    {"FrameBottomType",
     {{"LabBottomType", 0, 0, 1, 1, 2},
      {"ComboBottomType", 0, 1, 1, 1, 4},
      {"LabBottomLimit", 1, 0, 1, 1, 2},
      {"SelBottomLim", 1, 1, 1, 1, 4}}},
    {"FrmThreadDef",
     {{"LabTypP", 0, 0, 1, 1, 2},
      {"ComboTypeTh", 0, 1, 1, 1, 4},
      {"LabHoleThDiam", 1, 0, 1, 1, 2},
      {"FrmHoleThDiam", 1, 1, 1, 1, 4},
      {"FrmHoleThDesc", 1, 1, 1, 1, 4},
      {"LabHoleDiam", 2, 0, 1, 1, 2},
      {"FrmHoleDiam", 2, 1, 1, 1, 4},
      {"LabHoleThDepth", 3, 0, 1, 1, 2},
      {"FrmHoleThDepth", 3, 1, 1, 1, 4},
      {"LabHoleDepth", 4, 0, 1, 1, 2},
      {"FrmHoleDepth", 4, 1, 1, 1, 4},
      {"LabHolePitch", 5, 0, 1, 1, 2},
      {"FrmHolePitch", 5, 1, 1, 1, 4},
      {"ComboSens1", 6, 0, 1, 1, 2},
      {"ComboSens2", 6, 1, 1, 1, 4}}},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.frame; }

class HolePanelFrameTest : public HoleScenarioTest, public testing::WithParamInterface<FrameCase> {};

// Works in both directions: each listed control must exist with its cell, and the names listed
// must equal the names of the frame's children, so a control added to a frame fails until the
// table has it.
TEST_P(HolePanelFrameTest, EveryChildOfTheFrameHasItsCell) {
  const FrameCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  QARDialog* frame = PanelControl(c.frame);
  ASSERT_NE(frame, nullptr);
  std::set<std::string> children, listed;
  for (const QARDialog* child : frame->GetDialogChildren()) children.insert(child->GetName());
  for (const PlacedCell& cell : c.cells) {
    listed.insert(cell.control);
    // The path starts at the frame because a bare name can be ambiguous: FrmExtItems and FrmPar
    // both have a Depth, for instance.
    const QARDialog* control = PanelControl(std::string(c.frame) + "/" + cell.control);
    ASSERT_NE(control, nullptr) << cell.control;
    const QARDlgGridConstraints& grid = control->GetGridConstraints();
    // Comparing the five values as one vector makes a failure print the whole cell, not just the
    // number that differs.
    EXPECT_EQ(std::vector<int>({grid.row, grid.column, grid.rowSpan, grid.columnSpan, grid.justification}),
              std::vector<int>({cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.flags}))
        << cell.control;
  }
  EXPECT_EQ(children, listed);
}

INSTANTIATE_TEST_SUITE_P(Frames, HolePanelFrameTest, testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.frame); });

TEST_F(HoleScenarioTest, EachPageContentFollowsItsPageOnFourSidesAndTheAnchorRowAloneGrows) {
  ASSERT_NE(CreateOnTop(), nullptr);
  for (const auto& [page, content] :
       {std::pair{"Extent", "FrmExt"}, std::pair{"PageTyp", "FrmTyp"}, std::pair{"PageThread", "FrmThreadP"}}) {
    auto* window = dynamic_cast<QARDlgWindow*>(PanelControl(page));
    ASSERT_NE(window, nullptr) << page;
    QARDialog* frame = PanelControl(std::string(page) + "/" + content);
    // Whole tabulations are compared, so the content frame must be the sole attachment in each.
    // Held at the start and the end in both directions, it stretches with its page.
    const QARDlgWindow::Tabulation start{{frame, QARDlgTopOrLeft}}, end{{frame, QARDlgRightOrBottom}};
    EXPECT_EQ(window->GetHorizontalTab(0), start) << page;
    EXPECT_EQ(window->GetHorizontalTab(1), end) << page;
    EXPECT_EQ(window->GetVerticalTab(0), start) << page;
    EXPECT_EQ(window->GetVerticalTab(1), end) << page;
  }
  auto* type = dynamic_cast<QARDlgWindow*>(PanelControl("FrmTyp"));
  auto* standard = dynamic_cast<QARDlgWindow*>(PanelControl("FrmHoleStd"));
  ASSERT_TRUE(type && standard);
  // Row 3 is the one that holds FrmAcc; the rows of ComboTyp, FrmHoleStd and FrmPar must not take
  // up extra height.
  EXPECT_EQ(std::vector<bool>({type->IsGridRowResizable(0), type->IsGridRowResizable(1), type->IsGridRowResizable(2),
                               type->IsGridRowResizable(3)}),
            std::vector<bool>({false, false, false, true}));
  // Both columns must be resizable, although the two combos listed for this frame sit in column 0.
  EXPECT_TRUE(standard->IsGridColumnResizable(0) && standard->IsGridColumnResizable(1));
}

}  // namespace

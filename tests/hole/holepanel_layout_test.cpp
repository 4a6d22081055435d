// The layout of the classic hole panel's type frame as the user sees it: for each hole type and
// mode, the rows of labels and editors, and the three columns they line up in, after the type and
// the mode were chosen in the panel (and chosen again, so that no row of an earlier choice stays).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HoleScenario.h"
#include "qar/dialog.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

struct LayoutCase {
  const char* name;
  const char* type;  // the "ComboTyp" line
  const char* mode;  // the "FrmPar/ComboMode" line chosen after it, or null
  Rows rows;         // the shown widgets of each row, left to right
};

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

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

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
    std::set<const QARDialog*> attached;
    for (int tab = 0; tab < 16; ++tab) {
      for (const QARDlgWindow::Attached& a : frame.GetHorizontalTab(tab)) attached.insert(a.control);
      if (Row row = Names(frame.GetHorizontalTab(tab), true); !row.empty()) rows.push_back(row);
    }
    for (const QARDialog* child : frame.GetDialogChildren())
      if (child->GetVisibility() == QARDlgShow) {
        EXPECT_TRUE(attached.count(child)) << child->GetName() << " is in no row";
      }
    return rows;
  }
};

TEST_P(HolePanelLayoutTest, TheTypeFrameShowsTheRowsOfTheTypeAndModeInLinedUpColumns) {
  const LayoutCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  // Another type and mode first: what they laid out must not stay behind.
  user.Select("ComboTyp", "Countersunk");
  user.Select("FrmPar/ComboMode", "Angle & Diameter");
  user.Select("ComboTyp", c.type);
  if (c.mode) {
    user.Select("FrmPar/ComboMode", c.mode);
    user.Select("FrmPar/ComboMode", c.mode);
  }
  auto* frame = dynamic_cast<QARDlgWindow*>(PanelControl("FrmPar"));
  ASSERT_NE(frame, nullptr);
  const Rows rows = SeenRows(*frame);
  EXPECT_EQ(rows, c.rows);
  // The labels start the rows, the second widgets line up in the editors' column and the last
  // widget of each row ends it; every attachment has the kind of its column.
  Row labels, editors, ends;
  for (const Row& row : rows) {
    labels.push_back(row.front());
    if (row.size() > 1) editors.push_back(row[1]);
    ends.push_back(row.back());
  }
  EXPECT_EQ(Names(frame->GetVerticalTab(0), true), labels);
  EXPECT_EQ(Names(frame->GetVerticalTab(1), true), editors);
  EXPECT_EQ(Names(frame->GetVerticalTab(2), true), ends);
  const int kinds[] = {QARDlgTopOrLeft, QARDlgRelative, QARDlgRightOrBottom};
  for (int tab = 0; tab < 3; ++tab)
    for (const QARDlgWindow::Attached& attached : frame->GetVerticalTab(tab)) EXPECT_EQ(attached.kind, kinds[tab]);
  for (int tab = 0; tab < 16; ++tab)
    for (const QARDlgWindow::Attached& attached : frame->GetHorizontalTab(tab)) EXPECT_EQ(attached.kind, QARDlgCenter);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Types, HolePanelLayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

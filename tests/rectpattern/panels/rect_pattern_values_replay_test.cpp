// A value the panel derives from the one the user types (the spacing from a count, the count from a
// spacing) is written into the pattern and journaled, and the item's rows stay bounded by the new
// counts: the recorded macro of the edit, replayed on the pattern as it was, makes the same
// pattern, in either panel generation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "RectPatternPanelScene.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct TypedValueCase {
  const char* name;
  int mode;  // of the direction typed in, set in the pattern before the edit
  int direction;
  bool count;  // the count is typed, else the spacing
  const char* typed;
};

void PrintTo(const TypedValueCase& c, std::ostream* out) { *out << c.name; }

// The counts, spacings and row bounds of both directions.
struct Grid {
  int count[2];
  double spacing[2];
  double rowUpper[2];
  bool operator==(const Grid&) const = default;
};

void PrintTo(const Grid& g, std::ostream* out) {
  *out << "counts " << g.count[0] << "x" << g.count[1] << ", spacings " << g.spacing[0] << "/" << g.spacing[1]
       << ", rows up to " << g.rowUpper[0] << "/" << g.rowUpper[1];
}

class RectPatternValuesReplayTest : public RectPatternPanelBase,
                                    public testing::WithParamInterface<std::tuple<bool, TypedValueCase>> {
 protected:
  bool Widget() const override { return std::get<0>(GetParam()); }
  Grid Read() const {
    Grid grid{};
    for (int d : {1, 2}) {
      grid.count[d - 1] = Rect()->GetInstanceCount(d);
      grid.spacing[d - 1] = Rect()->GetSpacing(d);
      double lower = 0.0;
      int lowerKind = 0, upperKind = 0;
      Rect()->GetRowParameter(d)->GetManipulator()->GetRange(lower, lowerKind, grid.rowUpper[d - 1], upperKind);
    }
    return grid;
  }
};

TEST_P(RectPatternValuesReplayTest, TheDerivedValueAndTheRowBoundReplayAsTheUserMadeThem) {
  const TypedValueCase& c = std::get<1>(GetParam());
  Rect()->SetSpacingMode(c.direction, c.mode);
  const Grid before = Read();
  QARReplayOverAnUndo replay;
  Edit();
  user->Type(c.count ? CountControl(c.direction) : SpacingControl(c.direction), c.typed);
  user->OK();
  const Grid made = Read();
  ASSERT_NE(made, before);
  const int d = c.direction - 1;
  EXPECT_EQ(made.rowUpper[d], made.count[d]);
  ExpectTheMacroRemakesOverTheUndo(
      replay, [this] { return Read(); }, before, made);
}

// Counts of 3 and 2 at first, 30mm and 70mm apart.
const TypedValueCase kTyped[] = {
    {"CountInInstancesAndLength", 0, 2, true, "4"},
    {"CountInInstancesAndLengthAlongTheFirst", 0, 1, true, "5"},
    {"SpacingInSpacingAndLength", 2, 1, false, "20"},
    {"CountInSpacingAndLength", 2, 1, true, "30"},
};

INSTANTIATE_TEST_SUITE_P(
    Generations, RectPatternValuesReplayTest, testing::Combine(testing::Bool(), testing::ValuesIn(kTyped)),
    [](const testing::TestParamInfo<std::tuple<bool, TypedValueCase>>& info) {
      return QARTestCaseName({std::get<0>(info.param) ? "Widget" : "Classic", std::get<1>(info.param).name});
    });

}  // namespace

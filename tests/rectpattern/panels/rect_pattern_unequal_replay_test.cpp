// In unequal spacing the item's own entry stands back from the first instance by the spacings
// before the item's row; a spacing typed, or the item's row changed, moves it again. The recorded
// macro of the edit, replayed on the pattern as it was, makes the same spacings, in either panel
// generation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "RectPatternPanelScene.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct UnequalCase {
  const char* name;
  bool rowFirst;  // the row of the item is typed before the unequal spacing is chosen, else after
  const char* row;
  std::vector<double> spacings;  // of the first direction after the edit
};

void PrintTo(const UnequalCase& c, std::ostream* out) { *out << c.name; }

class RectPatternUnequalReplayTest : public RectPatternPanelBase,
                                     public testing::WithParamInterface<std::tuple<bool, UnequalCase>> {
 protected:
  bool Widget() const override { return std::get<0>(GetParam()); }
  std::string RowControl() const { return Widget() ? "PositionDir1Spinner" : "RowInFirstDirection"; }
  // The spacing editor of the first direction once it is in unequal spacing.
  std::string UnequalSpacingControl() const { return Widget() ? "SpacingSpinner1" : "Spacing"; }
  std::vector<double> Spacings() const {
    const QARIPrtPattSpacing_var spacing(pattern);
    int size = 0;
    spacing->GetListSize(size, 1);
    std::vector<double> values;
    for (int k = 1; k <= size; ++k) values.push_back(spacing->GetValue(k, 1));
    return values;
  }
};

TEST_P(RectPatternUnequalReplayTest, TheItemsOwnSpacingReplaysAsTheEditMovedIt) {
  const UnequalCase& c = std::get<1>(GetParam());
  const std::vector<double> before = Spacings();
  QARReplayOverAnUndo replay;
  Edit();
  if (c.rowFirst) user->Type(RowControl(), c.row);
  user->Select(ModeControl(1), "3");
  user->Type(UnequalSpacingControl(), "10");
  if (!c.rowFirst) user->Type(RowControl(), c.row);
  user->OK();
  const std::vector<double> made = Spacings();
  EXPECT_EQ(made, c.spacings);
  ExpectTheMacroRemakesOverTheUndo(
      replay, [this] { return Spacings(); }, before, made);
}

// Three instances 30mm apart along the first direction; the spacing typed is the second entry's.
const UnequalCase kUnequal[] = {
    {"ItemOnTheSecondRowThenASpacingTyped", true, "2", {-10.0, 10.0, 30.0}},
    {"ASpacingTypedThenTheItemOnTheThirdRow", false, "3", {-40.0, 10.0, 30.0}},
};

INSTANTIATE_TEST_SUITE_P(
    Generations, RectPatternUnequalReplayTest, testing::Combine(testing::Bool(), testing::ValuesIn(kUnequal)),
    [](const testing::TestParamInfo<std::tuple<bool, UnequalCase>>& info) {
      return QARTestCaseName({std::get<0>(info.param) ? "Widget" : "Classic", std::get<1>(info.param).name});
    });

}  // namespace

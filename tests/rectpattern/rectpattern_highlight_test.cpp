// What the edit of a rectangular pattern highlights (the dimension of an unequal spacing, the
// reference picked for a direction, the same one picked again) is gone from the highlighted set
// once the user ends the edit with OK, in both panels.
#include <gtest/gtest.h>

#include <string>

#include "RectPatternScene.h"
#include "qar/editor.h"
#include "qar/selection.h"

namespace {

struct HighlightCase {
  const char* name;
  bool widget;
  const char* directionField;
  const char* spacingModeField;  // empty: a plane is picked for the first direction instead
  int picks;                     // how many times the plane is picked
};

class RectPatternHighlightTest : public RectPatternTest, public testing::WithParamInterface<HighlightCase> {};

TEST_P(RectPatternHighlightTest, OKLeavesNothingHighlighted) {
  const HighlightCase& c = GetParam();
  ASSERT_TRUE(Edit(c.widget));
  QARHSO* highlight = QARFrmEditor::GetCurrentEditor()->GetHSO();
  if (*c.spacingModeField) {
    user->Select(c.spacingModeField, "3");
  } else {
    for (int k = 0; k < c.picks; ++k) {
      user->Click(c.directionField);
      user->Pick("Plane.XY");
    }
  }
  ASSERT_GT(highlight->GetSize(), 0);
  user->OK();
  EXPECT_EQ(highlight->GetSize(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RectPatternHighlightTest,
    testing::Values(HighlightCase{"ClassicSpacingDimension", false, "FraRefDir1", "SecondDrivingBy", 0},
                    HighlightCase{"WidgetSpacingDimension", true, "RefDir1Selector", "ParametersCombo2", 0},
                    HighlightCase{"ClassicPlanePicked", false, "FraRefDir1", "", 1},
                    HighlightCase{"WidgetPlanePicked", true, "RefDir1Selector", "", 1},
                    HighlightCase{"ClassicPlanePickedTwice", false, "FraRefDir1", "", 2},
                    HighlightCase{"WidgetPlanePickedTwice", true, "RefDir1Selector", "", 2}),
    [](const testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

}  // namespace

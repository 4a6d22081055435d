// The corner setback panel's current row as the user's selection and its command's move it: one
// row alone carries the current mark, the value editor and the selector follow the current row,
// and only the user's selection is told to the command.
#include <string>
#include <vector>

#include "SetBackPanelFixture.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

namespace {

// Each step leaves one row marked as current, whether the user selects one row or the command
// selects several (the last of them becomes current, and the command is told nothing of its own
// choice).
TEST_F(FilletSetBackPanelTest, OneRowAloneIsMarkedCurrentWhoeverSelects) {
  AddTestBlends(QARSpecObject::From(fillet.get()), {3, 2});
  Open(fillet, 1);
  owner->Listen(QARPrtSelectSetBackNotification::ClassName());
  struct Step {
    std::vector<int> rows;  // 1-based; one row is the user's selection, several the command's
    int current;
    Texts numbers;
    const char* shown;
    int heard;
  };
  const std::vector<Step> steps = {
      {{1}, 1, {"1*", "2", "3", "4", "5"}, "Blend.1/SetBack.1.1", 1},
      {{2}, 2, {"1", "2*", "3", "4", "5"}, "Blend.1/SetBack.1.2", 2},
      {{1, 4}, 4, {"1", "2", "3", "4*", "5"}, "Blend.2/SetBack.2.1", 2},
      {{5}, 5, {"1", "2", "3", "4", "5*"}, "Blend.2/SetBack.2.2", 3},
      {{3, 1}, 1, {"1*", "2", "3", "4", "5"}, "Blend.1/SetBack.1.1", 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    if (step.rows.size() == 1) {
      ASSERT_TRUE(List()->SelectLine(step.rows[0] - 1));
    } else {
      QARRawCollint rows;
      for (const int row : step.rows) rows.Append(row);
      panel->SetSelectMultipleRows(rows);
    }
    EXPECT_EQ(panel->GetCurrentRow(), step.current);
    EXPECT_EQ(Column(0), step.numbers);
    EXPECT_EQ(panel->GetCurrentRowSelector()->GetShownText().str(), step.shown);
    ASSERT_NE(panel->GetValueEditor(), nullptr);
    EXPECT_EQ(panel->GetValueEditor()->GetParameter().get(), Distance(step.current).get());
    EXPECT_EQ(owner->heard, step.heard);
  }
}

}  // namespace

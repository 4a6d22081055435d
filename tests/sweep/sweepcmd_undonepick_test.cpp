// A profile picked in the open panel of a rib or a slot, then the pick taken back by an undo, once
// and again, with the classic and with the widget panel: OK and Preview follow the profile the
// sweep has again, off when it has none and on when it has one along its centre curve, and the
// panel's profile field shows again what it showed before the pick.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "qar/dialog.h"
#include "qar/undo.h"
#include "qar/widgets.h"
#include "sweep_fixture.h"
#include "testkit/QARShownPanels.h"

namespace sweeptest {
namespace {

struct UndonePickCase {
  const char* name;
  const char* command;
  bool emptied;  // the sweep's profile emptied before its edition
};

// (case, widget)
class SweepUndonePickTest : public SweepTest, public ::testing::WithParamInterface<std::tuple<UndonePickCase, bool>> {
 protected:
  static int ProfileElements() {
    return QARIPrtProfile_var(QARISweep_var(Definition()->GiveMyFeature())->GetProfile())->GetElementCount();
  }
  // OK and Preview as the user finds them.
  static std::pair<bool, bool> Buttons() {
    QARPrtSweepModifyCmd* definition = Definition();
    if (QARVidFraDialog* dialog = definition->GiveMyVidPanel(); dialog && definition->GetWidget())
      return {QARShownOKOffered(), dialog->GetButtonEnableFlag(QARVidButtonPreview)};
    return {QARShownOKOffered(), definition->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable};
  }
  // What the profile field of the panel in work shows: its object, and its text (classic) or its
  // flag object (widget).
  struct Field {
    const void* shown = nullptr;
    const void* flag = nullptr;
    std::string text;
    bool operator==(const Field&) const = default;
  };
  static Field ProfileField() {
    QARPrtSweepModifyCmd* definition = Definition();
    Field field;
    if (QARPrtSweepPanelVidWidget* widget = definition->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SweepProfileSelector"));
      EXPECT_TRUE(selector);
      if (!selector) return field;
      field.shown = selector->GetFeatureInSelector();
      field.flag = selector->GetFlagObject();
      return field;
    }
    auto* selector = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("ProfileId"));
    EXPECT_TRUE(selector);
    if (!selector) return field;
    QARUnicodeString line;
    selector->GetEditor()->GetLine(line, 0);
    field.shown = selector->GetFeature();
    field.text = line.str();
    return field;
  }
};

TEST_P(SweepUndonePickTest, OKAndPreviewFollowTheProfileTheSweepHasAgainAfterAPickTakenBack) {
  const UndonePickCase& c = std::get<0>(GetParam());
  QARSetVidDisplayRequired(false);
  QARSpecObject* made = MakeSweep(c.command);
  ASSERT_NE(made, nullptr);
  if (c.emptied) QARISweep_var(made)->SetProfileElement(QARISpecObject_var());
  QARSetVidDisplayRequired(std::get<1>(GetParam()));
  user.Edit(made->GetName().str());
  ASSERT_TRUE(Running());
  ASSERT_EQ(Definition()->GetWidget() != nullptr, std::get<1>(GetParam()));
  const int elements = c.emptied ? 0 : 1;
  ASSERT_EQ(ProfileElements(), elements);
  const std::pair<bool, bool> on{true, true};
  const std::pair<bool, bool> off{false, false};
  EXPECT_EQ(Buttons(), c.emptied ? off : on);
  const Field before = ProfileField();
  QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 5.0, 5.0);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    ClickProfileField();
    ASSERT_NE(user.Pick("Sketch.4"), nullptr);
    ASSERT_EQ(ProfileElements(), 1);
    EXPECT_EQ(Buttons(), on) << "on the sketch picked";
    EXPECT_NE(ProfileField(), before) << "the field shows the sketch picked";

    QARUndoLog::Get().RollbackTo(mark);

    ASSERT_EQ(ProfileElements(), elements);
    EXPECT_EQ(Buttons(), c.emptied ? off : on) << "with the pick taken back";
    const Field now = ProfileField();
    EXPECT_EQ(now.shown, before.shown) << "the profile field's object";
    EXPECT_EQ(now.flag, before.flag) << "the profile field's flag object";
    EXPECT_EQ(now.text, before.text) << "the profile field's text";
  }
  user.Cancel();
  EXPECT_FALSE(Running());
}

const UndonePickCase kUndonePickCases[] = {
    {"RibOnAProfile", "QARPrtCreateRibCmd", false},
    {"RibWithItsProfileEmptied", "QARPrtCreateRibCmd", true},
    {"SlotWithItsProfileEmptied", "QARPrtCreateSlotCmd", true},
};

INSTANTIATE_TEST_SUITE_P(Profiles, SweepUndonePickTest,
                         ::testing::Combine(::testing::ValuesIn(kUndonePickCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace
}  // namespace sweeptest

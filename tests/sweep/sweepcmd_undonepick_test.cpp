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

// The name of a case run with one panel generation, for tables of (case, widget).
struct CaseInGeneration {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Widget" : "Classic");
  }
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
                         CaseInGeneration());

// A rib or a slot being created, which starts without a profile: the profile picked and taken
// back, then the profile and the centre curve picked and taken back together, once and again.
// With no profile again the panel's field shows what it showed at the start, OK and Preview are
// off, and taking the picks back writes nothing to the journal.
class SweepCreationUndonePickTest : public SweepUndonePickTest {
 protected:
  void Start() {
    QARSetVidDisplayRequired(std::get<1>(GetParam()));
    ASSERT_NE(user.Start(std::get<0>(GetParam()).command), nullptr);
    ASSERT_TRUE(Running());
    ASSERT_EQ(Definition()->GetWidget() != nullptr, std::get<1>(GetParam()));
    ASSERT_EQ(ProfileElements(), 0);
    EXPECT_EQ(Buttons(), off);
  }
  // The picks since mark taken back: the undo writes nothing to the journal.
  static void TakeBack(const QARUndoLog::Mark& mark) {
    const size_t lines = Journal().size();
    QARUndoLog::Get().RollbackTo(mark);
    EXPECT_EQ(JournalSince(lines), Strings{}) << "the journal after the pick taken back";
  }
  // A click into the centre-curve field of the panel in work.
  static void ClickCentreCurveField() {
    if (QARPrtSweepPanelVidWidget* widget = Definition()->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SweepCCVSelector"));
      ASSERT_TRUE(selector && selector->ClickEditor());
      return;
    }
    auto* field = dynamic_cast<SelectorField*>(Definition()->GetPanel()->FindDialog("CenterCrvId"));
    ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
  }
  static QARBaseUnknown* CentreCurve() {
    return QARIPrtCenterCurve_var(QARISweep_var(Definition()->GiveMyFeature())->GetCenterCurve())->GetElement().get();
  }

  const std::pair<bool, bool> on{true, true};
  const std::pair<bool, bool> off{false, false};
};

TEST_P(SweepCreationUndonePickTest, APickTakenBackInACreationLeavesTheSweepAsItWasBeforeThePick) {
  Start();
  const Field before = ProfileField();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark start = QARUndoLog::Get().GetMark();
    ClickProfileField();
    ASSERT_NE(user.Pick("Sketch.2"), nullptr);
    ASSERT_EQ(ProfileElements(), 1);
    EXPECT_NE(ProfileField(), before) << "the field shows the profile picked";
    EXPECT_EQ(Buttons(), off) << "without a centre curve";
    TakeBack(start);
    ASSERT_EQ(ProfileElements(), 0);
    EXPECT_EQ(ProfileField(), before) << "the profile taken back";
    EXPECT_EQ(Buttons(), off) << "the profile taken back";

    ClickProfileField();
    ASSERT_NE(user.Pick("Sketch.2"), nullptr);
    ASSERT_NE(user.Pick("Sketch.3"), nullptr);
    EXPECT_EQ(Buttons(), on) << "on the profile along the centre curve";
    TakeBack(start);
    ASSERT_EQ(ProfileElements(), 0);
    ASSERT_EQ(CentreCurve(), nullptr);
    EXPECT_EQ(ProfileField(), before) << "both taken back";
    EXPECT_EQ(Buttons(), off) << "both taken back";
  }
  user.Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sweep(), nullptr);
}

// The centre curve picked after the profile, then that pick alone taken back: the sweep has no
// centre curve again, so OK and Preview go off.
TEST_P(SweepCreationUndonePickTest, ACentreCurvePickTakenBackTurnsOKAndPreviewOff) {
  Start();
  ClickProfileField();
  ASSERT_NE(user.Pick("Sketch.2"), nullptr);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark withProfile = QARUndoLog::Get().GetMark();
    ClickCentreCurveField();
    ASSERT_NE(user.Pick("Sketch.3"), nullptr);
    ASSERT_NE(CentreCurve(), nullptr);
    EXPECT_EQ(Buttons(), on) << "on the profile along the centre curve";
    TakeBack(withProfile);
    ASSERT_EQ(ProfileElements(), 1);
    ASSERT_EQ(CentreCurve(), nullptr);
    EXPECT_EQ(Buttons(), off) << "the centre curve taken back";
  }
  user.Cancel();
  EXPECT_FALSE(Running());
}

const UndonePickCase kCreationCases[] = {
    {"Rib", "QARPrtCreateRibCmd", true},
    {"Slot", "QARPrtCreateSlotCmd", true},
};

INSTANTIATE_TEST_SUITE_P(Creations, SweepCreationUndonePickTest,
                         ::testing::Combine(::testing::ValuesIn(kCreationCases), ::testing::Bool()),
                         CaseInGeneration());

}  // namespace
}  // namespace sweeptest

// Another sketch picked in the open panel of a shaft or a groove, then the pick taken back by an
// undo, once and again, in a creation started by its dictionary name and in an edition, with the
// classic and with the widget panel: the axis arrow, the side arrow, the angle handles, the angle
// agent's arcs and the panel's profile field, side button and OK button stand on the profile the
// revolution has again, as they stood before the pick.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/sketchbased/SelectorField.h"
#include "qar/kstselectors.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "revol/QARPrtCreateRevolCom.h"
#include "revol/QARPrtRevolPanelVidWidget.h"
#include "revolhandles_fixture.h"
#include "testkit/QARShownPanels.h"

namespace revolhandlestest {
namespace {

// The sketches of the scene: the closed Sketch.2 and an open one, both with the axis, and the closed
// Sketch.3 without it.
enum SceneSketch { kClosed, kOpen, kWithoutAxis };

struct UndonePickCase {
  const char* name;
  int kind;
  SceneSketch from;    // the revolution's profile
  SceneSketch picked;  // the sketch picked, then taken back
};

// (case, creation, widget)
class UndonePickTest : public revolpaneltest::RevolPanelTest,
                       public ::testing::WithParamInterface<std::tuple<UndonePickCase, bool, bool>> {
 protected:
  // What the user sees of the profile, in the view and in the panel.
  struct Shown {
    int axisVisible;
    std::vector<double> axisArrow;  // position, then direction
    int sideMode;
    std::vector<double> sideArrow;  // position, when shown
    std::vector<double> handles;    // the end and start handles' origins
    std::vector<double> arcs;       // the angle agent's arc records
    std::string profileField;
    bool sideButton;
    bool ok;
  };

  void SetUp() override {
    RevolPanelTest::SetUp();
    QARSetVidDisplayRequired(std::get<2>(GetParam()));
  }

  // The definition command, in a creation (the profile preselected) or in an edition.
  void Start(int kind, QARSpecObject* profile) {
    if (std::get<1>(GetParam())) {
      QARPathElement* path = QARPickPathOfFeature(profile);
      editor->GetCSO()->AddElement(path);
      path->Release();
      auto* creation = dynamic_cast<QARPrtCreateRevolCom*>(QARCommandSelector::Get().StartCommand(
          kind == kShaft ? "QARPrtCreatePrtShaftCom" : "QARPrtCreatePrtGrooveCom"));
      ASSERT_NE(creation, nullptr);
      command = creation->GetDefinitionCommand();
    } else {
      command = new QARPrtModifyRevolCom(0, kind, QARISpecObject_var(NewRevol(kind, profile)));
      QARCommandSelector::Get().StartCommand(new QARPrtEditCom(command->GiveMyFeature(), command));
    }
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->GetWidget() != nullptr, std::get<2>(GetParam()));
  }

  template <class Object>
  Object* Child(const char* name) const {
    for (QARCommand* child : command->GetChildren())
      if (std::string(child->GetName()) == name)
        if (auto* object = dynamic_cast<Object*>(child)) return object;
    return nullptr;
  }

  QARSpecObject* ProfileOfTheRevolution() const {
    QARIPrtProfile_var profile(QARIRevol_var(command->GiveMyFeature())->GetProfile());
    return profile && profile->GetElementCount() ? QARSpecObject::From(profile->GetElement(1).get()) : nullptr;
  }

  Shown Now() const {
    Shown shown{};
    auto* axisArrow = Child<QARPrtRevolAxis>("RevolAxis");
    auto* sideArrow = Child<QARPrtRevolSideInvertor>("RevolSide");
    auto* angleAgent = Child<QARPrtRevolAngleAgent>("QARPrtObjectAgent");
    EXPECT_TRUE(axisArrow && sideArrow && angleAgent);
    if (!axisArrow || !sideArrow || !angleAgent) return shown;
    auto add = [](std::vector<double>& to, const auto& v) { to.insert(to.end(), {v.GetX(), v.GetY(), v.GetZ()}); };
    shown.axisVisible = axisArrow->GetVisibility();
    add(shown.axisArrow, axisArrow->GetPosition());
    add(shown.axisArrow, axisArrow->GetDirection());
    shown.sideMode = sideArrow->GetMode();
    if (shown.sideMode != 0) add(shown.sideArrow, sideArrow->GetPosition());
    for (const char* name : {"EndLimitAgent", "StartLimitAgent"})
      if (auto* handle = Child<QARPrtRevolHandle>(name)) add(shown.handles, handle->GetOrigin());
    const QARRawColldouble& arcs = angleAgent->GetArcRecords();
    for (int i = 1; i <= arcs.Size(); ++i) shown.arcs.push_back(arcs[i]);
    QARBaseUnknown* field = nullptr;
    if (QARPrtRevolPanelVidWidget* widget = command->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("RevolProfileSelector"));
      auto* button = dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject("RevolRevSide"));
      field = selector ? selector->GetFeatureInSelector() : nullptr;
      shown.sideButton = button && button->GetVisibleFlag() == 1;
      shown.ok = command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK);
    } else {
      auto* selector = dynamic_cast<SelectorField*>(command->GetPanel()->FindDialog("Profile"));
      field = selector ? selector->GetFeature() : nullptr;
      shown.sideButton = command->GetPanel()->GetReverseSideMode() != 0;
      shown.ok = command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    }
    auto* named = dynamic_cast<QARSpecObject*>(field);
    shown.profileField = named ? named->GetName().str() : "<none>";
    return shown;
  }

  static void ExpectSame(const Shown& now, const Shown& before) {
    EXPECT_EQ(now.axisVisible, before.axisVisible);
    EXPECT_EQ(now.axisArrow, before.axisArrow) << "the axis arrow";
    EXPECT_EQ(now.sideMode, before.sideMode) << "the side arrow's mode";
    EXPECT_EQ(now.sideArrow, before.sideArrow) << "the side arrow";
    EXPECT_EQ(now.handles, before.handles) << "the angle handles";
    EXPECT_EQ(now.arcs, before.arcs) << "the angle agent's arcs";
    EXPECT_EQ(now.profileField, before.profileField) << "the panel's profile field";
    EXPECT_EQ(now.sideButton, before.sideButton) << "the panel's side button";
    EXPECT_EQ(now.ok, before.ok) << "the panel's OK button";
  }

  bool CancelInThePanel() const {
    return command->GetWidget() ? command->GiveMyVidPanel()->PressCancel() : command->GiveMyPanel()->PushCancel();
  }
  // The picks since mark taken back: the undo writes nothing to the journal.
  static void TakeBackJournalingNothing(const QARUndoLog::Mark& mark) {
    const size_t lines = QARMacroJournal::GetLines().size();
    QARUndoLog::Get().RollbackTo(mark);
    EXPECT_EQ(QARJournalSince(lines), "") << "the journal after the pick taken back";
  }

  // OK, Apply and Preview as the user finds them: on (1), off (0); the widget's Apply is its OK.
  std::tuple<bool, bool, bool> Buttons() const {
    if (command->GetWidget()) {
      QARVidFraDialog* dialog = command->GiveMyVidPanel();
      const bool ok = dialog->GetButtonEnableFlag(QARVidButtonOK);
      return {ok, ok, dialog->GetButtonEnableFlag(QARVidButtonPreview)};
    }
    auto on = [&](QARDlgStyle button) { return command->GetPanel()->GetButtonSensitivity(button) == QARDlgEnable; };
    return {on(QARDlgWndBtnOK), on(QARDlgWndBtnApply), on(QARDlgWndBtnPreview)};
  }
};

TEST_P(UndonePickTest, APickTakenBackLeavesTheArrowsHandlesArcsAndPanelOnTheProfileTheRevolutionHasAgain) {
  const UndonePickCase& c = std::get<0>(GetParam());
  // A line 12 above the axis, with the axis: a single open contour off it.
  QARSpecObject* const sketches[] = {sketch, OpenSketch("Sketch.4", {{5, 12}, {15, 12}, {15, 22}}), bare};
  QARSpecObject* from = sketches[c.from];
  QARSpecObject* picked = sketches[c.picked];
  Start(c.kind, from);
  ASSERT_EQ(ProfileOfTheRevolution(), from);
  const Shown before = Now();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    command->SendNotification(command, new QARPrtProfileNotification);
    ASSERT_NE(Pick(picked), nullptr);
    ASSERT_EQ(ProfileOfTheRevolution(), picked);
    EXPECT_NE(Now().profileField, before.profileField);

    QARUndoLog::Get().RollbackTo(mark);

    ASSERT_EQ(ProfileOfTheRevolution(), from);
    ExpectSame(Now(), before);
  }
  EXPECT_TRUE(CancelInThePanel());
}

// The same picks taken back: Apply and Preview come back as they were with OK, and taking the pick
// back writes nothing to the journal.
TEST_P(UndonePickTest, APickTakenBackGivesApplyAndPreviewBackAndJournalsNothing) {
  const UndonePickCase& c = std::get<0>(GetParam());
  QARSpecObject* const sketches[] = {sketch, OpenSketch("Sketch.4", {{5, 12}, {15, 12}, {15, 22}}), bare};
  QARMacroJournal::StartRecording();
  Start(c.kind, sketches[c.from]);
  const std::tuple<bool, bool, bool> before = Buttons();
  EXPECT_EQ(before, (std::tuple<bool, bool, bool>{true, true, true}));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    command->SendNotification(command, new QARPrtProfileNotification);
    ASSERT_NE(Pick(sketches[c.picked]), nullptr);

    TakeBackJournalingNothing(mark);

    EXPECT_EQ(Buttons(), before) << "with the pick taken back";
  }
  EXPECT_TRUE(CancelInThePanel());
}

const UndonePickCase kUndonePickCases[] = {
    {"ShaftOnAClosedSketchAnOpenOnePicked", RevolHandlesTest::kShaft, kClosed, kOpen},
    {"ShaftOnAnOpenSketchAClosedOnePicked", RevolHandlesTest::kShaft, kOpen, kClosed},
    {"GrooveOnAClosedSketchAnOpenOnePicked", RevolHandlesTest::kGroove, kClosed, kOpen},
    // The revolution then has no axis: OK goes off, and comes back with the pick taken back.
    {"ShaftOnAClosedSketchOneWithoutAxisPicked", RevolHandlesTest::kShaft, kClosed, kWithoutAxis},
};

INSTANTIATE_TEST_SUITE_P(Profiles, UndonePickTest,
                         ::testing::Combine(::testing::ValuesIn(kUndonePickCases), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "InACreation" : "InAnEdition") +
                                  (std::get<2>(info.param) ? "WithTheWidget" : "WithTheClassicPanel");
                         });

// A shaft or a groove without a profile, edited: a sketch picked, then the pick taken back, once
// and again. The revolution has no profile again: OK, Apply and Preview go off, the arrows, the
// angle handles and the panel's profile field are empty of it as before the pick, and the undo
// writes nothing to the journal.
class EmptyProfileUndonePickTest : public UndonePickTest {};

TEST_P(EmptyProfileUndonePickTest, APickTakenBackLeavesTheRevolutionWithoutAProfileAsBefore) {
  const int kind = std::get<0>(GetParam()).kind;
  QARMacroJournal::StartRecording();
  command = new QARPrtModifyRevolCom(0, kind, QARISpecObject_var(NewRevol(kind, nullptr, true)));
  QARCommandSelector::Get().StartCommand(new QARPrtEditCom(command->GiveMyFeature(), command));
  ASSERT_EQ(command->GetWidget() != nullptr, std::get<2>(GetParam()));
  ASSERT_EQ(ProfileOfTheRevolution(), nullptr);
  const std::tuple<bool, bool, bool> on{true, true, true};
  const std::tuple<bool, bool, bool> off{false, false, false};
  // Whether the axis arrow, the side arrow and each angle handle stand in the view; the panel's
  // profile field, in either generation.
  auto view = [&] {
    std::vector<int> shown{Child<QARPrtRevolAxis>("RevolAxis")->GetVisibility(),
                           Child<QARPrtRevolSideInvertor>("RevolSide")->GetVisibility()};
    for (const char* name : {"EndLimitAgent", "StartLimitAgent"})
      if (auto* handle = Child<QARPrtRevolHandle>(name)) shown.push_back(handle->GetVisibility());
    return shown;
  };
  auto profileField = [&]() -> QARBaseUnknown* {
    if (QARPrtRevolPanelVidWidget* widget = command->GetWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("RevolProfileSelector"));
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* selector = dynamic_cast<SelectorField*>(command->GetPanel()->FindDialog("Profile"));
    return selector ? selector->GetFeature() : nullptr;
  };
  EXPECT_EQ(Buttons(), off);
  const std::vector<int> hidden = view();
  EXPECT_EQ(hidden, std::vector<int>(hidden.size(), 0));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    command->SendNotification(command, new QARPrtProfileNotification);
    ASSERT_NE(Pick(sketch), nullptr);
    ASSERT_EQ(ProfileOfTheRevolution(), sketch);
    EXPECT_EQ(Buttons(), on) << "on the sketch picked";
    EXPECT_EQ(Child<QARPrtRevolAxis>("RevolAxis")->GetVisibility(), 1) << "the axis arrow on the sketch picked";
    EXPECT_EQ(dynamic_cast<QARSpecObject*>(profileField()), sketch) << "the panel's profile field";

    TakeBackJournalingNothing(mark);

    ASSERT_EQ(ProfileOfTheRevolution(), nullptr);
    EXPECT_EQ(Buttons(), off) << "with the pick taken back";
    EXPECT_EQ(view(), hidden) << "the arrows and the angle handles";
    EXPECT_EQ(profileField(), nullptr) << "the panel's profile field";
  }
  EXPECT_TRUE(CancelInThePanel());
}

const UndonePickCase kEmptyProfileCases[] = {
    {"Shaft", RevolHandlesTest::kShaft, kClosed, kClosed},
    {"Groove", RevolHandlesTest::kGroove, kClosed, kClosed},
};

INSTANTIATE_TEST_SUITE_P(WithoutAProfile, EmptyProfileUndonePickTest,
                         ::testing::Combine(::testing::ValuesIn(kEmptyProfileCases), ::testing::Values(false),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<2>(info.param) ? "WithTheWidget" : "WithTheClassicPanel");
                         });

}  // namespace
}  // namespace revolhandlestest

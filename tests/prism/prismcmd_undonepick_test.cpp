// A profile picked in the open panel of a pad or a pocket, then the pick taken back by an undo,
// once and again, in a creation started by its dictionary name and in an edition, with the classic
// and with the widget panel: OK, Apply and Preview follow the profile the prism has again, off
// when it has none (the face first given to the creation was refused) and on when it has one. The
// sketch picked is closed, or open and kept by the user though the prism refuses it. The same
// after an emptying of the profile taken back.
#include <gtest/gtest.h>

#include <tuple>

#include "framework/sketchbased/SelectorField.h"
#include "prism/QARPrtCreatePrismCom.h"
#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismHandle.h"
#include "prism/QARPrtPrismPanelVidWidget.h"
#include "prismhandles_fixture.h"
#include "qar/kstselectors.h"
#include "qar/undo.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "support/PrismFixture.h"
#include "testkit/QARShownPanels.h"

namespace prismcmdtest {
namespace {

// OK, Apply and Preview of the command's panel as the user finds them: on (1), off (0); the
// widget's Apply is its OK.
std::tuple<bool, bool, bool> ShownButtons(QARPrtModifyPrismCom& command) {
  if (QARVidFraDialog* dialog = command.GiveMyVidPanel()) {
    const bool ok = dialog->GetButtonEnableFlag(QARVidButtonOK);
    return {ok, ok, dialog->GetButtonEnableFlag(QARVidButtonPreview)};
  }
  QARDlgDialog* panel = command.GiveMyPanel();
  auto on = [&](QARDlgStyle button) { return panel->GetButtonSensitivity(button) == QARDlgEnable; };
  return {on(QARDlgWndBtnOK), on(QARDlgWndBtnApply), on(QARDlgWndBtnPreview)};
}

struct UndonePickCase {
  const char* name;
  int pocket;
  bool withProfile;  // the prism starts on Sketch.2, else without a profile
  int validity;      // what the prism's test of the sketch picked answers
};

// (case, creation, widget)
class PrismUndonePickTest : public PrismCommandTest,
                            public ::testing::WithParamInterface<std::tuple<UndonePickCase, bool, bool>> {
 protected:
  void SetUp() override {
    PrismCommandTest::SetUp();
    QARSetVidDisplayRequired(std::get<2>(GetParam()));
  }

  // The definition command, in a creation or in an edition. The creation is given Sketch.2, or,
  // for a prism without a profile, a face of another body, which it refuses.
  void Start(const UndonePickCase& c) {
    if (std::get<1>(GetParam())) {
      QARPathElement* path =
          c.withProfile ? QARPickPathOfFeature(sketch) : QARPickPathOfCell(QARAddSecondBody(box.part).pad, "Lateral");
      editor->GetCSO()->AddElement(path);
      path->Release();
      auto* creation = dynamic_cast<QARPrtCreatePrismCom*>(
          QARCommandSelector::Get().StartCommand(c.pocket ? "QARPrtCreatePrtPocketCom" : "QARPrtCreatePrtPadCom"));
      ASSERT_NE(creation, nullptr);
      command = creation->GetDefinitionCommand();
    } else {
      Edit(NewPrism(c.pocket, nullptr, !c.withProfile), c.pocket);
    }
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->GetVidWidget() != nullptr, std::get<2>(GetParam()));
  }

  // The sketch Sketch.3, which the prism's test answers as the case says.
  QARSpecObject* SketchToPick(const UndonePickCase& c) const {
    QARSpecObject* picked = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 5.0, 5.0);
    if (c.validity != PrtProfileValid) picked->SetAttribute("ProfileValidity", c.validity);
    return picked;
  }
  // The profile field asked for, then picked picked in the tree; a sketch the prism refuses is kept.
  QARDialogAgent* PickFromTheField(const UndonePickCase& c, QARSpecObject* picked) {
    Request<QARPrtProfileNotification>();
    if (c.validity != PrtProfileValid) QARDlgQueueModalAnswer(QARDlgYesAnswer);
    return Pick(picked);
  }
  bool CancelInThePanel() const {
    QARVidFraDialog* dialog = command->GiveMyVidPanel();
    return dialog ? dialog->PressCancel() : PushCancel();
  }

  int ProfileElements() const { return Profile()->GetElementCount(); }
  QARIPrtProfile_var Profile() const {
    return QARIPrtProfile_var(QARIPrism_var(command->GiveMyFeature())->GetProfile());
  }

  std::tuple<bool, bool, bool> Buttons() const { return ShownButtons(*command); }

  // What the user reads of the profile: the panel's profile field, and whether the direction arrow
  // and the first limit's handle stand in the view.
  struct Shown {
    QARSpecObject* field = nullptr;
    int arrow = 0;
    int handle = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() const {
    Shown shown;
    QARBaseUnknown* field = nullptr;
    if (QARPrtPrismPanelVidWidget* widget = command->GetVidWidget()) {
      auto* selector = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("ProfileSelector"));
      EXPECT_NE(selector, nullptr);
      field = selector ? selector->GetFeatureInSelector() : nullptr;
    } else {
      auto* selector = dynamic_cast<SelectorField*>(Panel()->FindDialog("FraProf1"));
      EXPECT_NE(selector, nullptr);
      field = selector ? selector->GetFeature() : nullptr;
    }
    shown.field = dynamic_cast<QARSpecObject*>(field);
    shown.arrow = command->GetDirectionArrow()->GetVisibility();
    shown.handle = command->GetLimitHandle(1)->GetVisibility();
    return shown;
  }
};

TEST_P(PrismUndonePickTest, OKApplyAndPreviewFollowTheProfileThePrismHasAgainAfterAPickTakenBack) {
  const UndonePickCase& c = std::get<0>(GetParam());
  Start(c);
  ASSERT_EQ(ProfileElements(), c.withProfile ? 1 : 0);
  const std::tuple<bool, bool, bool> on{true, true, true};
  const std::tuple<bool, bool, bool> off{false, false, false};
  EXPECT_EQ(Buttons(), c.withProfile ? on : off);
  QARSpecObject* picked = SketchToPick(c);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    ASSERT_NE(PickFromTheField(c, picked), nullptr);
    ASSERT_EQ(ProfileElements(), 1);
    ASSERT_EQ(Profile()->GetElement(1).get(), QARISpecObject_var(picked).get());
    EXPECT_EQ(Buttons(), on) << "on the sketch picked";

    QARUndoLog::Get().RollbackTo(mark);

    ASSERT_EQ(ProfileElements(), c.withProfile ? 1 : 0);
    EXPECT_EQ(Buttons(), c.withProfile ? on : off) << "with the pick taken back";
  }
  EXPECT_TRUE(CancelInThePanel());
}

// The same picks taken back, as the user reads them: the profile field shows the profile the prism
// has again (nothing when it has none), the direction arrow and the first limit's handle stand in
// the view only on a profile, and taking the pick back writes nothing to the journal.
TEST_P(PrismUndonePickTest, TheFieldAndTheViewShowTheProfileThePrismHasAgainAndTheUndoJournalsNothing) {
  const UndonePickCase& c = std::get<0>(GetParam());
  QARMacroJournal::StartRecording();
  Start(c);
  const Shown before = Now();
  EXPECT_EQ(before, (c.withProfile ? Shown{sketch, 1, 1} : Shown{})) << "at the start";
  QARSpecObject* picked = SketchToPick(c);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    ASSERT_NE(PickFromTheField(c, picked), nullptr);
    EXPECT_EQ(Now(), (Shown{picked, 1, 1})) << "on the sketch picked";
    const size_t lines = Journal().size();

    QARUndoLog::Get().RollbackTo(mark);

    EXPECT_EQ(Now(), before) << "with the pick taken back";
    EXPECT_EQ(QARJournalSince(lines), "") << "the journal after the pick taken back";
  }
  EXPECT_TRUE(CancelInThePanel());
}

const UndonePickCase kUndonePickCases[] = {
    {"PadOnASketchAnotherPicked", 0, true, PrtProfileValid},
    {"PadOnASketchAnOpenOneKept", 0, true, PrtProfileOpen},
    {"PadWithoutAProfileASketchPicked", 0, false, PrtProfileValid},
    {"PadWithoutAProfileAnOpenSketchKept", 0, false, PrtProfileOpen},
    {"PocketWithoutAProfileASketchPicked", 1, false, PrtProfileValid},
};

INSTANTIATE_TEST_SUITE_P(Profiles, PrismUndonePickTest,
                         ::testing::Combine(::testing::ValuesIn(kUndonePickCases), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Creation" : "Edition") +
                                  (std::get<2>(info.param) ? "Widget" : "Classic");
                         });

// A pad normal to its profile whose profile is emptied has no direction left, and the user is told;
// with the emptying taken back, the pad has its profile and its direction again: OK, Apply and
// Preview are on again, without a word to the user.
TEST_F(PrismCommandTest, AnEmptiedProfileTakenBackGivesOKApplyAndPreviewBack) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  auto on = [&](QARDlgStyle button) { return Panel()->GetButtonSensitivity(button) == QARDlgEnable; };
  ASSERT_TRUE(OKEnabled());
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  Prism(pad)->SetProfileElement(QARISpecObject_var());
  ASSERT_EQ(Messages(), (Strings{ErrorText("PrtPrismInp11")}));
  EXPECT_FALSE(OKEnabled());

  QARUndoLog::Get().RollbackTo(mark);

  ASSERT_EQ(QARIPrtProfile_var(Prism(pad)->GetProfile())->GetElementCount(), 1);
  EXPECT_TRUE(OKEnabled());
  EXPECT_TRUE(on(QARDlgWndBtnApply));
  EXPECT_TRUE(on(QARDlgWndBtnPreview));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(PushCancel());
}

// A pad on a surface, edited, given a sketch across its direction, then the pick taken back, once
// and again, with the classic and with the widget panel: on the sketch the panel offers the
// direction normal to the profile (classic) and the thin extrusion (widget); with the surface back
// it offers neither again, OK, Apply and Preview stay on, and the undo journals nothing.
class PrismSurfaceUndonePickTest : public prismhandles::PrismHandlesTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The control that a planar profile alone offers: "ChkNormal" (classic), "CheckThick" (widget).
  bool PlanarOnlyControlOffered() const {
    if (QARPrtPrismPanelVidWidget* widget = command->GetVidWidget()) {
      auto* thin = dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject("CheckThick"));
      EXPECT_NE(thin, nullptr);
      return thin && thin->GetEnableFlag() == 1;
    }
    const QARDialog* normal = Panel()->FindDialog("ChkNormal");
    EXPECT_NE(normal, nullptr);
    return normal && normal->GetSensitivity() == QARDlgEnable;
  }
  std::tuple<bool, bool, bool> Buttons() const { return ShownButtons(*command); }
};

TEST_P(PrismSurfaceUndonePickTest, ASketchTakenBackOffersWhatTheSurfaceProfileOffersAgain) {
  QARSetVidDisplayRequired(GetParam());
  QARSpecObject* pad = NewPrismOnASurface();
  Edit(pad, 0);
  ASSERT_EQ(command->GetVidWidget() != nullptr, GetParam());
  QARMacroJournal::StartRecording();
  const std::tuple<bool, bool, bool> on{true, true, true};
  EXPECT_EQ(Buttons(), on);
  EXPECT_FALSE(PlanarOnlyControlOffered()) << "on the surface";
  const QARMathPlane across(QARMathPoint(5, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1));
  QARSpecObject* crossing = QARAddSketch(box.body, "Sketch.3", across, 10.0, 10.0);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    Request<QARPrtProfileNotification>();
    ASSERT_NE(Pick(crossing), nullptr);
    ASSERT_EQ(QARIPrtPrism_var(pad)->IsNonPlanarProfile(), 0);
    EXPECT_EQ(Buttons(), on) << "on the sketch";
    EXPECT_TRUE(PlanarOnlyControlOffered()) << "on the sketch";
    const size_t lines = Journal().size();

    QARUndoLog::Get().RollbackTo(mark);

    ASSERT_EQ(QARIPrtPrism_var(pad)->IsNonPlanarProfile(), 1);
    EXPECT_EQ(Buttons(), on) << "on the surface again";
    EXPECT_FALSE(PlanarOnlyControlOffered()) << "on the surface again";
    EXPECT_EQ(QARJournalSince(lines), "") << "the journal after the pick taken back";
  }
  QARVidFraDialog* dialog = command->GiveMyVidPanel();
  EXPECT_TRUE(dialog ? dialog->PressCancel() : PushCancel());
}

INSTANTIATE_TEST_SUITE_P(Generations, PrismSurfaceUndonePickTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Widget" : "Classic"); });

}  // namespace
}  // namespace prismcmdtest

// A profile picked in the open panel of a pad or a pocket, then the pick taken back by an undo,
// once and again, in a creation started by its dictionary name and in an edition, with the classic
// and with the widget panel: OK, Apply and Preview follow the profile the prism has again, off
// when it has none (the face first given to the creation was refused) and on when it has one. The
// sketch picked is closed, or open and kept by the user though the prism refuses it. The same
// after an emptying of the profile taken back.
#include <gtest/gtest.h>

#include <tuple>

#include "prism/QARPrtCreatePrismCom.h"
#include "qar/undo.h"
#include "qar/widgets.h"
#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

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

  int ProfileElements() const { return Profile()->GetElementCount(); }
  QARIPrtProfile_var Profile() const {
    return QARIPrtProfile_var(QARIPrism_var(command->GiveMyFeature())->GetProfile());
  }

  // OK, Apply and Preview as the user finds them: on (1), off (0).
  std::tuple<bool, bool, bool> Buttons() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) {
      const bool ok = dialog->GetButtonEnableFlag(QARVidButtonOK);
      return {ok, ok, dialog->GetButtonEnableFlag(QARVidButtonPreview)};
    }
    auto on = [&](QARDlgStyle button) { return Panel()->GetButtonSensitivity(button) == QARDlgEnable; };
    return {on(QARDlgWndBtnOK), on(QARDlgWndBtnApply), on(QARDlgWndBtnPreview)};
  }
};

TEST_P(PrismUndonePickTest, OKApplyAndPreviewFollowTheProfileThePrismHasAgainAfterAPickTakenBack) {
  const UndonePickCase& c = std::get<0>(GetParam());
  Start(c);
  ASSERT_EQ(ProfileElements(), c.withProfile ? 1 : 0);
  const std::tuple<bool, bool, bool> on{true, true, true};
  const std::tuple<bool, bool, bool> off{false, false, false};
  EXPECT_EQ(Buttons(), c.withProfile ? on : off);
  QARSpecObject* picked = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 5.0, 5.0);
  if (c.validity != PrtProfileValid) picked->SetAttribute("ProfileValidity", c.validity);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
    Request<QARPrtProfileNotification>();
    if (c.validity != PrtProfileValid) QARDlgQueueModalAnswer(QARDlgYesAnswer);  // the sketch kept
    ASSERT_NE(Pick(picked), nullptr);
    ASSERT_EQ(ProfileElements(), 1);
    ASSERT_EQ(Profile()->GetElement(1).get(), QARISpecObject_var(picked).get());
    EXPECT_EQ(Buttons(), on) << "on the sketch picked";

    QARUndoLog::Get().RollbackTo(mark);

    ASSERT_EQ(ProfileElements(), c.withProfile ? 1 : 0);
    EXPECT_EQ(Buttons(), c.withProfile ? on : off) << "with the pick taken back";
  }
  if (QARVidFraDialog* dialog = command->GiveMyVidPanel())
    EXPECT_TRUE(dialog->PressCancel());
  else
    EXPECT_TRUE(PushCancel());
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

}  // namespace
}  // namespace prismcmdtest

// Whether the mirrored copies keep the definitions of their objects, with either panel: one
// object leaves the choice to the user's box, journaled as the mirror's design intent; several
// objects keep them and the box cannot change it; Cancel gives the option back; what the host's
// check of the mirrored features answers is told to the user, while the mirror is defined or at
// OK.
#include <gtest/gtest.h>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorKeepSpecScenarioTest : public MirrorScenarioTest {
 protected:
  void StartWithPadMirrored() {
    Start();
    user->Pick("Plane.YZ");
    ClickObjectsField();
    user->Pick("Pad.1");
    mark = QARGetRecords().size();
  }
  // The host checks what the new mirror produces at OK, not while it is defined.
  void CheckCopiesAtOK() const {
    const QARIMirror_var mirror(Mirror());
    ASSERT_TRUE(mirror);
    mirror->SetMode(0);
  }
};

TEST_P(MirrorKeepSpecScenarioTest, WithOneObjectTheBoxSetsTheOptionAndJournalsIt) {
  StartWithPadMirrored();
  EXPECT_TRUE(KeepSpecSensitive());
  CheckKeepSpec(true);
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);
  EXPECT_TRUE(KeepSpecChecked());
  CheckKeepSpec(false);
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  EXPECT_FALSE(KeepSpecChecked());
  EXPECT_EQ(DistinctMirrorCalls(), (Strings{"put_DesignIntent 1", "put_DesignIntent 0"}));
  // The objects stay as they were.
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(MirrorKeepSpecScenarioTest, OKKeepsTheOptionTheUserChose) {
  StartWithPadMirrored();
  CheckKeepSpec(true);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);
}

// Several objects: the copies keep the definitions, and the box says so without offering a
// change.
TEST_P(MirrorKeepSpecScenarioTest, WithSeveralObjectsTheSpecificationsAreKeptAndTheBoxIsFixed) {
  StartWithPadMirrored();
  user->Pick("Boss");
  EXPECT_EQ(KeepSpecOf(Mirror()), 1);
  EXPECT_TRUE(KeepSpecChecked());
  EXPECT_FALSE(KeepSpecSensitive());
  // Back to one object: the box is offered again.
  user->Pick("Boss");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_TRUE(KeepSpecSensitive());
  user->Cancel();
}

TEST_P(MirrorKeepSpecScenarioTest, CancelGivesTheOptionBack) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  const std::string before = Fingerprint();
  OpenEdit(mirror->GetName().str());
  ClickObjectsField();
  user->Pick("Boss");
  ASSERT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  CheckKeepSpec(false);
  EXPECT_EQ(KeepSpecOf(mirror), 0);
  user->Cancel();
  EXPECT_EQ(KeepSpecOf(mirror), 1);
  EXPECT_EQ(Fingerprint(), before);
}

// The host refuses the features the mirror produces: the user is told, by the warning mark of the
// objects field or by a question, and nothing picked is lost.
TEST_P(MirrorKeepSpecScenarioTest, AMirrorWhoseCopiesTheHostRefusesIsToldToTheUser) {
  RefuseMovedFeatures();
  Start();
  user->Pick("Plane.YZ");
  ClickObjectsField();
  QARScriptedUser::Answer(true);
  user->Pick("Pad.1");
  const Strings keys = ShownKeys();
  const bool asked = std::find(keys.begin(), keys.end(), "WarningMsgSingle") != keys.end();
  EXPECT_TRUE(WarningShown() || asked);
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  if (Widget() && WarningShown()) {
    auto* button = WidgetChild<QARVidCtlButton>("MirrorWarningBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Says(button->GetTooltipShortHelp().str(), "WarningMsgSingle")) << button->GetTooltipShortHelp().str();
  }
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// Asked at OK about copies the host refuses, the user who answers so that the option is switched
// off has not had the mirror confirmed: the command stays, with the option off, for the user to
// confirm again or cancel. The host's check of this mirror runs at OK (its mode 0).
TEST_P(MirrorKeepSpecScenarioTest, AnOKThatSwitchesTheOptionOffLeavesTheCommandRunning) {
  StartWithPadMirrored();
  CheckKeepSpec(true);
  CheckCopiesAtOK();
  RefuseMovedFeatures();
  mark = QARGetRecords().size();
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_EQ(ShownKeys(), Strings{"WarningMsgSingle"});
  EXPECT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  ASSERT_NE(Mirror(), nullptr);
  EXPECT_EQ(KeepSpecOf(Mirror()), 0);
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
}

// Asked at OK about several copies the host refuses, "No" gives up the mirror. The host's check of
// this mirror runs at OK (its mode 0).
TEST_P(MirrorKeepSpecScenarioTest, NoToTheQuestionAboutSeveralRefusedCopiesCancelsTheMirror) {
  StartWithPadMirrored();
  user->Pick("Boss");
  CheckCopiesAtOK();
  RefuseMovedFeatures();
  mark = QARGetRecords().size();
  QARScriptedUser::Answer(false);
  user->OK();
  EXPECT_EQ(ShownKeys(), Strings{"WarningMsg"});
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, MirrorKeepSpecScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace

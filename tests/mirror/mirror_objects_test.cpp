// The mirror of objects made from the dictionary: the mirroring element, then the objects, in both
// panel generations with the same journal, which a macro plays back to the same mirror; a second
// pick deselects; the refusals; the keep-specification option by number of objects; OK and
// Preview decided from the selection; the check of what the mirror produces; the preselection;
// Cancel; the journal off.
#include <gtest/gtest.h>

#include <functional>

#include "MirrorScene.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtMirrorPanelVid.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/features/events.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARStackedCommand.h"
#include "testkit/QARUserGestures.h"

namespace {

class MirrorObjectsTest : public MirrorSceneTest {
 public:
  using MirrorSceneTest::boss;
  using MirrorSceneTest::box;

 protected:
  void TearDown() override {
    prt_patternlist_asresult = 0;
    MirrorSceneTest::TearDown();
  }
  QARPrtModifyNewMirrorCommand* Start(bool widget) {
    QARSetVidDisplayRequired(widget);
    auto* command = dynamic_cast<QARPrtModifyNewMirrorCommand*>(user->Start("QARPrtModifyNewMirrorCommand"));
    if (command && (command->GetWidget() != nullptr) != widget) ADD_FAILURE() << "not the panel asked for";
    return command;
  }
  // The plane, then the objects: the classic panel's objects field is clicked; the widget moves
  // there by itself once the element is picked.
  QARPrtModifyNewMirrorCommand* StartWithPlane(bool widget) {
    QARPrtModifyNewMirrorCommand* command = Start(widget);
    user->Pick("Plane.YZ");
    if (!widget) user->Click("FeatureFrame");
    return command;
  }
  // The keep-specification box of the open panel: checked, enabled.
  static std::pair<bool, bool> KeepSpecBox(QARPrtModifyNewMirrorCommand* command) {
    if (QARPrtMirrorPanelVidWidget* widget = command->GetWidget()) {
      QARVidCtlCheckBox* box = widget->GetKeepSpecCheck();
      return {box->GetCheckState() == QARVidChecked, box->GetEnableFlag() != 0};
    }
    QARDlgCheckButton* box = command->GetPanel()->GetKeepSpecCheck();
    return {box->GetState() == QARDlgCheck, box->GetSensitivity() == QARDlgEnable};
  }
  int CopyCount() const {
    QARISpecObject_var container;
    if (const QARIPrtMirror_var prt{Mirror()}) prt->GetResultContainer(container);
    return container ? QARIDescendants_var(container)->GetNumberOfChildren() : 0;
  }
  static void ChooseClassicItem(QARPrtModifyNewMirrorCommand* command, const char* item) {
    auto* menu = dynamic_cast<QARDlgContextualMenu*>(command->GetPanel()->GetObjectsSelector()->FindDialog("CtxMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Choose(item));
  }
  static bool ClassicOkEnabled(QARPrtModifyNewMirrorCommand* command) {
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
};

TEST_F(MirrorObjectsTest, ANewMirrorOfAFeatureIsJournaledAlikeInBothPanelsAndPlayedBackToTheSameMirror) {
  std::vector<std::string> journals[2];
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    TearDown();
    SetUp();
    ASSERT_NE(Start(widget), nullptr);
    ASSERT_EQ(Mirrors().size(), 1u) << "a new empty mirror exists before anything is picked";
    user->Pick("Plane.YZ");
    if (!widget) user->Click("FeatureFrame");
    user->Pick("Pad.3");
    user->OK();
    EXPECT_EQ(Element(), plane);
    EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
    journals[widget ? 1 : 0] = Journal();
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(journals[0],
            (std::vector<std::string>{"mirror1 = part1.AddNewMirror(Nothing)", "mirror1.put_MirroringPlane ref(plane1)",
                                      "mirror1.AddObjectToMirror pad1", "mirror1.put_DesignIntent 0"}));
  ExpectReplayGivesTheSameModel();
}

// A list of objects stands in the order the host's pattern services give it, the tree's.
TEST_F(MirrorObjectsTest, PickingAnObjectAgainTakesItOutAndAgainPutsItBackInTheTreesOrder) {
  ASSERT_NE(StartWithPlane(false), nullptr);
  user->Pick("Pad.1");
  user->Pick("Pad.3");
  EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"Pad.1", "Pad.3"}));
  user->Pick("Pad.1");
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
  user->Pick("Pad.1");
  EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"Pad.1", "Pad.3"}));
}

// Each refused object is shown with its key and left out.
TEST_F(MirrorObjectsTest, ObjectsThatMayNotBeMirroredAreRefusedWithTheirKeys) {
  struct Case {
    const char* name;
    std::function<void(MirrorObjectsTest&)> make;
    const char* picked;
    const char* key;
  };
  const Case cases[] = {
      {"a shell",
       [](MirrorObjectsTest& t) {
         QARSpecObject* shell = QARAddTestFeature(t.box.body, "Shell", "Shell.1", 3);
         shell->SetAttribute("Body", QARBaseUnknown_var(t.box.pad->GetObject("Body")));
       },
       "Shell.1", "PrtPattInp5"},
      {"a feature after the in-work object",
       [](MirrorObjectsTest& t) { QARSceneBuilder::AddSolidBuiltOn("Pad.9", t.box.body, t.boss); }, "Pad.9", "PrtInp4"},
      {"a feature of another body", [](MirrorObjectsTest& t) { QARAddSecondBody(t.box.part); }, "Pad.2", "PrtInp3"},
      {"a solid that removes material alone",
       [](MirrorObjectsTest& t) {
         QARSpecObject* pocket = QARSceneBuilder::AddSolidBuiltOn("Pocket.1", t.box.body, t.boss);
         pocket->SetAttribute("Polarity", 1);
         QARIPrtPart_var(t.box.part)->SetCurrentFeature(QARISpecObject_var(pocket));
       },
       "Pocket.1", "PrtPattInp11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.make(*this);
    ASSERT_NE(StartWithPlane(false), nullptr);
    user->Pick(c.picked);
    EXPECT_TRUE(ObjectNames().empty());
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    user->Cancel();
  }
}

TEST_F(MirrorObjectsTest, SeveralObjectsKeepTheirSpecificationsUnlessPatternListsAreResults) {
  for (bool widget : {false, true})
    for (int asResult : {0, 1}) {
      SCOPED_TRACE(std::string(widget ? "widget" : "classic") + (asResult ? ", as result" : ""));
      TearDown();
      SetUp();
      prt_patternlist_asresult = asResult;
      QARPrtModifyNewMirrorCommand* command = StartWithPlane(widget);
      ASSERT_NE(command, nullptr);
      user->Pick("Pad.1");
      user->Pick("Pad.3");
      EXPECT_EQ(KeepSpecBox(command), std::make_pair(asResult == 0, asResult != 0));
      EXPECT_EQ(QARIPrtMirror_var(Mirror())->GetKeepSpec(), asResult == 0 ? 1 : 0);
      EXPECT_EQ(CopyCount(), asResult == 0 ? 2 : 0);
      user->Cancel();
    }
}

// A catalog that writes its lines otherwise changes nothing: the fields' contents decide.
TEST_F(MirrorObjectsTest, OkFollowsWhatTheObjectsFieldHoldsWhateverItsTextSays) {
  QARSetSessionMessage("QARPrtCreateNewMirrorPanel", "Edit2Body", QARUnicodeString("Solide courant"));
  QARPrtModifyNewMirrorCommand* command = StartWithPlane(false);
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(ClassicOkEnabled(command)) << "a new mirror mirrors the current solid";
  ChooseClassicItem(command, "ItmClearObject");
  EXPECT_FALSE(ClassicOkEnabled(command)) << "cleared";
  ChooseClassicItem(command, "ItmCurrSolid");
  EXPECT_TRUE(ClassicOkEnabled(command)) << "the current solid again";
  ChooseClassicItem(command, "ItmClearObject");
  user->Pick("Pad.3");
  EXPECT_TRUE(ClassicOkEnabled(command)) << "an object";
  user->OK();
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
}

TEST_F(MirrorObjectsTest, TheWidgetEnablesOkOnceThereIsAnElementAndSomethingToMirror) {
  QARPrtModifyNewMirrorCommand* command = Start(true);
  ASSERT_NE(command, nullptr);
  auto okEnabled = [&] { return command->GetVidPanel()->GetButtonEnableFlag(2); };
  user->Pick("Pad.3");
  EXPECT_FALSE(okEnabled()) << "no element yet";
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  EXPECT_TRUE(okEnabled());
  ASSERT_TRUE(QARChooseMenuItem(command->GetWidget()->GetObjectsSelector(), "QAREKstVelmorClearAllCtxItem"));
  EXPECT_FALSE(okEnabled()) << "cleared";
}

// Two copies that cannot be moved: the question is asked at OK; No cancels the mirror.
TEST_F(MirrorObjectsTest, ACheckThatFailsOnSeveralCopiesAsksAndNoCancelsTheMirror) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    TearDown();
    SetUp();
    box.pad->SetAttribute("MoveRefused", 1);
    ASSERT_NE(StartWithPlane(false), nullptr);
    Mirror()->SetMode(0);  // checked at OK
    user->Pick("Pad.1");
    user->Pick("Pad.3");
    ASSERT_EQ(CopyCount(), 2);
    QARScriptedUser::Answer(yes);
    user->OK();
    EXPECT_EQ(Mirrors().size(), yes ? 1u : 0u);
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningMsg"});
  }
}

// One copy that cannot be moved: the answer that drops the option leaves the command open, the
// OK not done; the next OK validates the mirror.
TEST_F(MirrorObjectsTest, ACheckThatFailsOnOneCopyDropsTheOptionAndTheOkIsNotTakenAsDone) {
  box.pad->SetAttribute("MoveRefused", 1);
  QARPrtModifyNewMirrorCommand* command = StartWithPlane(false);
  ASSERT_NE(command, nullptr);
  Mirror()->SetMode(0);  // checked at OK
  user->Pick("Pad.1");
  user->Check("CheckDesignIntent", true);
  ASSERT_EQ(CopyCount(), 1);
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningMsgSingle"});
  EXPECT_EQ(QARIPrtMirror_var(Mirror())->GetKeepSpec(), 0);
  EXPECT_TRUE(command->GetPanel()->GetWarningIcon()->GetVisibility() == QARDlgShow);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), command) << "the command is still open";
  box.pad->SetAttribute("MoveRefused", 0);
  user->OK();
  EXPECT_NE(QARCommandSelector::Get().GetInnermostCommand(), command);
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.1"});
}

// The box of either panel sets the option and journals it; the command listens to the mirror's
// keep-specification event while it runs, and no more once it has ended.
TEST_F(MirrorObjectsTest, TheKeepSpecificationBoxSetsTheOptionAndTheCommandStopsListeningAtItsEnd) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    TearDown();
    SetUp();
    ASSERT_NE(StartWithPlane(widget), nullptr);
    user->Pick("Pad.3");
    QARSpecObject* mirror = QARSpecObject::From(Mirror().get());
    QARNotificationDispatcher* events = QARIModelEvents_var(mirror)->GetDispatcher();
    EXPECT_GE(events->GetCallbackCount(), 1);
    user->Check(widget ? "CheckSpec" : "CheckDesignIntent", true);
    EXPECT_EQ(QARIPrtMirror_var(mirror)->GetKeepSpec(), 1);
    EXPECT_EQ(Journal().back(), "mirror1.put_DesignIntent 1");
    EXPECT_EQ(CopyCount(), 1);
    user->OK();
    EXPECT_EQ(events->GetCallbackCount(), 0) << "nothing listens to the mirror once the command has ended";
  }
}

// An object that works on the shape before it is mirrored in a list only when the user says so;
// No leaves it out and asks again, Yes keeps it and is not asked again.
TEST_F(MirrorObjectsTest, AContextualObjectIsMirroredInAListOnlyWhenTheUserSaysSo) {
  boss->SetAttribute("Contextual", 1);
  ASSERT_NE(StartWithPlane(false), nullptr);
  QARScriptedUser::Answer(false);
  user->Pick("Pad.3");
  EXPECT_TRUE(ObjectNames().empty());
  QARScriptedUser::Answer(true);
  user->Pick("Pad.3");
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
  user->Pick("Pad.1");
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"MirrorAsListWarningMsg", "MirrorAsListWarningMsg"}));
}

// Each activation listens to the mirror's keep-specification event in place of the previous one:
// a command resumed after a stacked one listens once, not twice.
TEST_F(MirrorObjectsTest, AResumedCommandListensToTheMirrorOnce) {
  ASSERT_NE(StartWithPlane(false), nullptr);
  user->Pick("Pad.3");
  QARNotificationDispatcher* events = QARIModelEvents_var(Mirror())->GetDispatcher();
  const int listening = events->GetCallbackCount();
  for (int i = 0; i < 3; ++i) {
    QARStackedCommand::StartOverRunning();
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  EXPECT_EQ(events->GetCallbackCount(), listening);
}

TEST_F(MirrorObjectsTest, APreselectedPlaneAndFeatureAreTakenAtTheStart) {
  QARPreselect(plane);
  QARPreselect(boss);
  ASSERT_NE(Start(false), nullptr);
  EXPECT_EQ(Element(), plane);
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
}

TEST_F(MirrorObjectsTest, CancelGivesThePartBackAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(StartWithPlane(true), nullptr);
  user->Pick("Pad.3");
  user->Cancel();
  EXPECT_TRUE(Mirrors().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(MirrorObjectsTest, TheJournalOffMakesTheSameMirror) {
  QARMacroJournal::StopRecording();
  ASSERT_NE(StartWithPlane(false), nullptr);
  user->Pick("Pad.3");
  user->OK();
  EXPECT_EQ(Element(), plane);
  EXPECT_EQ(ObjectNames(), std::vector<std::string>{"Pad.3"});
  EXPECT_TRUE(Journal().empty());
}

}  // namespace

// Stiffeners through the host: made from the side on an open sketch and from the top on a closed
// one, their creation journaled before the mode, the options of the classic panel journaled in
// order, the dimensions laid again as the options change, Cancel taking everything back, the profile checks and an
// edition and its cancel, with the profile checked when it starts and when it comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/featbuild.h"
#include "qar/features/outputplane.h"
#include "qar/graphicproperties.h"
#include "qar/mmui.h"
#include "qar/settings.h"
#include "qar/zvnruncommand.h"
#include "stiffener/QARPrtStiffenerEditCmd.h"
#include "stiffener/QARPrtStiffenerPanel.h"
#include "stiffener_fixture.h"
#include "testkit/QARStackedCommand.h"

namespace stiffenertest {
namespace {

TEST_F(StiffenerTest, AnOpenSketchMakesAStiffenerFromTheSideAndAClosedOneFromTheTop) {
  struct Case {
    const char* profile;
    int fromTop;
    Strings journal;
  };
  const Case cases[] = {
      {"Sketch.3", 0, {"stiffener1 = part1.AddNewStiffener(sketch1)", "stiffener1.put_IsFromTop False"}},
      {"Sketch.2", 1, {"stiffener2 = part1.AddNewStiffener(sketch2)", "stiffener2.put_IsFromTop True"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const size_t mark = Journal().size();
    QARPreselect(box.part->FindByName(c.profile));
    user.Start("QARPrtStiffenerCmd");
    QARIStiffener_var stiffener(Stiffener());
    ASSERT_TRUE(stiffener);
    EXPECT_EQ(stiffener->IsFromTop(), c.fromTop);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
    user.OK();
    const Strings lines = Journal();
    EXPECT_EQ(Strings(lines.begin() + static_cast<long>(mark), lines.end()), c.journal);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

TEST_F(StiffenerTest, WithoutProfileTheStiffenerIsMadeEmptyAndAsksForOneWithOKDisabled) {
  user.Start("QARPrtStiffenerCmd");
  QARIStiffener_var stiffener(Stiffener());
  ASSERT_TRUE(stiffener);
  EXPECT_EQ(Journal(),
            (Strings{"stiffener1 = part1.AddNewStiffenerFromRef(Nothing)", "stiffener1.put_IsFromTop False"}));
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  EXPECT_THROW(user.OK(), ScriptFailure);
  user.Pick("Sketch.3");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
  EXPECT_EQ(stiffener->GetSketch().get(), QARISpecObject_var(open).get());
  user.OK();
  EXPECT_EQ(Journal().back(), "stiffener1.SetProfileElement ref(sketch1)");
}

// The profile edition started on a stiffener made without profile: a sketch taken whole there and
// cancelled leaves the stiffener without profile, so its OK is still refused and a later pick is
// what the journal makes.
TEST_F(StiffenerTest, ASketchTakenWholeInACancelledProfileEditionLeavesTheStiffenerWithoutProfile) {
  user.Start("QARPrtStiffenerCmd");
  QARIStiffener_var stiffener(Stiffener());
  ASSERT_TRUE(stiffener);
  QARSpecObject* profile = QARSpecObject::From(stiffener->GetProfile().get());
  ASSERT_NE(profile, nullptr);
  QARBaseUnknown_var edited(profile);
  QARCommand* edition = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  ASSERT_NE(edition, nullptr);
  QARCommandSelector::Get().StartCommand(edition);
  user.Click("RadSelFull");
  user.Pick("Sketch.3");
  ASSERT_EQ(QARIPrtProfile_var(stiffener->GetProfile())->GetElementCount(), 1);
  user.Cancel();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  EXPECT_EQ(QARIPrtProfile_var(stiffener->GetProfile())->GetElementCount(), 0);
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  EXPECT_THROW(user.OK(), ScriptFailure);
  user.Pick("Sketch.3");
  user.OK();
  EXPECT_EQ(Journal().back(), "stiffener1.SetProfileElement ref(sketch1)");
}

TEST_F(StiffenerTest, AFromSideStiffenerRefusesAProfileWithARemarkAndShowsItsMessage) {
  struct Case {
    int remark;
    const char* key;
  };
  for (const Case& c : {Case{0x20003, "PrtSketchInp3"}, Case{0x20004, "PrtSketchInp4"}, Case{0x20006, "PrtSketchInp6"},
                        Case{0x20009, "PrtSketchInp1"}}) {
    SCOPED_TRACE(c.key);
    open->SetAttribute("StiffenerRemark", 0);
    user.Start("QARPrtStiffenerCmd");
    open->SetAttribute("StiffenerRemark", c.remark);
    const size_t shown = QARShownMessages().size();
    QARScriptedUser::Answer(false);
    user.Pick("Sketch.3");
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.key))) << messages.back();
    EXPECT_FALSE(QARIStiffener_var(Stiffener())->GetSketch());
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
    user.Cancel();
    EXPECT_FALSE(Stiffener());
  }
}

// A preselected profile that its check refuses is shown by its message; the stiffener is then made
// without profile and the definition command asks for one.
TEST_F(StiffenerTest, APreselectedSketchThatItsCheckRefusesShowsItsMessageAndTheStiffenerIsMadeWithoutProfile) {
  struct Case {
    int remark;
    const char* key;
  };
  for (const Case& c :
       {Case{0x20003, "PrtSketchInp3"}, Case{0x20006, "PrtSketchInp6"}, Case{0x20009, "PrtSketchInp1"}}) {
    SCOPED_TRACE(c.key);
    open->SetAttribute("StiffenerRemark", c.remark);
    const size_t shown = QARShownMessages().size();
    const size_t mark = Journal().size();
    QARPreselect(open);
    QARScriptedUser::Answer(false);
    user.Start("QARPrtStiffenerCmd");
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.key))) << messages.back();
    ASSERT_TRUE(Stiffener());
    EXPECT_FALSE(QARIStiffener_var(Stiffener())->GetSketch());
    const Strings lines = Journal();
    ASSERT_GT(lines.size(), mark);
    EXPECT_TRUE(lines[mark].ends_with("AddNewStiffenerFromRef(Nothing)")) << lines[mark];
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
    user.Cancel();
    EXPECT_FALSE(Stiffener());
  }
}

// A sketched element whose feature outputs a plane is no profile: preselected, it is passed over
// and the stiffener is made without profile.
TEST_F(StiffenerTest, APreselectedElementThatOutputsAPlaneIsNoProfile) {
  QARMarkFeatureAsOutputPlane(open);
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  ASSERT_TRUE(Stiffener());
  EXPECT_FALSE(QARIStiffener_var(Stiffener())->GetSketch());
  EXPECT_EQ(Journal(),
            (Strings{"stiffener1 = part1.AddNewStiffenerFromRef(Nothing)", "stiffener1.put_IsFromTop False"}));
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  user.Cancel();
}

// Every element taken out of the profile in the stacked profile edition: OK, Apply and Preview go
// off; a sketch taken in again turns them on and, when the stiffener's changes are not aggregated,
// is journaled from the feature.
TEST_F(StiffenerTest, EmptyingTheProfileTurnsOKApplyAndPreviewOffAndRefillingItTurnsThemOnAgain) {
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  QARIStiffener_var stiffener(Stiffener());
  ASSERT_TRUE(stiffener);
  QARPrtStiffenerPanel* panel = Definition()->GetPanel();
  ASSERT_TRUE(panel);
  auto buttons = [panel] {
    return std::vector<int>{panel->GetButtonSensitivity(QARDlgWndBtnOK), panel->GetButtonSensitivity(QARDlgWndBtnApply),
                            panel->GetButtonSensitivity(QARDlgWndBtnPreview)};
  };
  const std::vector<int> on{QARDlgEnable, QARDlgEnable, QARDlgEnable};
  const std::vector<int> off{QARDlgDisable, QARDlgDisable, QARDlgDisable};
  EXPECT_EQ(buttons(), on);

  QARSpecObject* profile = QARSpecObject::From(stiffener->GetProfile().get());
  ASSERT_NE(profile, nullptr);
  QARBaseUnknown_var edited(profile);
  QARCommand* edition = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  ASSERT_NE(edition, nullptr);
  QARCommandSelector::Get().StartCommand(edition);
  user.Select("CtrList", "0");
  user.Click("PshRem");
  ASSERT_EQ(QARIPrtProfile_var(stiffener->GetProfile())->GetElementCount(), 0);
  EXPECT_EQ(buttons(), off);

  Stiffener()->SetAttribute("_AggregationRefused", 1);
  const size_t mark = Journal().size();
  user.Pick("Sketch.3");
  ASSERT_EQ(QARIPrtProfile_var(stiffener->GetProfile())->GetElementCount(), 1);
  EXPECT_EQ(buttons(), on);
  const Strings lines = Journal();
  EXPECT_EQ(Strings(lines.begin() + static_cast<long>(mark), lines.end()),
            Strings{"stiffener1.SetProfileElement ref(sketch1)"});
  user.OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  user.OK();
}

// The sketch check of the definition command runs from the side only: a from-top stiffener takes
// a sketch its check would refuse.
TEST_F(StiffenerTest, AFromTopStiffenerTakesASketchItsCheckWouldRefuseFromTheSide) {
  user.Start("QARPrtStiffenerCmd");
  ASSERT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  user.Check("ComboTop", true);
  ASSERT_EQ(QARIStiffener_var(Stiffener())->IsFromTop(), 1);
  open->SetAttribute("StiffenerRemark", 0x20004);
  const size_t shown = QARShownMessages().size();
  user.Pick("Sketch.3");
  EXPECT_EQ(QARShownMessages().size(), shown);
  EXPECT_EQ(QARIStiffener_var(Stiffener())->GetSketch().get(), QARISpecObject_var(open).get());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
  user.Cancel();
  EXPECT_FALSE(Stiffener());
}

// A planar profile is checked whatever the mode: the code that makes a new stiffener from the top
// at its creation is a refusal in the definition command.
TEST_F(StiffenerTest, APlanarProfilePickedInTheCommandIsRefusedWithItsRemarkInEitherMode) {
  QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
  QARSpecObject* planar = QARSpecObject::From(face.get());
  ASSERT_TRUE(planar && QARIPrtMonoDimPlanarResult_var(face));
  planar->SetAttribute("StiffenerRemark", 0x20004);
  for (const bool fromTop : {false, true}) {
    SCOPED_TRACE(fromTop ? "from the top" : "from the side");
    user.Start("QARPrtStiffenerCmd");
    ASSERT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
    if (fromTop) user.Check("ComboTop", true);
    const size_t shown = QARShownMessages().size();
    QARPickInTree(planar);
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.back().starts_with(QARErrorText("PrtSketchInp4"))) << messages.back();
    EXPECT_EQ(QARIPrtProfile_var(QARIStiffener_var(Stiffener())->GetProfile())->GetElementCount(), 0);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
    user.Cancel();
    EXPECT_FALSE(Stiffener());
  }
}

// A planar profile is hidden while its stiffener is edited; OK and Cancel give it back the show
// state it had.
TEST_F(StiffenerTest, APlanarProfileIsHiddenDuringTheEditionAndGetsItsShowStateBackAtTheEnd) {
  QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
  QARSpecObject* planar = QARSpecObject::From(face.get());
  ASSERT_TRUE(planar && QARIPrtMonoDimPlanarResult_var(face));
  QARPreselect(planar);
  user.Start("QARPrtStiffenerCmd");
  user.OK();
  QARSpecObject* made = Stiffener();
  ASSERT_TRUE(made);
  QARIGraphicProperties_var properties(face);
  auto show = [&properties] {
    QARShowAttr value = QARShow;
    properties->GetShowAttr(value);
    return value;
  };
  for (const QARShowAttr before : {QARShow, QARNoShow})
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(before == QARShow ? "shown" : "hidden") + (ok ? ", OK" : ", Cancel"));
      properties->SetShowAttr(before);
      user.Edit(made->GetName().str());
      EXPECT_EQ(show(), QARNoShow) << "hidden while edited";
      ok ? user.OK() : user.Cancel();
      EXPECT_EQ(show(), before);
    }
}

// Under the switch prt_ui_modification the edition takes the stiffener's profile object under its
// own display (hidden) and Cancel gives it back.
TEST_F(StiffenerTest, UnderTheModificationSwitchTheEditionHidesTheProfileObjectAndCancelShowsIt) {
  const int saved = prt_ui_modification;
  prt_ui_modification = 1;
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  user.OK();
  QARSpecObject* made = Stiffener();
  ASSERT_TRUE(made);
  QARIGraphicProperties_var profile(QARIStiffener_var(made)->GetProfile());
  ASSERT_TRUE(profile);
  auto show = [&profile] {
    QARShowAttr value = QARShow;
    profile->GetShowAttr(value);
    return value;
  };
  profile->SetShowAttr(QARShow);
  user.Edit(made->GetName().str());
  EXPECT_EQ(show(), QARNoShow);
  user.Cancel();
  EXPECT_EQ(show(), QARShow);
  prt_ui_modification = saved;
}

TEST_F(StiffenerTest, TheClassicOptionsAreWrittenAndJournaledInTheOrderTheUserActed) {
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  const size_t mark = Journal().size();
  QARIStiffener_var stiffener(Stiffener());
  user.Click("PshDepthDir");
  user.Click("PshThicknsDir");
  user.Check("ChkThicknsSym", true);
  user.Check("ComboTop", true);
  user.OK();
  EXPECT_EQ(stiffener->GetDepthOrientation(), -1) << "from the top";
  EXPECT_EQ(stiffener->IsThicknessReversed(), 1);
  EXPECT_EQ(stiffener->IsNeutralFiber(), 1);
  EXPECT_EQ(stiffener->IsFromTop(), 1);
  const Strings lines = Journal();
  EXPECT_EQ(Strings(lines.begin() + static_cast<long>(mark), lines.end()),
            (Strings{"stiffener1.ReverseDepth", "stiffener1.ReverseThickness", "stiffener1.put_IsSymmetric True",
                     "stiffener1.put_IsFromTop True"}));
}

TEST_F(StiffenerTest, TheDimensionsAreLaidAgainWhenTheThicknessSideOrTheNeutralFibreChangesButNotTheDepth) {
  auto laid = [this] {
    const auto& events = Stiffener()->Host().editionEvents;
    return std::count(events.begin(), events.end(), "RefreshStiffenerDimensions");
  };
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  EXPECT_GE(laid(), 1) << "laid once the command is initialised";
  struct Gesture {
    const char* control;
    bool relaid;
  };
  for (const Gesture& g :
       {Gesture{"PshThicknsDir", true}, Gesture{"ChkThicknsSym", true}, Gesture{"PshDepthDir", false}}) {
    SCOPED_TRACE(g.control);
    const auto before = laid();
    std::string(g.control) == "ChkThicknsSym" ? user.Check(g.control, true) : user.Click(g.control);
    EXPECT_EQ(laid() > before, g.relaid);
  }
  user.OK();
}

TEST_F(StiffenerTest, TheStiffenerBuildsThroughAnOperatorManagerOfItsOwnInCreationAndEdition) {
  auto manager = [this] { return QARIPrtManageFeatBuild_var(Stiffener())->GetOperatorManager(); };
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  ASSERT_NE(manager(), nullptr);
  user.OK();
  QARIPrtManageFeatBuild_var(Stiffener())->SetOperatorManager(nullptr);

  ASSERT_TRUE(user.Edit(Stiffener()->GetName().str()));
  EXPECT_NE(manager(), nullptr);
  user.Cancel();
}

TEST_F(StiffenerTest, CancelTakesTheStiffenerBackAndAnEditionsCancelGivesThePartBack) {
  const std::string empty = QARModelFingerprint(box.part);
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  user.Click("PshDepthDir");
  user.Cancel();
  EXPECT_FALSE(Stiffener());
  EXPECT_EQ(QARModelFingerprint(box.part), empty);

  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  user.OK();
  const std::string before = QARModelFingerprint(box.part);
  auto* edit = dynamic_cast<QARPrtStiffenerEditCmd*>(user.Edit(Stiffener()->GetName().str()));
  ASSERT_TRUE(edit);
  EXPECT_EQ(Definition()->GetCreateFlag(), 0);
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
  user.Click("PshThicknsDir");
  user.Check("ChkThicknsSym", true);
  EXPECT_EQ(QARIStiffener_var(Stiffener())->IsNeutralFiber(), 1);
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(StiffenerTest, AnEditedStiffenerWhoseProfileSketchWasDeletedSaysSoAndStaysEditable) {
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  user.OK();
  const size_t shown = QARShownMessages().size();
  open->GetFatherObject()->RemoveChild(open);

  user.Edit(Stiffener()->GetName().str());
  const QARUnicodeString name("Sketch.3");
  const Strings messages = QARShownMessages();
  ASSERT_GT(messages.size(), shown);
  EXPECT_EQ(messages[shown], QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtProfileInp2", &name, 1).str());
  EXPECT_TRUE(Definition());
  user.Cancel();
  EXPECT_FALSE(Definition());
}

// The check runs again when the command comes back from an interruption, not while it is away.
TEST_F(StiffenerTest, AProfileSketchDeletedWhileTheEditionWasInterruptedIsReportedWhenItComesBack) {
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  user.OK();
  user.Edit(Stiffener()->GetName().str());
  ASSERT_TRUE(Definition());
  QARStackedCommand::StartOverRunning();
  open->GetFatherObject()->RemoveChild(open);
  const size_t shown = QARShownMessages().size();

  QARCommandSelector::Get().CancelInnermostCommand();
  const QARUnicodeString name("Sketch.3");
  const Strings messages = QARShownMessages();
  ASSERT_EQ(messages.size(), shown + 1);
  EXPECT_EQ(messages[shown], QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtProfileInp2", &name, 1).str());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
  user.Cancel();
  EXPECT_FALSE(Definition());
}

// A sketch the command made on a picked plane, left for the stacked sketcher: once back, a refusal
// of that sketch takes it away, unless the command stack had started the command in creation.
TEST_F(StiffenerTest, ASketchMadeOnAPlaneGoesWhenRefusedAfterTheSketcherUnlessTheStackStartedACreation) {
  for (int creation : {0, 1}) {
    SCOPED_TRACE(creation);
    user.Start("QARPrtStiffenerCmd");
    QARPrtStiffenerModifyCmd* definition = Definition();
    ASSERT_TRUE(definition && definition->GetPanel());
    definition->GetPanel()->SendNotification(definition, new QARPrtProfileCreationNotification());
    ASSERT_STREQ(definition->GetCurrentStateName(), "PlaneState");
    auto plane = QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part));
    auto surface = QARHandle<QARPlane>::Adopt(new QARPlane(QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})));
    plane->AddChildElement(surface.get());
    EXPECT_TRUE(QARCommandSelector::Get().OfferPick(plane.get()));
    QARSpecObject* made = box.body->FindByName("Sketch");
    ASSERT_TRUE(made);
    ASSERT_STREQ(definition->GetCurrentStateName(), "EditSketchState");
    // The sketcher the host ran on the new sketch ends.
    for (QARCommand* child : definition->GetChildren())
      if (auto* edition = dynamic_cast<QAREditAgent*>(child);
          edition && std::string(child->GetName()) == "SketchEdition")
        edition->Accept();
    ASSERT_STREQ(definition->GetCurrentStateName(), "IdleState");

    QARCommand stack(nullptr, "CommandStack");
    auto info =
        QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(creation, nullptr, "ZVNSketchStacked"));
    stack.SendNotification(definition, new QARGuiCommandStackNotification(info.get()));
    QARStackedCommand::StartOverRunning();
    QARCommandSelector::Get().CancelInnermostCommand();

    // The user clicks into the profile field and picks the new sketch, which its check refuses.
    auto* field = dynamic_cast<SelectorField*>(definition->GetPanel()->FindDialog("Profile"));
    ASSERT_TRUE(field && field->GetEditor()->SelectLine(0));
    ASSERT_STREQ(definition->GetCurrentStateName(), "ProfState");
    made->SetAttribute("StiffenerRemark", 0x20003);
    QARScriptedUser::Answer(false);
    user.Pick("Sketch");
    EXPECT_EQ(box.body->FindByName("Sketch") != nullptr, creation == 1);
    user.Cancel();
    EXPECT_FALSE(Definition());
  }
}

// The stiffener's texts are looked up in its own file, then the sketch-based definition command's and
// the definition command's, then the host panel command's.
TEST_F(StiffenerTest, TheDefinitionCommandsTextsAreLookedUpAlongItsClassChain) {
  QARPreselect(open);
  user.Start("QARPrtStiffenerCmd");
  QARPrtStiffenerModifyCmd* definition = Definition();
  ASSERT_NE(definition, nullptr);
  const Strings expected = {"QARPrtStiffenerModifyCmd", "QARPrtModifySketchBasedFeatureCmd", "QARPrtModifyCmd",
                            definition->QARMMUIPanelStateCmd::GetResourceFilename(0)};
  Strings chain;
  for (int index = 0; index < 4; ++index) chain.push_back(definition->GetResourceFilename(index));
  EXPECT_EQ(chain, expected);
  user.Cancel();
  EXPECT_EQ(Stiffener(), nullptr);
}

}  // namespace
}  // namespace stiffenertest

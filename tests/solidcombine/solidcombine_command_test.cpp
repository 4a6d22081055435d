// Solid combines through the host: made from two profiles along their normals or a picked
// direction, journaled so that the macro makes the same feature, each check refusal shown with its
// key, Cancel taking the creation back, and an edition with its cancel.
#include <gtest/gtest.h>

#include <utility>

#include "framework/sketchbased/SelectorField.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/mmui.h"
#include "qar/previewvisu.h"
#include "qar/selection.h"
#include "qar/zvnruncommand.h"
#include "solidcombine/QARPrtSolidCombineEditCom.h"
#include "solidcombine/QARPrtSolidCombinePanel.h"
#include "solidcombine_fixture.h"
#include "testkit/QARStackedCommand.h"

namespace solidcombinetest {
namespace {

TEST_F(SolidCombineTest, TwoProfilesPickedInTurnMakeTheCombineAlongTheirNormals) {
  user.Start("QARPrtCreateSolidCombineCom");
  ASSERT_TRUE(Combine());
  EXPECT_EQ(State(), "FirstProfState");
  EXPECT_THROW(user.OK(), ScriptFailure);
  user.Pick("Sketch.2");
  EXPECT_EQ(State(), "SecondProfState");
  EXPECT_THROW(user.OK(), ScriptFailure);
  user.Pick("Sketch.3");
  EXPECT_EQ(State(), "SolidCombineNulState");
  EXPECT_EQ(ProfileOf(1), sketch);
  EXPECT_EQ(ProfileOf(2), front);
  user.OK();
  EXPECT_EQ(Journal(), (Strings{"solidCombine1 = part1.AddNewSolidCombine(Nothing, Nothing)",
                                "solidCombine1.put_FirstComponentProfile ref(sketch1)",
                                "solidCombine1.put_SecondComponentProfile ref(sketch2)"}));
  EXPECT_FALSE(Definition());
}

TEST_F(SolidCombineTest, APickedDirectionIsWrittenAndJournaledAndTheNormalGivenBack) {
  StartWithBothProfiles();
  const size_t mark = Journal().size();
  user.Check("FCChkNormal", false);
  EXPECT_EQ(State(), "FirstDirState");
  user.Pick("Line.3");
  EXPECT_EQ(State(), "SolidCombineNulState");
  QARIPrtSolidCombine_var computed(Combine());
  QARISpecObject_var element;
  computed->GetDirectionElement(1, element);
  EXPECT_EQ(QARSpecObject::From(element.get()), line);
  user.Check("FCChkNormal", true);
  EXPECT_EQ(computed->IsDirectionNormal(1), 1);
  user.OK();
  EXPECT_EQ(JournalSince(mark), (Strings{"solidCombine1.put_FirstComponentDirection ref(line1)",
                                         "solidCombine1.put_FirstComponentDirection Nothing"}));
}

TEST_F(SolidCombineTest, ASketchSelectedBeforeTheStartIsTheFirstProfile) {
  QARPreselect(sketch);
  user.Start("QARPrtCreateSolidCombineCom");
  EXPECT_EQ(ProfileOf(1), sketch);
  EXPECT_EQ(State(), "SecondProfState");
  EXPECT_FALSE(ProfileOf(2));
  EXPECT_EQ(QARShownMessages().size(), 0u) << "the selection taken is not offered to the second profile";
  user.Cancel();
}

// A face the profile refuses, selected before the start, is refused once with its message and
// left out of the selection: the second profile's agent is not handed it in turn, and the command
// waits for a profile as after nothing selected.
TEST_F(SolidCombineTest, AFaceOfAnotherBodySelectedBeforeTheStartIsRefusedOnceAndTheCommandWaits) {
  const QARTestSecondBody other = QARAddSecondBody(box.part);
  const std::string withOther = QARModelFingerprint(box.part);
  QARPreselectInView(other.pad, "Top");
  user.Start("QARPrtCreateSolidCombineCom");
  EXPECT_TRUE(QARGetEngineFaults().empty());
  ASSERT_EQ(QARShownMessages().size(), 1u);
  EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtLimitInp8"))) << QARShownMessages().back();
  EXPECT_FALSE(ProfileOf(1));
  EXPECT_FALSE(ProfileOf(2));
  EXPECT_EQ(State(), "SecondProfState");
  user.Pick("Sketch.2");
  EXPECT_EQ(ProfileOf(2), sketch);
  user.Cancel();
  EXPECT_TRUE(QARGetEngineFaults().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), withOther);
}

// A face of the part is a profile too: it is taken as the featurized face and journaled like a
// sketch.
TEST_F(SolidCombineTest, AFaceOfThePartIsTakenAsAProfile) {
  user.Start("QARPrtCreateSolidCombineCom");
  user.Pick("Sketch.2");
  ASSERT_TRUE(user.PickCell("face", "Front", "Pad.1"));
  EXPECT_EQ(State(), "SolidCombineNulState");
  QARSpecObject* face = ProfileOf(2);
  ASSERT_TRUE(face);
  EXPECT_TRUE(QARIMfBRep_var(face));
  user.OK();
  EXPECT_TRUE(Journal().back().starts_with("solidCombine1.put_SecondComponentProfile ref(")) << Journal().back();
}

TEST_F(SolidCombineTest, EachRefusedPickShowsItsKeyAndLeavesTheComponentAsItWas) {
  struct Case {
    const char* name;
    int remark;             // of Sketch.3, picked as the second profile; 0 for a direction case
    const char* direction;  // unchecks this component's normal and picks the line
    const char* line;
    const char* key;
  };
  const Case cases[] = {
      {"empty sketch", 0x20002, nullptr, nullptr, "PrtSolCombInp2"},
      {"open sketch", 0x20007, nullptr, nullptr, "PrtSolCombInp7"},
      {"crossing profiles", 0x20006, nullptr, nullptr, "PrtSketchInp6"},
      {"first direction in its plane", 0, "FCChkNormal", "Line.4", "PrtSolCombInp5"},
      {"second direction in its plane", 0, "SCChkNormal", "Line.3", "PrtSolCombInp6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    front->SetAttribute("SolidCombineRemark", c.remark);
    user.Start("QARPrtCreateSolidCombineCom");
    user.Pick("Sketch.2");
    size_t shown = QARShownMessages().size();
    user.Pick("Sketch.3");
    if (c.remark) {
      ASSERT_EQ(QARShownMessages().size(), shown + 1);
      EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText(c.key))) << QARShownMessages().back();
      EXPECT_FALSE(ProfileOf(2));
      EXPECT_EQ(State(), "SecondProfState");
    } else {
      user.Check(c.direction, false);
      shown = QARShownMessages().size();
      user.Pick(c.line);
      ASSERT_EQ(QARShownMessages().size(), shown + 1);
      EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText(c.key))) << QARShownMessages().back();
      EXPECT_THROW(user.OK(), ScriptFailure) << "an invalid direction holds OK back";
    }
    user.Cancel();
    EXPECT_FALSE(Combine());
    front->SetAttribute("SolidCombineRemark", 0);
  }
}

TEST_F(SolidCombineTest, TheSameSketchIsRefusedForTheOtherComponent) {
  user.Start("QARPrtCreateSolidCombineCom");
  user.Pick("Sketch.2");
  const size_t shown = QARShownMessages().size();
  user.Pick("Sketch.2");
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtSolCombInp10")));
  EXPECT_FALSE(ProfileOf(2));
  EXPECT_EQ(State(), "SolidCombineNulState") << "the pick was taken to its writing, which refused it";
  user.Cancel();
}

// Picked for the first component, the second's profile is refused by its writing: the first
// profile stays as it was and the command rests.
TEST_F(SolidCombineTest, TheOtherComponentsProfilePickedForTheFirstIsRefusedAndTheCommandRests) {
  StartWithBothProfiles();
  user.Select("FCProfile/Editor", "0");
  ASSERT_EQ(State(), "FirstProfState");
  const size_t shown = QARShownMessages().size();
  const size_t journaled = Journal().size();
  user.Pick("Sketch.3");
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtSolCombInp10"))) << QARShownMessages().back();
  EXPECT_EQ(ProfileOf(1), sketch);
  EXPECT_EQ(ProfileOf(2), front);
  EXPECT_EQ(State(), "SolidCombineNulState");
  EXPECT_EQ(Journal().size(), journaled);
  user.Cancel();
}

// A field whose profile holds nothing shows nothing, not the name of the profile object.
TEST_F(SolidCombineTest, AnEmptyProfileFieldShowsNothing) {
  user.Start("QARPrtCreateSolidCombineCom");
  QARPrtSolidCombinePanel* panel = Definition() ? Definition()->GetPanel() : nullptr;
  ASSERT_TRUE(panel);
  auto shown = [panel](const char* name) {
    auto* field = dynamic_cast<SelectorField*>(panel->FindDialog(name));
    QARUnicodeString line;
    if (field) field->GetEditor()->GetLine(line, 0);
    return std::make_pair(field ? field->GetFeature() : nullptr, line.str());
  };
  for (const char* name : {"FCProfile", "SCProfile"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(shown(name).first, nullptr);
    EXPECT_EQ(shown(name).second, "No selection");
  }
  user.Pick("Sketch.2");
  EXPECT_EQ(shown("FCProfile").second, "Sketch.2");
  EXPECT_EQ(shown("SCProfile").first, nullptr);
  EXPECT_EQ(shown("SCProfile").second, "No selection");
  user.Cancel();
}

// After a sketch command stacked over the definition, a refused sketch goes when the user made it
// there, and stays when it was in the part before the command started.
TEST_F(SolidCombineTest, ARefusedSketchMadeInAStackedSketchCommandGoesAndAnOlderOneStays) {
  for (const bool madeThere : {true, false}) {
    SCOPED_TRACE(madeThere);
    user.Start("QARPrtCreateSolidCombineCom");
    user.Pick("Sketch.2");
    QARPrtModifySolidCombineCom* definition = Definition();
    ASSERT_TRUE(definition);
    QARCommand stack(nullptr, "CommandStack");
    auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(0, nullptr, "ZVNSketchStacked"));
    stack.SendNotification(definition, new QARGuiCommandStackNotification(info.get()));
    QARStackedCommand::StartOverRunning();
    QARSpecObject* picked =
        madeThere ? QARAddSketch(box.body, "Sketch.4",
                                 QARMathPlane(QARMathPoint(0, 0, 5), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)),
                                 10.0, 10.0)
                  : front;
    QARCommandSelector::Get().CancelInnermostCommand();
    ASSERT_EQ(State(), "SecondProfState");
    picked->SetAttribute("SolidCombineRemark", 0x20002);
    const size_t shown = QARShownMessages().size();
    user.Pick(picked->GetName().str());
    ASSERT_EQ(QARShownMessages().size(), shown + 1);
    EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtSolCombInp2"))) << QARShownMessages().back();
    EXPECT_EQ(box.body->FindByName(madeThere ? "Sketch.4" : "Sketch.3") != nullptr, !madeThere);
    EXPECT_FALSE(ProfileOf(2));
    EXPECT_EQ(ProfileOf(1), sketch);
    user.Cancel();
    front->SetAttribute("SolidCombineRemark", 0);
  }
}

TEST_F(SolidCombineTest, CancelTakesTheCreationBackAndAPartWithoutFactoryEndsAtOnce) {
  const std::string empty = QARModelFingerprint(box.part);
  StartWithBothProfiles();
  user.Cancel();
  EXPECT_FALSE(Combine());
  EXPECT_EQ(QARModelFingerprint(box.part), empty);

  QARPrtFactoryControl::RefuseNextCreations();
  user.Start("QARPrtCreateSolidCombineCom");
  EXPECT_FALSE(Combine());
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARModelFingerprint(box.part), empty);
}

TEST_F(SolidCombineTest, AnEmptyCombineGivesNoPreviewButTheSolidCombineMessage) {
  user.Start("QARPrtCreateSolidCombineCom");
  QARIPrtPreviewVisu_var preview(Combine());
  ASSERT_TRUE(preview);
  QARError* error = preview->BuildPreview();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetKey(), "PrtSolCombInp1");
  error->Release();
  user.Cancel();
}

// A preview or an Apply whose build fails says so, once: the feature is not left in error unseen.
TEST_F(SolidCombineTest, APreviewOrApplyWhoseBuildFailsShowsTheUpdatesErrorOnce) {
  const std::pair<const char*, bool (QARMMUIPanelStateCmd::*)()> buttons[] = {
      {"Preview", &QARMMUIPanelStateCmd::PushPreviewButton}, {"Apply", &QARMMUIPanelStateCmd::PushApplyButton}};
  for (const auto& [button, push] : buttons) {
    SCOPED_TRACE(button);
    StartWithBothProfiles();
    ASSERT_TRUE(Definition() && Combine());
    QARMfUpdateControl::FailNextUpdates(Combine(), "The solid combine cannot be built.");
    const size_t shown = QARShownMessages().size();

    (Definition()->*push)();

    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), "The solid combine cannot be built.");
    user.Cancel();
  }
}

// A picked direction is highlighted while the command runs, and no longer once its OK is taken,
// in a creation as in an edition.
TEST_F(SolidCombineTest, AnOKGivesUpThePickedDirectionsHighlight) {
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "creation");
    StartWithBothProfiles();
    if (edition) {
      user.OK();
      ASSERT_TRUE(dynamic_cast<QARPrtSolidCombineEditCom*>(user.Edit(Combine()->GetName().str())));
    }
    user.Check("FCChkNormal", false);
    user.Pick("Line.3");
    QARHSO* highlight = QARFrmEditor::GetCurrentEditor()->GetHSO();
    EXPECT_GT(highlight->GetSize(), 0);
    user.OK();
    EXPECT_EQ(highlight->GetSize(), 0);
  }
}

TEST_F(SolidCombineTest, AnEditionJournalsOnlyItsChangesAndItsCancelGivesThePartBack) {
  StartWithBothProfiles();
  user.OK();
  const std::string before = QARModelFingerprint(box.part);
  const size_t mark = Journal().size();
  ASSERT_TRUE(dynamic_cast<QARPrtSolidCombineEditCom*>(user.Edit(Combine()->GetName().str())));
  EXPECT_EQ(State(), "SolidCombineNulState");
  user.Check("SCChkNormal", false);
  user.Pick("Line.4");
  EXPECT_EQ(JournalSince(mark), Strings{"solidCombine1.put_SecondComponentDirection ref(line1)"});
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(JournalSince(mark), Strings{}) << "the cancelled edition's entries go with it";

  user.Edit(Combine()->GetName().str());
  user.OK();
  EXPECT_EQ(JournalSince(mark), Strings{}) << "an unchanged edition journals nothing";
}

// The edition shows the part up to the solid combine; OK gives the user back the current feature
// the part had, as a replay of its journal does.
TEST_F(SolidCombineTest, AnEditionOkGivesBackTheCurrentFeatureThePartHad) {
  StartWithBothProfiles();
  user.OK();
  Part()->SetCurrentFeature(QARISpecObject_var(front));
  user.Edit(Combine()->GetName().str());
  EXPECT_EQ(QARSpecObject::From(Part()->GetCurrentFeature().get()), Combine()) << "shown up to the combine";
  user.OK();
  EXPECT_EQ(QARSpecObject::From(Part()->GetCurrentFeature().get()), front);
}

// The host asks for the edition of a profile; the same request again ends it, and the edited
// profile is judged as a picked one.
TEST_F(SolidCombineTest, BothProfileEditionsAreEnteredAndLeftWithTheirProfileJudged) {
  StartWithBothProfiles();
  struct Case {
    void (*request)();
    const char* state;
    const char* key;
  };
  const Case cases[] = {{&Request<QARPrtEditProfileNotification>, "FirstEditProfState", "PrtSolCombInp8"},
                        {&Request<QARPrtEditProfile2Notification>, "SecondEditProfState", "PrtSolCombInp9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    c.request();
    EXPECT_EQ(State(), c.state);
    // The edition left the profile open.
    sketch->SetAttribute("SolidCombineRemark", 0x20007);
    front->SetAttribute("SolidCombineRemark", 0x20007);
    const size_t shown = QARShownMessages().size();
    c.request();
    EXPECT_EQ(State(), "SolidCombineNulState");
    ASSERT_EQ(QARShownMessages().size(), shown + 1);
    EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText(c.key)));
    sketch->SetAttribute("SolidCombineRemark", 0);
    front->SetAttribute("SolidCombineRemark", 0);
  }
  user.OK();
}

// A profile that gives no normal asks for a picked direction when the edition starts; declining
// leaves either component alike: its normal check off and insensitive, its direction field open.
TEST_F(SolidCombineTest, AProfileWithoutNormalAsksForADirectionAlikeForBothComponents) {
  struct Case {
    int component;
    bool answer;
    const char* check;
    const char* direction;
    const char* state;
  };
  const Case cases[] = {{1, false, "FCChkNormal", "FCDirection", "SolidCombineNulState"},
                        {2, false, "SCChkNormal", "SCDirection", "SolidCombineNulState"},
                        {1, true, "FCChkNormal", "FCDirection", "FirstDirState"},
                        {2, true, "SCChkNormal", "SCDirection", "SecondDirState"}};
  QARSpecObject* solid = QARSceneBuilder::AddCylinder("Cylinder.1", box.body, {50, 50, 0}, 5.0, 10.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check + std::string(c.answer ? " yes" : " no"));
    QARISpecObject_var combine = QARIPrtSolidCombineFactory_var(box.part)->CreateSolidCombine(
        QARISpecObject_var(c.component == 1 ? solid : sketch), QARISpecObject_var(c.component == 1 ? front : solid));
    ASSERT_TRUE(combine);
    const size_t shown = QARShownMessages().size();
    QARScriptedUser::Answer(c.answer);
    user.Edit(QARSpecObject::From(combine.get())->GetName().str());
    ASSERT_EQ(QARShownMessages().size(), shown + 1);
    EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtPrismInp11")));
    EXPECT_EQ(State(), c.state);
    QARDlgDialog* panel = Definition()->GiveMyPanel();
    auto* check = dynamic_cast<QARDlgCheckButton*>(panel->FindDialog(c.check));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetState(), QARDlgUncheck);
    EXPECT_EQ(check->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(panel->FindDialog(c.direction)->GetSensitivity(), QARDlgEnable);
    EXPECT_THROW(user.OK(), ScriptFailure) << "the direction is still to be picked";
    user.Cancel();
  }
}

// A direction the check refuses for its profile stays on the feature, and so in the journal: the
// profile picked next can make it valid, and the macro must then give the feature both.
TEST_F(SolidCombineTest, ARefusedDirectionThatALaterProfileMakesValidIsJournaled) {
  QARAddSketch(box.body, "Sketch.4", QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}), 30.0, 20.0);
  StartWithBothProfiles();
  user.OK();
  const size_t mark = Journal().size();
  user.Edit(Combine()->GetName().str());
  user.Check("SCChkNormal", false);
  const size_t shown = QARShownMessages().size();
  user.Pick("Line.3");
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText("PrtSolCombInp6")));
  Request<QARPrtProfile2Notification>();
  user.Pick("Sketch.4");
  user.OK();
  EXPECT_EQ(JournalSince(mark), (Strings{"solidCombine1.put_SecondComponentDirection ref(line1)",
                                         "solidCombine1.put_SecondComponentProfile ref(sketch3)"}));
}

// The profile edition the host runs on the combine's empty second profile: a sketch taken whole
// there goes again when the edition is left by its Cancel or by an Escape, so that the combine
// holds nothing the journal does not say.
TEST_F(SolidCombineTest, ASketchTakenWholeInALeftProfileEditionGoesAgain) {
  const std::pair<const char*, void (*)(QARScriptedUser&)> endings[] = {
      {"Cancel", [](QARScriptedUser& u) { u.Cancel(); }},
      {"Escape", [](QARScriptedUser&) { QARCommandSelector::Get().CancelInnermostCommand(); }}};
  for (const auto& [name, leave] : endings) {
    SCOPED_TRACE(name);
    // The sub-element choice outlives the edition, as in a session.
    QARPrtModifyProfileCom::SetSubElementMode(1);
    user.Start("QARPrtCreateSolidCombineCom");
    user.Pick("Sketch.2");
    QARISpecObject_var profile;
    QARISolidCombine_var(Combine())->GetProfile(2, profile);
    QARBaseUnknown_var edited(profile.get());
    QARCommand* edition = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    ASSERT_NE(edition, nullptr);
    QARCommandSelector::Get().StartCommand(edition);
    user.Click("RadSelFull");
    user.Pick("Sketch.3");
    ASSERT_EQ(QARIPrtProfile_var(profile)->GetElementCount(), 1);
    leave(user);
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
    EXPECT_EQ(QARIPrtProfile_var(profile)->GetElementCount(), 0);
    EXPECT_THROW(user.OK(), ScriptFailure) << "the second profile is missing again";
    user.Cancel();
  }
}

// A plane is no profile: picked for a component it is refused without a message, and the
// command still waits for that profile.
TEST_F(SolidCombineTest, APlanePickedAsAProfileIsRefusedWithoutMessage) {
  QARSceneBuilder::AddPlane("Plane.1", box.body, QARMathPlane());
  user.Start("QARPrtCreateSolidCombineCom");
  const std::string waiting = State();
  const size_t shown = QARShownMessages().size();
  user.Pick("Plane.1");
  EXPECT_EQ(QARShownMessages().size(), shown);
  EXPECT_FALSE(ProfileOf(1));
  EXPECT_EQ(State(), waiting);
  user.Cancel();
}

}  // namespace
}  // namespace solidcombinetest

// The older constant-radius edge fillet definition command as the host runs it: the host's switch
// set, the fillet launcher started by its dictionary name, edges and faces preselected or picked in
// the view, picked again to leave the fillet, cleared, refused, their journal, the panel's objects
// field, OK and Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ConstFilletCommandTest.h"
#include "FunctionalSupportServices.h"
#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// A constant fillet made in a functional body is shown after OK; its edit opens with the support
// its functional fillet gives in the reference field, and OK leaves it as shown or hidden as it was.
TEST_F(ConstFilletCommandTest, AFunctionalFilletIsShownAfterOKAndItsEditShowsItsSupportAndKeepsItsShowState) {
  EnterAFunctionalBodyResolvingToASupport(box.part);
  // The launcher is created by its dictionary name with the argument "Functional", as the host
  // does it. A name the dictionary does not know, or an object that is not a command, leaves the
  // pointer null, and the assertion below stops the test before it is started.
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("Functional")));
  ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  QARSpecObject* functional = QARSpecObject::From(Definition()->GiveMyFeature().get());
  ASSERT_TRUE(QARIPrtFunctionalFillet_var(functional));
  QARScriptedUser user(box.part);
  user.OK();
  // This handle and the raw pointer outlive the command: after OK there is no definition left to
  // ask, so the show state has to be read from the feature itself.
  const QARIGraphicProperties_var properties(functional);
  QARShowAttr shown = QARNoShow;
  ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
  EXPECT_EQ(shown, QARShow);
  QARIPrtFunctionalFillet_var(functional)->SetSupportElement(QARISpecObject_var(box.pad));
  // The support was given to the functional fillet while no command was running, so the reference
  // field can fill only by the edit reading it from the fillet. The edit runs once from shown and
  // once from hidden: a command that showed its fillet at every OK, as the creation does, would
  // pass the first round and fail the second.
  for (const QARShowAttr before : {QARShow, QARNoShow}) {
    ASSERT_EQ(properties->SetShowAttr(before), S_OK);
    ASSERT_TRUE(user.Edit(functional->GetName().str()));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(ShownSupportOf(Definition(), false), static_cast<QARBaseUnknown*>(box.pad));
    user.OK();
    ASSERT_EQ(properties->GetShowAttr(shown), S_OK);
    EXPECT_EQ(shown, before);
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
  SupportScript() = {};
}

// Follows one fillet from the launcher to OK. The fillet's pointer is taken before OK, because the
// command that gives it is gone afterwards, and its edges are then read from the feature itself.
TEST_F(ConstFilletCommandTest, TheSwitchBuildsTheOlderCommandWhosePicksJoinTheFilletAndOKKeepsThem) {
  QARCommand* launcher = Start();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(std::string(Definition()->IsA()), "QARPrtModifyFilletCommand");
  EXPECT_TRUE(Definition()->IsAKindOf("QARPrtModifyEdgeFilletCommand"));
  EXPECT_EQ(State(), "NulState");
  // Resource file names run from the most derived class up: level 0 is the command itself and
  // level 2 the base of the family. A lookup can therefore start with the command's own texts and
  // go on to those it shares.
  const Lines resources = {"QARPrtModifyFilletCommand", "QARPrtModifyEdgeFilletCommand",
                           "QARPrtModifyBaseFilletCommand"};
  for (int level = 0; level < 3; ++level) EXPECT_EQ(Definition()->GetResourceFilename(level), resources[level]);
  Pick("Top/Front");
  Pick("Top/Left");
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Front", "Top/Left"}));
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
  const Lines journal = Journal();
  // Each pick journals its object, then the panel's propagation.
  ASSERT_GE(journal.size(), 4u);
  // The journal's propagation value is not the fillet's own number. The two are swapped: fillet
  // propagation 0 (tangency) is journaled as put_EdgePropagation 1, and fillet propagation 1
  // (minimal) as put_EdgePropagation 0. The 1 expected here is thus plain tangency.
  EXPECT_EQ(
      Lines(journal.end() - 4, journal.end()),
      (Lines{"constRadEdgeFillet1.AddObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1",
             "constRadEdgeFillet1.AddObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1"}));
  // A success shows no error.
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// Picks toggle: a pick of an object the fillet already holds takes it off. For each case the
// fillet, the panel's field and the journal must agree after the last pick.
TEST_F(ConstFilletCommandTest, EveryWithdrawalIsJournaledAndThePanelFollows) {
  struct Case {
    std::vector<const char*> picks;  // "Clear": the clear-all of the objects field
    Lines objects;
    Lines lastJournal;
  };
  // In the second case Top/Front is added, withdrawn and added again. The last add names
  // reference2, not reference1, since a withdrawn reference is not used again. In the third case
  // the clear-all writes one withdrawal per object but a single propagation line after them, where
  // separate picks would write one after each.
  const std::vector<Case> cases = {
      {{"Top/Front", "Top/Left", "Top/Front"},
       {"Top/Left"},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
      {{"Top/Front", "Top/Front", "Top/Front"},
       {"Top/Front"},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1",
        "constRadEdgeFillet1.AddObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
      {{"Top/Front", "Top/Left", "Clear"},
       {},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
  };
  for (const Case& c : cases) {
    // Every case expects its references to count from reference1 and its fillet to be
    // constRadEdgeFillet1, so each starts a new recording, and the Cancel at the end of the case
    // removes the fillet before the next one begins.
    QARMacroJournal::StartRecording();
    Start();
    ASSERT_TRUE(Definition());
    PickEach(c.picks);
    EXPECT_EQ(Objects(), c.objects) << c.picks.size();
    EXPECT_EQ(ObjectsField(), c.objects) << c.picks.size();
    EXPECT_EQ(QARJournalLastLines(c.lastJournal.size()), c.lastJournal) << c.picks.size();
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// The refused edge comes second, so that the test can tell a clean refusal from one that also
// disturbs what was picked before it: the first edge must still be there in the fillet and in the
// field.
TEST_F(ConstFilletCommandTest, ASmoothEdgeIsRefusedWithItsKeyAndNothingOfThatPickReachesTheFillet) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
  Start();
  ASSERT_TRUE(Definition());
  QARPickInView(seamed, "Top/Front/Left");
  QARPickInView(seamed, "Top/Seam");
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp1"});
  EXPECT_EQ(Objects(), Lines{"Top/Front/Left"});
  EXPECT_EQ(ObjectsField(), Lines{"Top/Front/Left"});
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  // These are still the two lines of the first pick. A refused pick writes neither an add nor the
  // propagation line that follows an accepted one, otherwise the journal would end differently.
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()), (Lines{"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
                                                            "constRadEdgeFillet1.put_EdgePropagation 1"}));
  // A face with a sharp edge is taken as it stands.
  QARPickInView(seamed, "TopLeft");
  EXPECT_EQ(Objects(), (Lines{"Top/Front/Left", "TopLeft"}));
}

// Preselects before the command starts, so the objects must come from the selection and not from
// picks. Their order in the fillet is the order of preselection.
TEST_F(ConstFilletCommandTest, ThePreselectionIsTakenAtStartAndCancelLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(box.part);
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(box.pad, "Bottom/Back");
  Start();
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Bottom/Back"}));
  // The command empties the current selection once it has taken the objects. Left there, they
  // would still be selected when the user starts picking.
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(Definition());
  // The fingerprint was taken before the preselection and the start, so it covers the whole life
  // of the command: the fillet made for the definition must be gone, not merely emptied.
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ConstFilletCommandTest, AChosenPropagationIsWrittenAndJournaledAndLeavingIntersectionForTangencyWithdraws) {
  struct Case {
    int held;                // the fillet's propagation before the choices, -1: as the command made it
    std::vector<int> lines;  // the lines chosen in the panel's propagation list, in order
    int propagation;
    Lines objects;
    Lines journalTail;
    Lines shown;
  };
  const std::vector<Case> cases = {
      {-1, {1}, 1, {"Top/Front"}, {"constRadEdgeFillet1.put_EdgePropagation 0"}, {}},
      {-1,
       {1, 0},
       0,
       {"Top/Front"},
       {"constRadEdgeFillet1.put_EdgePropagation 0", "constRadEdgeFillet1.put_EdgePropagation 1"},
       {}},
      // A fillet left in the intersection mode: tangency takes its objects away, and says so.
      {8,
       {1, 0},
       0,
       {},
       {"constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.put_EdgePropagation 1"},
       {"TangencyPropagation"}},
  };
  for (const Case& c : cases) {
    QARMacroJournal::StartRecording();
    // Shown keys pile up over the cases, so the count before the case marks where its own keys
    // begin.
    const size_t shownBefore = ShownErrorKeys().size();
    Start();
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    auto* combo = dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog("PropagationCombo"));
    ASSERT_TRUE(combo);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      // The intersection mode is set on the fillet before the last choice.
      if (c.held >= 0 && i + 1 == c.lines.size()) Fillet()->SetPropagation(c.held);
      combo->SetSelect(c.lines[i]);
    }
    EXPECT_EQ(State(), "NulState");
    EXPECT_EQ(Fillet()->GetPropagation(), c.propagation) << c.held << " " << c.lines.size();
    EXPECT_EQ(Objects(), c.objects) << c.held << " " << c.lines.size();
    EXPECT_EQ(QARJournalLastLines(c.journalTail.size()), c.journalTail) << c.held << " " << c.lines.size();
    const Lines shown = ShownErrorKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()), c.shown)
        << c.held << " " << c.lines.size();
    QARScriptedUser(box.part).Cancel();
  }
}

// The fillet is first completed with OK, so the later Cancel ends an edit and not a creation: the
// feature must survive it, with the edge withdrawn during the edit back in its old place.
TEST_F(ConstFilletCommandTest, EditingAFilletShowsItsObjectsAPickWithdrawsOneAndCancelPutsItBack) {
  Start();
  Pick("Top/Front");
  Pick("Top/Left");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(ObjectsField(), (Lines{"Top/Front", "Top/Left"}));
  Pick("Top/Front");
  EXPECT_EQ(Objects(), Lines{"Top/Left"});
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()),
            (Lines{"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
                   "constRadEdgeFillet1.put_EdgePropagation 1"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
}

// Clicks through every ordered pair of different fields: six fields give 36 pairs, less the six of
// a field with itself, so 30 changes of state.
TEST_F(ConstFilletCommandTest, AClickInAFieldEntersItsStateFromEveryOtherState) {
  struct Field {
    const char* control;
    const char* state;
  };
  const std::vector<Field> fields = {{"RelimitObjectFrameMulti", "KeepEdgeState"},
                                     {"PartingObjectFrame", "PartingState"},
                                     {"PartingObjectElementFrame", "PartingFieldState"},
                                     {"BlendObjectFrame", "BlendState"},
                                     {"SelectedFeaturesFrame", "SelectedAgainstFeaturesState"},
                                     {"ObjectFrameMulti", "NulState"}};
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  for (const Field& from : fields) {
    for (const Field& to : fields) {
      // Both loops walk the same table and its six state names differ, so comparing the pointers
      // is enough to find a field paired with itself.
      if (from.state == to.state) continue;
      // Each pair starts again from the objects state. This matters because one change is refused:
      // without the detour, the state left by one pair would decide how the next one begins.
      user.Click("ObjectFrameMulti");
      user.Click(from.control);
      ASSERT_EQ(State(), from.state);
      user.Click(to.control);
      // The blends are edited from the fields of a fillet's own inputs only.
      const bool stays =
          std::string(from.state) == "SelectedAgainstFeaturesState" && std::string(to.state) == "BlendState";
      EXPECT_EQ(State(), stays ? from.state : to.state) << "from " << from.state;
    }
  }
  // A pick in the objects state still reaches the objects.
  user.Click("ObjectFrameMulti");
  Pick("Top/Left");
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// While the keep field is active, picks go to a list of their own. It toggles like the objects do,
// but the fillet's objects must not change.
TEST_F(ConstFilletCommandTest, EdgesToKeepArePickedInTheirFieldToggledJournaledAndClearedAndOKKeepsThem) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  Pick("Top/Back");
  Pick("Top/Left");  // picked again: no longer kept
  EXPECT_EQ(KeepEdges(), Lines{"Top/Back"});
  EXPECT_EQ(Objects(), Lines{"Top/Front"});
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), 3u);
  // Top/Front took reference1 as an object, so Top/Left is reference2 and Top/Back reference3. The
  // three lines follow one another directly: edges to keep are journaled without the propagation
  // line that comes after each object.
  EXPECT_EQ(Lines(journal.end() - 3, journal.end()), (Lines{"constRadEdgeFillet1.AddEdgeToKeep ref(reference2)",
                                                            "constRadEdgeFillet1.AddEdgeToKeep ref(reference3)",
                                                            "constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference2)"}));
  // The clear-all of the keep field withdraws every edge to keep, journaled.
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  // The notification goes to the command itself, as the field's clear-all does, and it acts on the
  // field whose state is current. Only Top/Back is left by then, so its withdrawal is the
  // journal's last line, and Top/Front stays an object.
  EXPECT_EQ(KeepEdges(), Lines{});
  EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)");
  // No field is clicked between the clear-all and this pick: the command is still in the keep
  // state, so Top/Right becomes an edge to keep and not an object.
  Pick("Top/Right");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  EXPECT_EQ(Labels(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges()), Lines{"Top/Right"});
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(ConstFilletCommandTest, APartingFacePickedInItsFieldPartsTheFilletAndPickedAgainOrClearedNoLonger) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("PartingObjectElementFrame");
  ASSERT_EQ(State(), "PartingFieldState");
  // The handle is taken from the fillet while the command runs and is used again after OK, when
  // the command can no longer be asked for its fillet.
  QARIPrtEdgeFillet_var prt(Fillet().get());
  struct Step {
    const char* pick;  // null: the clear-all of the field
    bool parted;
  };
  // There is one parting element at most, so the steps test a switch: Front parts the fillet,
  // Front again frees it, Right parts it, and the clear-all frees it by the other route.
  for (const Step& step : {Step{"Front", true}, Step{"Front", false}, Step{"Right", true}, Step{nullptr, false}}) {
    if (step.pick)
      Pick(step.pick);
    else
      Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    EXPECT_EQ(static_cast<bool>(prt->GetPartingElement()), step.parted) << (step.pick ? step.pick : "clear");
  }
  Pick("Right");
  // Each change is journaled, so that the replay parts the fillet as the command left it.
  const Lines journal = Journal();
  // Top/Front is reference1, the face Front reference2, and Right reference3 and then reference4,
  // because a face picked again after a clear gets a new reference. Freeing the fillet is
  // journaled as setting the parting element to Nothing.
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()), (Lines{"constRadEdgeFillet1.put_PartingElement Nothing",
                                                            "constRadEdgeFillet1.put_PartingElement ref(reference4)"}));
  user.OK();
  EXPECT_TRUE(prt->GetPartingElement());
  // The definition has ended with OK, so the helper finds no fillet to list and says so. The
  // parting element is for that reason read through the handle taken earlier.
  EXPECT_EQ(Objects(), Lines{"no fillet"});
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(ConstFilletCommandTest, ALimitingFacePickedInItsFieldLimitsTheFillet) {
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  // The names of the two fields are easily confused: PartingObjectFrame takes limiting elements
  // and leads to PartingState, while PartingObjectElementFrame takes the parting element and leads
  // to PartingFieldState.
  user.Click("PartingObjectFrame");
  ASSERT_EQ(State(), "PartingState");
  Pick("Left");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 1);
  // Back in the objects field, picks are objects again.
  user.Click("ObjectFrameMulti");
  Pick("Top/Back");
  EXPECT_EQ(Objects(), (Lines{"Top/Front", "Top/Back"}));
  user.OK();
  // Checked a second time after OK, since the objects state was entered again in between and an
  // edge was added: neither that nor the end of the command may drop the limit.
  EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 1);
  // The limiting face highlighted while the fillet was defined goes with the command.
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(ConstFilletCommandTest, AFeaturePropagationEntersTheFeatureStatesWithTheIntersectPanelWhichOKOrCancelClose) {
  // This global decides what the propagation list offers, and other tests see it too, so its value
  // is kept and put back at the end.
  const int keptRules = prt_rules_based;
  prt_rules_based = 1;  // the part's propagation list then offers the feature propagations
  struct Case {
    bool withObject;
    bool ok;  // the intersect panel closed by OK, else by Cancel
  };
  // The third case has no object, so no intersect panel opens, and its ok flag is not read.
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    QARMacroJournal::StartRecording();
    Start();
    if (c.withObject) Pick("Top/Front");
    QARScriptedUser user(box.part);
    user.Select("PropagationCombo", "2");
    ASSERT_TRUE(Definition()) << ShownErrorKeys().size() << (ShownErrorKeys().empty() ? "" : ShownErrorKeys().back());
    EXPECT_EQ(State(), "SelectedFeaturesState");
    EXPECT_EQ(Fillet()->GetPropagation(), 4);
    const Lines journal = Journal();
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(Lines(journal.end() - 2, journal.end()),
              (Lines{"constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.put_Propagation 4"}));
    // The features the intersection is made on are listed once there are objects to start from.
    EXPECT_EQ(IntersectPanelShown(), c.withObject);
    if (c.withObject) {
      // OK and Cancel of the intersect panel end the panel alone. The fillet's definition goes on
      // in the features state either way.
      ASSERT_TRUE(c.ok ? IntersectPanel()->PushOK() : IntersectPanel()->PushCancel());
      EXPECT_FALSE(IntersectPanelShown());
      EXPECT_EQ(State(), "SelectedFeaturesState");
    }
    // The intersected-features field, then the objects field of a feature fillet: the features.
    user.Click("SelectedFeaturesFrame");
    EXPECT_EQ(State(), "SelectedAgainstFeaturesState");
    // The same field leads to different states: for a fillet by features its click enters
    // SelectedFeaturesState, and for one by tangency NulState. The propagation decides, not the
    // field.
    user.Click("ObjectFrameMulti");
    EXPECT_EQ(State(), "SelectedFeaturesState");
    // Tangency again: back to the objects.
    user.Select("PropagationCombo", "0");
    EXPECT_EQ(State(), "NulState");
    EXPECT_EQ(Fillet()->GetPropagation(), 0);
    EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
    EXPECT_FALSE(Definition());
  }
  prt_rules_based = keptRules;
}

// Opening an edit and accepting it takes off the objects that the fillet's propagation does not
// use. Which ones go depends on the propagation and on the two globals, so each case sets all
// three.
TEST_F(ConstFilletCommandTest, AnEditedFeatureFilletStartsInTheFeaturesStateAndOKKeepsOnlyWhatItsPropagationFillets) {
  struct Case {
    int propagation;
    int blendCorner;
    int ziv;
    std::vector<int> kinds;  // the intersection edges the fillet holds besides its edge
    bool keepsEdge;
    int intersectionsKept;
    const char* state;
  };
  // Each fillet holds its own edge and one intersection edge per entry of kinds. With propagation
  // 4, blend corner 1 and three kinds, the edge goes and one intersection edge stays. With
  // propagation 0, the edge stays, and ziv decides whether intersection edges may stay beside it:
  // none of two without it, two of three with it.
  const std::vector<Case> cases = {
      {4, 0, 0, {0, 1}, false, 2, "SelectedFeaturesState"},
      {4, 1, 0, {0, 1, 2}, false, 1, "SelectedFeaturesState"},
      {0, 0, 0, {0, 1}, true, 0, "NulState"},
      {0, 0, 1, {0, 1, 2}, true, 2, "NulState"},
      {1, 1, 0, {3, 2}, true, 1, "NulState"},
  };
  const int keptBlendCorner = prt_blend_corner;
  const int keptZIV = prt_ZIV;
  for (const Case& c : cases) {
    // The three settings are packed into one number for the failure message: propagation 4 with
    // blend corner 1 and ziv 0 reads 410, and propagation 0 with ziv 1 reads 1.
    SCOPED_TRACE(c.propagation * 100 + c.blendCorner * 10 + c.ziv);
    // The fillet's own edge is picked as itself: with the blend corners, tangency in a part would
    // pick it as a C1 intersection edge.
    prt_blend_corner = 0;
    QARSpecObject* fillet = MadeFillet(c.propagation, c.kinds);
    prt_blend_corner = c.blendCorner;
    prt_ZIV = c.ziv;
    const size_t journalBefore = Journal().size();
    Edit(fillet);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(State(), c.state);
    QARScriptedUser(box.part).OK();
    EXPECT_FALSE(Definition());
    // The edge list holds plain and intersection edges together, so the fillet's own edge is what
    // remains once the intersection edges are subtracted.
    const int held = QARIEdgeFillet_var(fillet)->GetEdges().Size();
    EXPECT_EQ(IntersectionEdges(fillet), c.intersectionsKept);
    EXPECT_EQ(held - IntersectionEdges(fillet), c.keepsEdge ? 1 : 0);
    // Each object the clean-up took off is journaled, so that a replay ends with the same fillet.
    const int withdrawn = static_cast<int>(c.kinds.size()) + 1 - held;
    int journaled = 0;
    const Lines journal = Journal();
    // The recording is not restarted between cases, so the count begins at the journal's size
    // before this edit. Withdrawals of earlier cases would otherwise be counted again.
    for (size_t i = journalBefore; i < journal.size(); ++i)
      journaled += journal[i].find("WithdrawObjectToFillet") != std::string::npos ? 1 : 0;
    EXPECT_EQ(journaled, withdrawn);
    EXPECT_TRUE(ShownErrorKeys().empty());
  }
  prt_blend_corner = keptBlendCorner;
  prt_ZIV = keptZIV;
}

// The radius is set on the first fillet directly and becomes the default through OK alone. The
// second fillet has no object yet, which shows that the default is there from the start of the
// command.
TEST_F(ConstFilletCommandTest, OKMakesTheFilletsRadiusTheOneTheNextFilletStartsWith) {
  Start();
  Pick("Top/Front");
  Fillet()->SetRadius(7.5);
  QARScriptedUser(box.part).OK();
  Start();
  EXPECT_DOUBLE_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetDefaultRadius(), 7.5);
  QARScriptedUser(box.part).Cancel();
}

// The question comes up while the edit opens, before the user can do anything. Yes changes the
// propagation to 0 and keeps the three intersection edges; No leaves it at 8 and keeps one of the
// three.
TEST_F(ConstFilletCommandTest, AnIntersectionFilletWhoseEdgesTangencyWouldTakeAsksAndFollowsTheAnswer) {
  const int keptBlendCorner = prt_blend_corner;
  struct Case {
    bool yes;
    int propagation;
    int intersections;
  };
  for (const Case& c : {Case{true, 0, 2}, Case{false, 8, 1}}) {
    SCOPED_TRACE(c.yes);
    // The fillet's own edge is picked as itself, not as the C1 intersection edge that tangency in
    // a part picks with the blend corners.
    prt_blend_corner = 0;
    QARSpecObject* fillet = MadeFillet(8, {1, 2, 3});
    prt_blend_corner = 1;
    const size_t messagesBefore = QARShownMessages().size();
    const size_t windowsBefore = ShownErrorKeys().size();
    const size_t journalBefore = Journal().size();
    // The answer must be waiting before the edit starts, because the question is asked and
    // answered inside that call.
    QARScriptedUser::Answer(c.yes);
    Edit(fillet);
    ASSERT_TRUE(Definition());
    // Yes gives the fillet the tangency propagation: the journal says so, else a replay keeps
    // the intersection propagation.
    const Lines journal = Journal();
    const Lines written(journal.begin() + static_cast<std::ptrdiff_t>(journalBefore), journal.end());
    // Just the lines written since the edit began are searched, because making the fillet may have
    // journaled its own propagation lines. Yes must write the change exactly once, and No not at
    // all.
    EXPECT_EQ(std::count(written.begin(), written.end(), "constRadEdgeFillet1.put_EdgePropagation 1"), c.yes ? 1 : 0);
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), messagesBefore + 1);
    EXPECT_NE(messages.back().find("tangency propagation"), std::string::npos) << messages.back();
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), c.propagation);
    // The other answer takes the edges it asked about off the fillet, as the question said.
    EXPECT_EQ(IntersectionEdges(fillet), c.yes ? 3 : 1);
    // The question, and no error after it.
    const Lines windows = ShownErrorKeys();
    EXPECT_EQ(Lines(windows.begin() + static_cast<std::ptrdiff_t>(windowsBefore), windows.end()),
              Lines{"IntersectionEdgeWarning"});
    QARScriptedUser(box.part).Cancel();
  }
  prt_blend_corner = keptBlendCorner;
}

TEST_F(ConstFilletCommandTest, MinimalPropagationOutOfTheIntersectionModeTakesItsObjectsOffWithAWarning) {
  const int keptBlendCorner = prt_blend_corner;
  Start();
  // The edges are picked as themselves, not as the C1 intersection edges that tangency in a part
  // picks with the blend corners.
  Pick("Top/Front");
  Pick("Top/Left");
  prt_blend_corner = 1;
  Fillet()->SetPropagation(8);
  QARScriptedUser(box.part).Select("PropagationCombo", "1");
  EXPECT_EQ(Fillet()->GetPropagation(), 1);
  EXPECT_EQ(Objects(), Lines{});
  EXPECT_EQ(ShownErrorKeys(), Lines{"InterToMinPropagation"});
  const Lines journal = Journal();
  // The propagation line stands on both sides of the withdrawals: once for the choice itself and
  // once after the objects have left.
  EXPECT_EQ(
      Lines(journal.end() - 4, journal.end()),
      (Lines{"constRadEdgeFillet1.put_EdgePropagation 0", "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
             "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference2)",
             "constRadEdgeFillet1.put_EdgePropagation 0"}));
  prt_blend_corner = keptBlendCorner;
}

// Here the user's selection filter sets the propagation, not the panel. The filter is switched
// while the command runs, and the command must follow without any pick or click.
TEST_F(ConstFilletCommandTest, InAShapeDesignThePropagationFollowsTheUsersIntersectEdgeFilterAndItsObjectsLeave) {
  const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
  ASSERT_TRUE(filter);
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("SHAPE")));
  ASSERT_TRUE(made);
  QARCommandSelector::Get().StartCommand(made);
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  ASSERT_EQ(Objects(), Lines{"Top/Front"});
  auto* combo = dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog("PropagationCombo"));
  ASSERT_TRUE(combo);
  struct Step {
    int intersection;  // 1 on, 0 off
    int propagation;
    bool comboUsable;
    Lines shown;
  };
  // With the filter on, the propagation becomes 8 and the list is disabled, as it has no say any
  // more; with it off, the propagation returns to 0 and the list is usable. The second step
  // expects no key: the first step already emptied the fillet and nothing was picked since.
  for (const Step& step : {Step{1, 8, false, {"FilletPropagation"}}, Step{0, 0, true, {}}}) {
    SCOPED_TRACE(step.intersection);
    const size_t shownBefore = ShownErrorKeys().size();
    step.intersection ? filter->SwitchOnIntersectEdgeSelection(2, true) : filter->SwitchOffIntersectEdgeSelection(true);
    EXPECT_EQ(State(), "NulState");
    EXPECT_EQ(Fillet()->GetPropagation(), step.propagation);
    EXPECT_EQ(combo->GetSensitivity() == QARDlgEnable, step.comboUsable);
    // The objects picked under the other setting leave the fillet, with a word to the user.
    EXPECT_EQ(Objects(), Lines{});
    const Lines shown = ShownErrorKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()), step.shown);
  }
  const Lines journal = Journal();
  // The withdrawal is searched for in the whole journal, since the lines of the second switch come
  // after it.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)"),
            journal.end());
  EXPECT_EQ(journal.back(), "constRadEdgeFillet1.put_EdgePropagation 1");
  QARScriptedUser(box.part).Cancel();
}

TEST_F(ConstFilletCommandTest, ACurvePickedInTheSpineStateBecomesTheSpineJournaledForTheReplay) {
  auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.9", {0, 0, 30}, {10, 0, 30}));
  // The line has to be a child of the part before it can be picked in the tree.
  box.part->InsertChild(line.get());
  Start();
  Pick("Top/Front");
  // The spine field of the fillet panels tells the command it was clicked.
  QARDlgDialog* panel = Definition()->GiveMyPanel();
  panel->SendNotification(Definition(), new QARPrtFilletSpineNotification());
  ASSERT_EQ(State(), "SpineState");
  QARPickInTree(line.get());
  // Both sides are brought to the same interface before their pointers are compared, because the
  // line's own pointer need not equal that of its interface.
  EXPECT_EQ(Fillet()->GetSpine().get(), QARISpecObject_var(line.get()).get());
  EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.put_FilletSpine ref(line1)");
  QARScriptedUser(box.part).Click("ObjectFrameMulti");
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// The fillet takes objects from two solids and one of them then loses its cells. The next edit
// must drop what belonged to that solid, keep the rest and report the loss in a single message.
TEST_F(ConstFilletCommandTest, EditingAFilletWhoseInputsAreGoneWithdrawsThemAndSaysHowMany) {
  struct Case {
    bool keepOnTheGoneSolid;
    const char* key;
    int keptAfter;
  };
  for (const Case& c : {Case{false, "PrtFilletInp8", 1}, Case{true, "PrtFilletInp19", 0}}) {
    SCOPED_TRACE(c.key);
    QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
    Start();
    Pick("Top/Front");
    QARPickInView(seamed, "Top/Front/Left");
    QARPickInView(seamed, "TopLeft");
    QARScriptedUser user(box.part);
    user.Click("RelimitObjectFrameMulti");
    if (c.keepOnTheGoneSolid)
      QARPickInView(seamed, "Top/Back/Left");
    else
      Pick("Top/Back");
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    // OK comes while all the inputs still exist, so the fillet is complete and its inputs are lost
    // afterwards, between two commands.
    user.OK();
    // The seamed solid is rebuilt without its cells.
    seamed->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    const size_t shown = QARShownMessages().size();
    const size_t windows = ShownErrorKeys().size();
    Edit(fillet);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(State(), "NulState");
    // One window for all the losses together, not one per object. The key tells whether an edge to
    // keep was among them.
    EXPECT_EQ(ShownErrorKeys().size(), windows + 1);
    EXPECT_EQ(ShownErrorKeys().back(), c.key);
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    // One lost edge and one lost face, and the lost edge to keep when there is one.
    const char* counts =
        c.keepOnTheGoneSolid ? "1 edge(s), 1 face(s) and 1 edge(s) to keep" : "1 edge(s) and 1 face(s)";
    EXPECT_NE(messages.back().find(counts), std::string::npos) << messages.back();
    EXPECT_EQ(Objects(), Lines{"Top/Front"});
    EXPECT_EQ(ObjectsField(), Lines{"Top/Front"});
    EXPECT_EQ(static_cast<int>(KeepEdges().size()), c.keptAfter);
    // Accepting the edit makes the withdrawal lasting: the fillet itself now holds the one edge
    // whose solid still has its cells.
    user.OK();
    EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"});
  }
}

TEST_F(ConstFilletCommandTest, EditingAFilletWithSickInputsOrLostLimitsWithdrawsThemAndSaysWhat) {
  enum class Lost { SickEdge, SickFace, LimitingFace, LimitingPoint };
  struct Case {
    Lost lost;
    const char* key;
    const char* says;
    Lines objectsAfter;
  };
  // The lost limiting face reports 0 edges and 0 faces because the message counts the fillet's
  // objects, and none of them was lost. A lost limiting point has a key and a count of its own.
  const Case cases[] = {
      {Lost::SickEdge, "PrtFilletInp8", "1 edge(s) and 0 face(s)", {"Top/Front"}},
      {Lost::SickFace, "PrtFilletInp8", "0 edge(s) and 1 face(s)", {"Top/Front", "Top/Back"}},
      {Lost::LimitingFace, "PrtFilletInp8", "0 edge(s) and 0 face(s)", {"Top/Front", "Top/Back"}},
      {Lost::LimitingPoint, "PrtFilletInp40", "1 limiting point(s)", {"Top/Front", "Top/Back"}},
  };
  for (const Case& c : cases) {
    // Three of the cases share a key, so the trace adds the expected text to tell them apart.
    SCOPED_TRACE(c.key + std::string(" ") + c.says);
    QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
    Start();
    Pick("Top/Front");
    Pick("Top/Back");
    if (c.lost == Lost::SickFace) Pick("Left");
    QARScriptedUser user(box.part);
    if (c.lost == Lost::LimitingFace) {
      user.Click("PartingObjectFrame");
      QARPickInView(seamed, "TopLeft");
    }
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    user.OK();
    const QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
    auto error = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
    if (c.lost == Lost::SickEdge || c.lost == Lost::SickFace) {
      // The list counts from 1, so this is the object picked last: Top/Back in the edge case, and
      // Left in the face case, where it was picked third.
      error->AddSickFeature(objects[objects.Size()].get());
      fillet->SetUpdateState(false, error.get());
    }
    if (c.lost == Lost::LimitingPoint) {
      QARPathElement* cell = QARPickPathOfCell(seamed, "Top/Front/Left");
      // The limiting point lies on an edge of the seamed solid, 3.0 along it, and refers to that
      // edge by a feature. When the solid loses its cells the edge cannot be found, and the point
      // is lost with it.
      QARSpecObject* onEdge = QARAddTestFeature(fillet, "PointOnEdge", "PointOnEdge.1");
      onEdge->SetAttribute("Edge", QARBaseUnknown_var(QARIFeaturize_var(cell->GetLeafElement())->Featurize().get()));
      onEdge->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 3.0)));
      // The path was handed over with a reference that belongs to the caller. It is released here,
      // once the edge has been made into a feature and the path is no longer needed.
      cell->Release();
      QARAddFilletLimitingElement(QARISpecObject_var(fillet), QARISpecObject_var(onEdge));
    }
    // The seamed solid is rebuilt without its cells.
    seamed->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    const size_t windows = ShownErrorKeys().size();
    const size_t shown = QARShownMessages().size();
    Edit(fillet);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(ShownErrorKeys().size(), windows + 1);
    EXPECT_EQ(ShownErrorKeys().back(), c.key);
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_NE(messages.back().find(c.says), std::string::npos) << messages.back();
    // The update's sick features were dealt with: a second edit finds nothing to say.
    EXPECT_TRUE(error->GetSickFeatures().Size() == 0);
    EXPECT_EQ(QARIFillet_var(fillet)->GetLimitingElements().Size(), 0);
    EXPECT_EQ(Objects(), c.objectsAfter);
    user.OK();
    EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), c.objectsAfter);
    // The failed update state is taken back, so that this fillet does not stay in error in the
    // part while the next case runs.
    fillet->SetUpdateState(true, nullptr);
  }
}

// The Preview button serves as the sign of staleness: it is disabled while the preview matches the
// fillet and enabled again once something has changed.
TEST_F(ConstFilletCommandTest, ARadiusChangedOutsideThePanelMakesThePreviewStaleUntilTheEditEnds) {
  Start();
  Pick("Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser user(box.part);
  user.OK();
  const QARIQvoParm_var radius = QARIEdgeFillet_var(fillet)->GetRadiusParameter();
  ASSERT_TRUE(radius);
  Edit(fillet);
  ASSERT_TRUE(Definition());
  // The panel is looked up anew at each call, so this may be called only while the definition is
  // running.
  auto previewable = [] {
    return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable;
  };
  // The user previews: the preview shown is that of the fillet as it stands.
  ASSERT_TRUE(Definition()->GiveMyPanel()->PushPreview());
  ASSERT_FALSE(previewable());
  // The value is set on the parameter itself and not in the panel's field, so the command can
  // learn of it only by listening to the parameter.
  radius->Valuate(7.0);
  EXPECT_TRUE(previewable());
  user.Cancel();
  EXPECT_FALSE(Definition());
  // The ended edit no longer listens: a later change reaches nothing.
  radius->Valuate(8.0);
  // The parameter is still the fillet's own after the Cancel: a value given through the handle
  // taken before the edit is the one the fillet reports.
  EXPECT_DOUBLE_EQ(QARIEdgeFillet_var(fillet)->GetRadius(), 8.0);
}

}  // namespace

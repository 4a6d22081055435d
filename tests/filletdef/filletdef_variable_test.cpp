// The variable fillet definition command as the host runs it: started through the variable-radius
// and the fillet launchers by dictionary name or through the edit of a fillet, edges preselected
// or picked in the view, picked again to leave the fillet, cleared, refused, their journal, the
// panel's edges field, OK and Cancel, and the edit of a fillet whose edge no longer exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletCommandTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void DressBox(const QARTestBoxPart& part) override { AddCurves(part); }

  // Two curves beside the box, to be picked as spines.
  static void AddCurves(const QARTestBoxPart& part) {
    QARSpecObject* curves = QARAddTestFeature(part.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddLine("Line.1", curves, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
    QARSceneBuilder::AddLine("Line.2", curves, QARMathPoint(0, 50, 30), QARMathPoint(100, 50, 30));
  }
  // A creation command started as the host starts it, in the part context.
  static QARCommand* Start(const char* name, const char* context = "PART") {
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(name, const_cast<char*>(context)));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  static Lines Edges() { return FilletEdges(); }
  static Lines EdgesField() { return ObjectsFieldLabels(); }

  // The session's journal played on a new box: the last of the fillets it made when it made as many
  // as expected, or null.
  QARSpecObject* Replayed(size_t expected = 1) {
    const QARJournalReplayed replay = QARReplayJournalOnAFreshScene(box.part, [this] {
      fresh = QARBuildBoxPart();
      AddCurves(fresh);
      return fresh.part;
    });
    const QARMacroScript::Renaming& made = replay.made;
    return replay.played && made.size() == expected ? fresh.part->FindByName(made.back().second.c_str()) : nullptr;
  }

  QARTestBoxPart fresh{};
};

TEST_F(VarFilletCommandTest, PickedEdgesJoinTheFilletJournaledEdgeByEdgeAndOKKeepsThem) {
  QARCommand* launcher = Start("QARPrtCreateVarFilletCommand");
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "VarFillet");
  EXPECT_EQ(Definition()->GetResourceFilename(0), std::string("QARPrtModifyVarFilletCommand"));
  EXPECT_EQ(Definition()->GetResourceFilename(1), std::string("QARPrtModifyEdgeFilletCommand"));
  Pick("Top/Front");
  Pick("Top/Left");
  EXPECT_EQ(State(), "VarFillet");
  EXPECT_EQ(Edges(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(EdgesField(), (Lines{"Top/Front", "Top/Left"}));
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_EQ(Journal(),
            (Lines{"varRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithVaryingRadius(Nothing, 1, 1, 5)",
                   // Each pick journals the panel's propagation and law, then its edge and the
                   // points its vertices took (Top/Left shares one with Top/Front); the value is
                   // the fillet's radius, the session's default.
                   "varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_FilletVariation 1",
                   "varRadEdgeFillet1.AddEdgeToFillet ref(reference1), 2",
                   "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge1), 2",
                   "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge2), 2", "varRadEdgeFillet1.put_EdgePropagation 1",
                   "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.AddEdgeToFillet ref(reference2), 2",
                   "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge3), 2"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(VarFilletCommandTest, PickingAnEdgeAgainWithdrawsItAndClearingEmptiesTheFillet) {
  struct Case {
    const char* launcher;
    std::vector<const char*> picks;  // "Clear": the clear-all of the edges field
    Lines edges;
    Lines lastJournal;
  };
  const std::vector<Case> cases = {
      {"QARPrtCreateVarFilletCommand",
       {"Top/Front", "Top/Left", "Top/Front"},
       {"Top/Left"},
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1"}},
      {"QARPrtCreateVarFilletCommand",
       {"Top/Front", "Top/Left", "Clear"},
       {},
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)",
        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1"}},
      // The fillet launcher's constant fillet journals its objects without a value.
      {"QARPrtCreateFilletCommand",
       {"Top/Front", "Top/Front"},
       {},
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
  };
  for (const Case& c : cases) {
    QARMacroJournal::StartRecording();
    Start(c.launcher);
    ASSERT_TRUE(Definition()) << c.launcher;
    PickEach(c.picks);
    EXPECT_EQ(Edges(), c.edges) << c.picks.size();
    EXPECT_EQ(EdgesField(), c.edges) << c.picks.size();
    EXPECT_EQ(QARJournalLastLines(c.lastJournal.size()), c.lastJournal) << c.picks.size();
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(VarFilletCommandTest, ASmoothEdgeIsRefusedWithItsKeyAndTheFilletKeepsItsEdges) {
  // A solid after the pad whose top is two faces meeting smoothly across "Top/Seam".
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
  Start("QARPrtCreateVarFilletCommand");
  QARPickInView(seamed, "Top/Front/Left");
  QARPickInView(seamed, "Top/Seam");
  ASSERT_TRUE(Definition());
  EXPECT_EQ(State(), "VarFillet");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp1"});
  EXPECT_EQ(Edges(), Lines{"Top/Front/Left"});
  EXPECT_EQ(EdgesField(), Lines{"Top/Front/Left"});
  EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge2), 2");
  // A face with a sharp edge is taken.
  QARPickInView(seamed, "TopLeft");
  EXPECT_EQ(Edges(), (Lines{"Top/Front/Left", "TopLeft"}));
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp1"});
}

TEST_F(VarFilletCommandTest, AnEdgeChosenForReplacementInTheEdgesFieldLeavesForTheNextPick) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  Pick("Top/Left");
  auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
  ASSERT_TRUE(field);
  ASSERT_TRUE(field->PushBag());
  const int first = 0;
  field->GetZVNSelectorList()->SetSelect(&first, 1);
  ASSERT_TRUE(field->ReplaceSelected());
  Pick("Bottom/Back");
  EXPECT_EQ(Edges(), (Lines{"Top/Left", "Bottom/Back"}));
  const Lines journal = Journal();
  // The withdrawal and the pick each journal the panel's propagation and law after it.
  // The withdrawal journals the points along the edge first; the withdrawal and the pick each
  // journal the panel's propagation and law after them, the new edge the points its vertices took.
  EXPECT_EQ(Lines(journal.end() - 10, journal.end()),
            (Lines{"varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge2)",
                   "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge1)",
                   "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)", "varRadEdgeFillet1.put_EdgePropagation 1",
                   "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.put_EdgePropagation 1",
                   "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.AddEdgeToFillet ref(reference3), 2",
                   "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge4), 2",
                   "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge5), 2"}));
}

TEST_F(VarFilletCommandTest, ThePreselectionIsTakenAtStartAndEmptied) {
  QARPreselectInView(box.pad, "Top/Front");
  QARPreselectInView(box.pad, "Bottom/Back");
  Start("QARPrtCreateVarFilletCommand");
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Edges(), (Lines{"Top/Front", "Bottom/Back"}));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
}

TEST_F(VarFilletCommandTest, CancelTakesTheFilletAndItsJournalBack) {
  const std::string before = QARModelFingerprint(box.part);
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser(box.part).Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(VarFilletCommandTest, EditingAFilletShowsItsEdgesAndCancelLeavesThem) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  Pick("Top/Left");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  // Editing it untouched opens without a message.
  Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Edges(), (Lines{"Top/Front", "Top/Left"}));
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front", "Top/Left"}));
}

TEST_F(VarFilletCommandTest, EditingAFilletWhoseEdgesAreGoneWithdrawsThemAndSaysHowMany) {
  struct Case {
    const char* launcher;
    const char* key;
  };
  for (const Case& c :
       {Case{"QARPrtCreateVarFilletCommand", "PrtFilletInp16"}, Case{"QARPrtCreateFilletCommand", "PrtFilletInp8"}}) {
    QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
    Start(c.launcher);
    Pick("Top/Front");
    QARPickInView(seamed, "Top/Front/Left");
    QARPickInView(seamed, "Top/Back/Left");
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    QARScriptedUser(box.part).OK();
    // The seamed solid is rebuilt without its cells.
    seamed->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    const size_t shown = QARShownMessages().size();
    Edit(fillet);
    ASSERT_TRUE(Definition()) << c.launcher;
    EXPECT_EQ(State(), "VarFillet");
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(keys.back(), c.key);
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1) << c.launcher;
    EXPECT_NE(messages.back().find("2 edge(s)"), std::string::npos) << messages.back();
    EXPECT_EQ(Edges(), Lines{"Top/Front"}) << c.launcher;
    EXPECT_EQ(EdgesField(), Lines{"Top/Front"}) << c.launcher;
    QARScriptedUser(box.part).OK();
    EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"}) << c.launcher;
  }
}

TEST_F(VarFilletCommandTest, AClickInAFieldEntersItsStateFromEveryOtherField) {
  struct Field {
    const char* control;
    const char* state;
  };
  const std::vector<Field> fields = {{"RelimitObjectFrameMulti", "KeepEdgeState"},
                                     {"PointFrame", "SelVertexPoint"},
                                     {"PartingObjectFrame", "PartingState"},
                                     {"ObjectFrameMulti", "VarFillet"}};
  Start("QARPrtCreateVarFilletCommand");
  QARScriptedUser user(box.part);
  for (const Field& from : fields) {
    for (const Field& to : fields) {
      if (from.state == to.state) continue;
      user.Click(from.control);
      ASSERT_EQ(State(), from.state);
      user.Click(to.control);
      EXPECT_EQ(State(), to.state) << "from " << from.state;
    }
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(VarFilletCommandTest, EdgesToKeepArePickedInTheirFieldToggledJournaledAndReplayed) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  Pick("Top/Back");
  Pick("Top/Left");  // picked again: no longer kept
  QARIPrtEdgeFillet_var prt(Fillet().get());
  EXPECT_EQ(Labels(prt->GetKeepEdges()), Lines{"Top/Back"});
  // The picks went to the edges to keep, not to the edges to fillet.
  EXPECT_EQ(Edges(), Lines{"Top/Front"});
  auto* keepField =
      dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("RelimitObjectFrameMulti"));
  ASSERT_TRUE(keepField);
  EXPECT_EQ(keepField->GetFeatureCount(), 1);
  const Lines journal = Journal();
  // The first edge kept switches the fillet to keeping its edges, once.
  EXPECT_EQ(Lines(journal.end() - 4, journal.end()),
            (Lines{"varRadEdgeFillet1.AddEdgeToKeep ref(reference2)", "varRadEdgeFillet1.put_KeepEdgeMode 1",
                   "varRadEdgeFillet1.AddEdgeToKeep ref(reference3)",
                   "varRadEdgeFillet1.WithdrawEdgeToKeep ref(reference2)"}));
  user.OK();
  QARSpecObject* replayed = Replayed();
  ASSERT_TRUE(replayed);
  EXPECT_EQ(Labels(QARIPrtEdgeFillet_var(replayed)->GetKeepEdges()), Lines{"Top/Back"});
  EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetKeepEdgeMode(), 1);
}

TEST_F(VarFilletCommandTest, TheClearAllOfTheKeepFieldWithdrawsEveryEdgeToKeepJournaled) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser(box.part).Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  Pick("Top/Back");
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Labels(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges()), Lines{});
  EXPECT_EQ(Edges(), Lines{"Top/Front"});
  const Lines journal = Journal();
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()), (Lines{"varRadEdgeFillet1.WithdrawEdgeToKeep ref(reference2)",
                                                            "varRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)"}));
}

TEST_F(VarFilletCommandTest, APickedVertexOrEdgeOfTheFilletBecomesAVariationPointAndPickedAgainLeaves) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  // The edge's vertices took their points with it.
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  QARScriptedUser user(box.part);
  user.Click("PointFrame");
  ASSERT_EQ(State(), "SelVertexPoint");
  const double radius = Fillet()->GetRadius();
  user.PickCell("edge", "Top/Front");
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
  EXPECT_DOUBLE_EQ(Fillet()->GetPointValueParameter(3)->GetRealValue(), radius);
  auto* pointField = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("PointFrame"));
  ASSERT_TRUE(pointField);
  EXPECT_EQ(pointField->GetFeatureCount(), 3);
  // The vertex picked takes its point away.
  user.PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  EXPECT_EQ(pointField->GetFeatureCount(), 2);
  EXPECT_TRUE(ShownErrorKeys().empty());
  const Lines journal = Journal();
  ASSERT_GE(journal.size(), 2u);
  const Lines last(journal.end() - 2, journal.end());
  EXPECT_EQ(last[0].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << last[0];
  EXPECT_EQ(last[1].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << last[1];
  user.OK();
  QARSpecObject* replayed = Replayed();
  ASSERT_TRUE(replayed);
  EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetVariationPoints().Size(), 2);
}

TEST_F(VarFilletCommandTest, APointPickedOffTheFilletsEdgesIsRefusedWithItsKey) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("PointFrame");
  user.PickCell("vertex", "Bottom/Back/Left");
  user.PickCell("edge", "Bottom/Back");
  EXPECT_EQ(ShownErrorKeys(), (Lines{"PrtFilletInp3", "PrtFilletInp3"}));
  // The fillet keeps the points its edge brought, and only them.
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  EXPECT_EQ(State(), "SelVertexPoint");
}

TEST_F(VarFilletCommandTest, ThePropagationAndTheVariationLawChosenInAnyFieldStateAreWrittenAndJournaled) {
  struct Case {
    const char* field;
    const char* combo;
    const char* line;
    int propagation;
    int law;
    const char* entry;
  };
  const std::vector<Case> cases = {
      {"ObjectFrameMulti", "PropagationCombo", "1", 1, 0, "varRadEdgeFillet1.put_EdgePropagation 0"},
      {"RelimitObjectFrameMulti", "VariationCombo", "1", 0, 1, "varRadEdgeFillet1.put_FilletVariation 0"},
      {"PointFrame", "PropagationCombo", "1", 1, 0, "varRadEdgeFillet1.put_EdgePropagation 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.combo);
    QARMacroJournal::StartRecording();
    Start("QARPrtCreateVarFilletCommand");
    Pick("Top/Front");
    QARScriptedUser user(box.part);
    user.Click(c.field);
    const std::string state = State();
    user.Select(c.combo, c.line);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(Fillet()->GetPropagation(), c.propagation);
    EXPECT_EQ(Fillet()->GetVariationLaw(), c.law);
    EXPECT_EQ(Journal().back(), c.entry);
    user.Cancel();
  }
}

TEST_F(VarFilletCommandTest, TheCircleCheckEntersTheSpineStateJournaledAndReplayedButNotWhileEdgesAreKept) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Check("CircleFillet", true);
  EXPECT_EQ(State(), "SpineState");
  EXPECT_EQ(Fillet()->GetCircle(), 1);
  EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_BitangencyType False");
  user.Click("ObjectFrameMulti");
  EXPECT_EQ(State(), "VarFillet");
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.OK();
  QARSpecObject* replayed = Replayed();
  ASSERT_TRUE(replayed);
  EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetCircle(), 1);

  // With an edge kept, the panel closes the circle check.
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  const size_t journaled = Journal().size();
  EXPECT_THROW(user.Check("CircleFillet", true), ScriptFailure);
  EXPECT_EQ(Journal().size(), journaled);
  EXPECT_EQ(Fillet()->GetCircle(), 0);
}

TEST_F(VarFilletCommandTest, APickedCurveBecomesTheSpineAndItsRemovalKeepsTheCircleBothJournaledAndReplayed) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Check("CircleFillet", true);  // the spine field opens with the circle
  user.Click("ObjectFrameMulti");
  user.Click("SpineObjectFrame");
  EXPECT_EQ(State(), "SpineState");
  // The click journals the current spine, none yet.
  EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_FilletSpine Nothing");
  user.Pick("Line.1");
  EXPECT_EQ(QARSpecObject::From(Fillet()->GetSpine().get()), box.part->FindByName("Line.1"));
  EXPECT_EQ(Fillet()->GetCircle(), 1);
  EXPECT_EQ(Journal().back().rfind("varRadEdgeFillet1.put_FilletSpine ref(", 0), 0u) << Journal().back();
  // Clicked again with nothing changed: the spine held is journaled once more.
  const std::string spineEntry = Journal().back();
  user.Click("SpineObjectFrame");
  EXPECT_EQ(Journal().back(), spineEntry);
  EXPECT_EQ(Edges(), Lines{"Top/Front"});
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.OK();
  QARSpecObject* replayed = Replayed();
  ASSERT_TRUE(replayed);
  EXPECT_EQ(QARSpecObject::From(QARIEdgeFillet_var(replayed)->GetSpine().get()), fresh.part->FindByName("Line.1"));

  // The spine field emptied: no spine, the circle kept, the removal journaled so that the replay
  // gives no spine either.
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  user.Check("CircleFillet", true);
  user.Pick("Line.2");
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_FALSE(Fillet()->GetSpine());
  EXPECT_EQ(Fillet()->GetCircle(), 1);
  EXPECT_EQ(Journal().back(), "varRadEdgeFillet2.put_FilletSpine Nothing");
  EXPECT_EQ(State(), "SpineState");
  user.OK();
  replayed = Replayed(2);
  ASSERT_TRUE(replayed);
  EXPECT_FALSE(QARIEdgeFillet_var(replayed)->GetSpine());
  EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetCircle(), 1);
}

TEST_F(VarFilletCommandTest, TheSharpEdgeRemovalIsJournaledAndLeavesTheKeepFieldForTheEdges) {
  struct Case {
    const char* field;
    const char* state;  // after the check
  };
  for (const Case& c : {Case{"ObjectFrameMulti", "VarFillet"}, Case{"PointFrame", "SelVertexPoint"},
                        Case{"RelimitObjectFrameMulti", "VarFillet"}}) {
    SCOPED_TRACE(c.field);
    QARMacroJournal::StartRecording();
    Start("QARPrtCreateVarFilletCommand");
    Pick("Top/Front");
    // A fillet of a level that takes the sharp-edge removal.
    QARSpecObject::From(Fillet().get())->SetAttribute("CreationLevel.ModifFillet1", 13);
    QARScriptedUser user(box.part);
    user.Click(c.field);
    user.Check("SharpEdgeRemove", true);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetSharpEdgeRemovalMode(), 1);
    EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_SharpEdgeRemovalMode 1");
    user.Cancel();
  }
}

TEST_F(VarFilletCommandTest, TheTracksCheckIsWrittenIntoTheFilletsSetting) {
  // The panel offers the check only under its switch.
  const int saved = TarvelTracks;
  TarvelTracks = 1;
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
  fillet->SetAttribute("TrackActivation", 0);
  QARScriptedUser user(box.part);
  user.Check("TracksCreation", true);
  EXPECT_EQ(fillet->GetInteger("TrackActivation"), 1);
  user.Check("TracksCreation", false);
  EXPECT_EQ(fillet->GetInteger("TrackActivation"), 0);
  EXPECT_EQ(State(), "VarFillet");
  TarvelTracks = saved;
}

}  // namespace

// While an edited fillet's command runs, a change of its conic parameter offers the preview again;
// the literals its panels hung on the fillet leave it with Cancel, and the parameter's later
// changes reach no command.
TEST_F(VarFilletCommandTest, AConicChangeOffersThePreviewAgainAndCancelLeavesNoPanelLiteralOnTheFillet) {
  Start("QARPrtCreateVarFilletCommand");
  Pick("Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  fillet->SetAttribute("ConicParameter", QARBaseUnknown_var::Adopt(QARCreateParameter("Conic", QARParmReal, 0.5)));
  QARScriptedUser(box.part).OK();
  Edit(fillet);
  ASSERT_TRUE(Definition());
  QARDlgDialog* panel = Definition()->GiveMyPanel();
  panel->SetPREVIEWSensitivity(QARDlgDisable);
  QARIQvoParm_var conic = QARIPrtEdgeFillet_var(fillet)->GetConicParameter();
  ASSERT_TRUE(conic);
  conic->Valuate(0.7);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgEnable);
  // A literal a panel hung on the fillet for its editor.
  QARSpecObject* literal = QARAddTestFeature(fillet, "Literal", "Literal.1");
  fillet->SetAttribute("PanelLiterals", QARSpecObjectList{QARBaseUnknown_var(literal)});
  QARScriptedUser(box.part).Cancel();
  for (const QARHandle<QARSpecObject>& child : fillet->GetChildren()) EXPECT_NE(child->GetName(), "Literal.1");
  EXPECT_FALSE(fillet->FindAttribute("PanelLiterals"));
  EXPECT_EQ(conic->Valuate(0.6), S_OK);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

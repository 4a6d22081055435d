// The user's paths through the remove face from its start to its end, in either panel: the state
// the command is in, the field that takes the next pick, OK, the lists, the messages and the
// journal lines of each step in their order, and the replay of what was made.
#include <gtest/gtest.h>

#include <string>

#include "LimitedFaceScenario.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARStackedCommand.h"

namespace {

using Rows = std::vector<RemoveFaceScene::LimitedRow>;

class RemoveFaceFlowsTest : public LimitedFaceScene, public testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    LimitedFaceScene::SetUp();
    generation = GetParam();
  }
  // The state the remove-face definition command is in.
  static std::string State() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (std::string(command->IsA()) == "QARPrtModifyRemoveFaceCom") {
        auto* states = dynamic_cast<QARStateCommand*>(command);
        const char* name = states ? states->GetCurrentStateName() : nullptr;
        return name ? name : "(no state)";
      }
    return "(no remove-face command)";
  }
  // Whether a field is the one that takes the next pick: the widget's selector has the focus, the
  // classic field is selected.
  bool Asks(const RemoveFaceControl& control) const {
    if (Widget()) {
      auto* field = QARWidgetControl<QARKstVidSelectorBase>(control.widget);
      return field && field->GetHasFocus();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(control.classic);
    return field && field->IsSelected();
  }
  // What the support field shows: the support's name, "" for nothing.
  std::string SupportShown() const {
    QARBaseUnknown* shown = nullptr;
    if (Widget()) {
      auto* field = QARWidgetControl<QARKstVidSelector>(kSupportField.widget);
      shown = field ? field->GetFeatureInSelector() : nullptr;
    } else if (auto* field = QARClassicControl<QARZVNUISelector>(kSupportField.classic)) {
      shown = field->GetShownElement();
    }
    QARSpecObject* spec = QARSpecObject::From(shown);
    return spec ? spec->GetName().str() : "";
  }
  // The classic panel's label of the faces or edges to remove reads text (the widget has its own).
  void ExpectRemoveLabel(const char* text) const {
    if (Widget()) return;
    QARDialog* label = QARShownClassicControl("LabRemoveNew");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTitle().str(), text);
  }
  // The scene with the set "Surfaces" made a set of volumes (type 1) holding the box-shaped volume
  // "Volume.1", in work.
  void MakeVolumeScene() {
    MakeScene();
    QARSpecObject* set = Named("Surfaces");
    QARAddCurrentVolume(box.part, set, "Volume.1");
  }
  // What the gestures made is made again by the journal replayed on a fresh scene (the volume
  // scene with volumes).
  void ExpectTheJournalReplays(bool volumes = false) {
    ASSERT_FALSE(Running());
    const Strings removed = ToRemove();
    const Strings kept = ToKeep();
    const Rows limited = Limited();
    QARSetVidDisplayRequired(false);
    QARReplayJournalOnAFreshScene(box.part,
                                  [this, volumes] {
                                    if (volumes)
                                      MakeVolumeScene();
                                    else
                                      MakeScene();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
    EXPECT_EQ(ToRemove(), removed);
    EXPECT_EQ(ToKeep(), kept);
    EXPECT_EQ(Limited(), limited);
  }
};

// Started by its name: the new feature is journaled, the faces-to-remove field asks for a face and
// OK waits. A face picked joins the faces to remove, picked again it leaves them, each journaled
// with the same face; a second face follows; OK ends with both, and the journal replays.
TEST_P(RemoveFaceFlowsTest, TheCreationTogglesThePickedFacesAndEndsWithThem) {
  Start();
  EXPECT_EQ(Calls(), Strings{"AddNewRemoveFace"});
  // The creation on the part's shape factory: two null references, the new feature returned fourth.
  QARCallTrac2* creation = QARMacroJournal::GetItem(1);
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_EQ(creation->GetArguments().size(), 2u);
  EXPECT_EQ(creation->GetReturnedPosition(), 4);
  EXPECT_EQ(QARMacroJournal::GetLines().front(), "removeFace1 = part1.AddNewRemoveFace(Nothing, Nothing, )");
  EXPECT_EQ(QARSpecObject::From(creation->GetReturnedObject()), Feature());
  EXPECT_EQ(State(), "SelFaceToRemove");
  if (!Widget()) {
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), "RemoveFace Definition");
  }
  EXPECT_TRUE(Asks(kRemoveField));
  EXPECT_FALSE(Asks(kKeepField));
  EXPECT_EQ(Listed(kRemoveField), 0);
  EXPECT_FALSE(OKOffered());

  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_TRUE(Asks(kRemoveField));
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));

  PickFace("Top");
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(Listed(kRemoveField), 0);
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_EQ(FirstArgument("remove_RemoveFace"), FirstArgument("put_RemoveFace"));

  PickFace("Top");
  PickFace("Front");
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  EXPECT_EQ(Calls(),
            (Strings{"AddNewRemoveFace", "put_RemoveFace", "remove_RemoveFace", "put_RemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Front"}));
  ExpectTheJournalReplays();
}

// The faces-to-keep field asked for: new faces are kept, a kept face picked again is not, a face to
// remove picked there leaves the faces to remove; the remove field asked for again takes the next
// pick. Cancel takes the new feature away.
TEST_P(RemoveFaceFlowsTest, TheKeepFieldKeepsNewFacesAndCancelTakesTheFeatureAway) {
  Start();
  PickFace("Top");
  ClickKeepField();
  EXPECT_EQ(State(), "SelFaceToKeep");
  EXPECT_TRUE(Asks(kKeepField));
  EXPECT_FALSE(Asks(kRemoveField));

  PickFace("Front");
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(Listed(kKeepField), 1);
  EXPECT_TRUE(Asks(kKeepField));
  EXPECT_EQ(State(), "SelFaceToKeep");

  PickFace("Front");
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_EQ(Listed(kKeepField), 0);

  PickFace("Top");
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_EQ(Listed(kRemoveField), 0);
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(Calls(),
            (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_KeepFace", "remove_KeepFace", "remove_RemoveFace"}));

  ClickRemoveField();
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_TRUE(Asks(kRemoveField));
  PickFace("Bottom");
  EXPECT_EQ(ToRemove(), Strings{"Bottom"});
  EXPECT_TRUE(ToKeep().empty());

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Feature(), nullptr);
  EXPECT_TRUE(ShownKeys().empty());
}

// A face of a surface that crosses the solid is refused with its key in either field: nothing changes,
// nothing is journaled, the field keeps asking.
TEST_P(RemoveFaceFlowsTest, AFaceBesideTheSolidIsRefusedInEitherField) {
  Start();
  PickFace("Top");
  const int lines = QARMacroJournal::GetItemCount();
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_TRUE(Asks(kRemoveField));
  ClickKeepField();
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ShownKeys(), (Strings{"PrtFilletInp7", "PrtFilletInp7"}));
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_EQ(State(), "SelFaceToKeep");
  EXPECT_EQ(QARMacroJournal::GetItemCount(), lines);
  EXPECT_TRUE(OKOffered());
}

// Faces taken out through the panel: the field's remove button takes the chosen face out, OK stays
// while a face is left, the journal takes it out too; a field emptied leaves OK off and the command
// asking for a face to remove. The journal replays.
TEST_P(RemoveFaceFlowsTest, FacesTakenOutThroughThePanelLeaveTheFeatureAndTheReplay) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ClickKeepField();
  PickFace("Bottom");
  RemoveListed(kRemoveField, 1);
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(FirstArgument("remove_RemoveFace"), FirstArgument("put_RemoveFace"));

  ClearField(kRemoveField);
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(Listed(kRemoveField), 0);
  EXPECT_EQ(ToKeep(), Strings{"Bottom"});
  EXPECT_EQ(State(), "SelFaceToRemove");
  PickFace("Left");
  EXPECT_EQ(ToRemove(), Strings{"Left"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace", "put_KeepFace",
                              "remove_RemoveFace", "remove_RemoveFace", "put_RemoveFace"}));
  user->OK();
  ExpectTheJournalReplays();
}

// The edit shows the feature's faces, writes no new feature, toggles and adds faces on it; OK keeps
// what the user left; the creation and the edit replay together.
TEST_P(RemoveFaceFlowsTest, TheEditShowsTheFacesAndChangesThem) {
  MakeRemoveFace({"Top"}, {"Front"});
  Edit();
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_TRUE(Asks(kRemoveField));
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_EQ(Listed(kKeepField), 1);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(Calls().empty());

  PickFace("Top");
  EXPECT_FALSE(OKOffered());
  PickFace("Bottom");
  EXPECT_EQ(ToRemove(), Strings{"Bottom"});
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_EQ(Calls(), (Strings{"remove_RemoveFace", "put_RemoveFace"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), Strings{"Bottom"});
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// A face selected before the command starts is its first face to remove, journaled as a pick; the
// selection is emptied; the field shows it and OK is offered.
TEST_P(RemoveFaceFlowsTest, APreselectedFaceIsTheFirstFaceToRemove) {
  PickFace("Top");
  Start();
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
  user->OK();
  ExpectTheJournalReplays();
}

// A limited face in the table layout of either generation: the limiting element is asked first,
// then the face to limit; the complete limited face offers OK alone; back in the faces to remove,
// picks go on; OK keeps both, and the journal replays the limited face.
TEST_P(RemoveFaceFlowsTest, ALimitedFaceInTheTableIsKeptAndReplays) {
  UseLayout(Widget() ? Layout::WidgetTable : Layout::ClassicTable);
  Start();
  BeginLimitedFace();
  EXPECT_EQ(Innermost(), "QARPrtModifyLimitedFaceCom");
  EXPECT_EQ(State(), "LimitingFaceState");
  EXPECT_FALSE(OKOffered());
  PickLimitingElement("Surface.Cut");
  EXPECT_FALSE(OKOffered());
  PickFaceToLimit("Top");
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PanelShown());
  // The classic table holds the one line; the widget's table ends with its empty row.
  EXPECT_EQ(LimitedRowsShown(), Widget() ? 2 : 1);
  EndLimitedFace();
  EXPECT_EQ(Innermost(), "QARPrtModifyRemoveFaceCom");
  EXPECT_EQ(State(), "SelFaceToRemove");
  PickFace("Front");
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));
  const int mark = QARMacroJournal::GetItemCount() + 1;
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Limited(), (Rows{{"Top", "Surface.Cut", 1}}));
  EXPECT_EQ(QARJournalCalls({"RemoveAllLimitedFaces", "AddLimitedFace"}, mark),
            (Strings{"RemoveAllLimitedFaces", "AddLimitedFace"}));
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// With faces and edges to remove, in the part context: an edge of the solid is refused with its key,
// a face is then taken as in the face mode.
TEST_P(RemoveFaceFlowsTest, InTheFaceEdgeModeAnEdgeOfThePartIsRefusedAndAFaceTaken) {
  prt_removeedge = 1;
  Start();
  EXPECT_EQ(State(), "SelFaceToRemove");
  if (!Widget()) {
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), "Remove Face Definition");
  }
  PickEdge("Top/Front", "Pad.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(Calls(), Strings{"AddNewRemoveFace"});
  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(OKOffered());
  user->OK();
  ExpectTheJournalReplays();
}

// A command stacked over the remove face, in the faces to keep and then amid a limited face: when it
// ends the remove face goes on where it was, its panel and lists as they were, and OK ends it with
// what the user made.
TEST_P(RemoveFaceFlowsTest, AfterACommandStackedOverItTheRemoveFaceGoesOnWhereItWas) {
  UseLayout(Widget() ? Layout::WidgetTable : Layout::ClassicTable);
  Start();
  PickFace("Top");
  ClickKeepField();
  PickFace("Front");
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "SelFaceToKeep");
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_EQ(Listed(kKeepField), 1);
  PickFace("Bottom");
  EXPECT_EQ(ToKeep(), (Strings{"Front", "Bottom"}));

  BeginLimitedFace();
  PickLimitingElement("Surface.Cut");
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(State(), "LimitingFaceState");
  PickFaceToLimit("Back");
  EXPECT_EQ(Limited(), (Rows{{"Back", "Surface.Cut", 1}}));
  EndLimitedFace();
  EXPECT_EQ(State(), "SelFaceToRemove");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(ToKeep(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(Limited(), (Rows{{"Back", "Surface.Cut", 1}}));
  ExpectTheJournalReplays();
}

// Faces and edges, in the shape context: the title says so; an edge picked gives the support and
// turns the panel to edges, where neither a face nor the faces-to-keep field is taken; the edge
// picked again leaves, with the support, and the panel takes faces or edges again; another edge
// ends the feature, and the journal replays.
TEST_P(RemoveFaceFlowsTest, InTheShapeContextAnEdgeGivesTheSupportAndTurnsThePanelToEdges) {
  prt_removeedge = 1;
  Start("SHAPE");
  if (!Widget()) {
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), "Remove Face/Edge Definition");
  }
  ExpectRemoveLabel("Faces/Edges to remove:");
  EXPECT_EQ(SupportShown(), "");
  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  EXPECT_EQ(SupportShown(), "Surface.Cut");
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_TRUE(OKOffered());
  ExpectRemoveLabel("Edges to remove:            ");
  EXPECT_FALSE(Enabled(kKeepField));
  EXPECT_FALSE(Enabled(kCheckView));
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(State(), "SelFaceToRemove");
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  EXPECT_TRUE(ToKeep().empty());

  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(SupportShown(), "");
  EXPECT_FALSE(OKOffered());
  ExpectRemoveLabel("Faces/Edges to remove:");
  PickEdge("Edge.2", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.2"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "remove_RemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

// A creation whose update fails at OK, with the extraction offered: the user is asked, yes keeps the
// feature deactivated and ends; the journal replays the feature deactivated too.
TEST_P(RemoveFaceFlowsTest, AFailedUpdateAnsweredYesKeepsTheFeatureDeactivatedInTheReplay) {
  prt_removeface_enhancement = 1;
  Start();
  PickFace("Top");
  QARMfUpdateControl::FailNextUpdates(Feature(), QARUnicodeString("<cannot remove Top>"), 1);
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_TRUE(QARShownWindowNamed("Extract Geometry"));
  EXPECT_FALSE(Running());
  ASSERT_NE(Feature(), nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 1);
  ExpectTheJournalReplays();
  EXPECT_EQ(QARIMechanicalProperties_var(Feature())->IsInactive(), 1);
}

// Keep edges allowed, in the shape context: the feature keeps its edges as the user checks the
// option with the first edge to remove; OK ends, and the journal replays the option with the edge.
TEST_P(RemoveFaceFlowsTest, TheKeepEdgesOptionCheckedWithAnEdgeReplays) {
  prt_removeedge = 1;
  prt_removeedge_keepedges = 1;
  Start("SHAPE");
  PickEdge("Edge.1", "Surface.Cut");
  user->Check(Widget() ? "KeepEdgesCheckBoxSyp" : "KeepEdges", true);
  int keep = -1;
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 1);
  EXPECT_TRUE(OKOffered());
  user->OK();
  ExpectTheJournalReplays();
  keep = -1;
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 1);
}

// Amid a limited face in the table, the faces-to-keep field clicked ends the limited-face command
// and takes the next pick as a face to keep; the half-made limited face does not offer OK.
TEST_P(RemoveFaceFlowsTest, TheKeepFieldClickedAmidALimitedFaceTakesTheNextFaceToKeep) {
  UseLayout(Widget() ? Layout::WidgetTable : Layout::ClassicTable);
  Start();
  BeginLimitedFace();
  PickLimitingElement("Surface.Cut");
  ClickKeepField();
  EXPECT_EQ(Innermost(), "QARPrtModifyRemoveFaceCom");
  EXPECT_EQ(State(), "SelFaceToKeep");
  EXPECT_TRUE(Asks(kKeepField));
  PickFace("Front");
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_TRUE(ToRemove().empty());
  ClickRemoveField();
  EXPECT_EQ(State(), "SelFaceToRemove");
  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_KeepFace", "put_RemoveFace"}));
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

// In the volume context (started with "HYBRID" while a set of volumes is in work): a face of a
// volume gives the support; OK ends, and the journal replays the remove face on that volume.
TEST_P(RemoveFaceFlowsTest, InTheVolumeContextTheFirstFaceGivesTheSupportAndReplays) {
  MakeVolumeScene();
  Start("HYBRID");
  ASSERT_EQ(RemoveFace()->GetContext(), 4);
  EXPECT_EQ(State(), "SelFaceToRemove");
  PickFace("Top", "Volume.1");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(SupportShown(), "Volume.1");
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays(true);
  EXPECT_EQ(RemoveFace()->GetContext(), 4);
}

// The widget dialog takes the icon of the feature's kind, as the host gives it, with an edge to
// remove and when its list of faces or edges to remove is emptied.
// The classic panel shows no icon of the feature: played with the widget panel alone.
class RemoveFaceWidgetFlowsTest : public RemoveFaceFlowsTest {};

TEST_P(RemoveFaceWidgetFlowsTest, TheWidgetTakesTheFeaturesIconWithAnEdgeAndAClearedList) {
  prt_removeedge = 1;
  Start("SHAPE");
  QARIIcon_var(Feature())->SetIconName(QARUnicodeString("I_RemoveEdge"));
  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_STREQ(QARShownWidgetPanel()->GetIconName(), "I_RemoveEdge");
  QARIIcon_var(Feature())->SetIconName(QARUnicodeString("I_RemoveFace"));
  ClearField(kRemoveField);
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_STREQ(QARShownWidgetPanel()->GetIconName(), "I_RemoveFace");
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceFlowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

INSTANTIATE_TEST_SUITE_P(Widget, RemoveFaceWidgetFlowsTest, testing::Values(Generation::Widget), GenerationName);

}  // namespace

// The user's paths through the replace face from its start to its end, in either panel: the state
// the command is in, the field that takes the next pick, OK, the fields, the side arrows and the
// journal lines of each step in their order, and the replay of what was made.
#include <gtest/gtest.h>

#include <string>

#include "ReplaceFaceScenario.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARStackedCommand.h"

namespace {

class ReplaceFaceFlowsTest : public ReplaceFaceScenarioTest {
 protected:
  // The state the replace-face definition command is in.
  static std::string State() {
    auto* states = dynamic_cast<QARStateCommand*>(Definition());
    const char* name = states ? states->GetCurrentStateName() : nullptr;
    return name ? name : "(no state)";
  }
  void ClickFacesField() { user->Click(Name(kFacesField)); }
  // The scene with, in "Elements" made a set of volumes (type 1), the box-shaped volume "Volume.1",
  // in work.
  void MakeVolumeScene() {
    MakeScene();
    QARAddCurrentVolume(box.part, elements, "Volume.1");
  }
  // What the gestures made is made again by the journal replayed on a fresh scene (the volume
  // scene with volumes).
  void ExpectTheJournalReplays(bool volumes = false) {
    ASSERT_FALSE(Running());
    const std::string surface = Surface();
    const Strings faces = Faces();
    const int side = Side();
    const int context = Context();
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
    ASSERT_EQ(Features().size(), 1u);
    EXPECT_EQ(Surface(), surface);
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(Side(), side);
    EXPECT_EQ(Context(), context);
  }
};

// Started by its name: nothing is journaled before the surface, the surface field asks first and
// OK waits. The surface picked journals the creation with its side, shows the arrows and hands
// over to the faces field; a face picked offers OK and is journaled, picked again it leaves and OK
// goes, picked a third time it comes back. OK ends, and the journal replays.
TEST_P(ReplaceFaceFlowsTest, TheCreationTakesTheSurfaceThenTogglesTheFaces) {
  Start();
  EXPECT_TRUE(Methods().empty());
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Focused(kSurfaceField));
  EXPECT_FALSE(Focused(kFacesField));
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());

  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(Methods(), (Strings{"AddNewReplaceFace", "AddSplitPlane", "put_SplittingSide"}));
  // The creation: two null references, 1 for the side 0, the new feature returned fourth.
  QARCallTrac2* creation = QARMacroJournal::GetItem(journalMark + 1);
  ASSERT_NE(creation, nullptr);
  ASSERT_EQ(creation->GetMethod(), "AddNewReplaceFace");
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  ASSERT_GE(creation->GetArguments().size(), 3u);
  ASSERT_NE(std::get_if<int>(&creation->GetArguments()[2]), nullptr);
  EXPECT_EQ(std::get<int>(creation->GetArguments()[2]), 1);
  EXPECT_EQ(creation->GetReturnedPosition(), 4);
  EXPECT_EQ(Calls().back(), "put_SplittingSide 0");
  EXPECT_EQ(FirstArgumentsOf("AddSplitPlane"), Strings{"Surface.1"});
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Focused(kFacesField));
  EXPECT_FALSE(Focused(kSurfaceField));
  EXPECT_FALSE(OKOffered());

  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(OKOffered());
  PickFace("Top");
  EXPECT_TRUE(Faces().empty());
  EXPECT_FALSE(OKOffered());
  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(Methods(), (Strings{"AddNewReplaceFace", "AddSplitPlane", "put_SplittingSide", "AddRemoveFace",
                                "DeleteRemoveFace", "AddRemoveFace"}));
  EXPECT_EQ(Calls()[4], "DeleteRemoveFace ref(pad#:Top)");
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Faces(), Strings{"Top"});
  ExpectTheJournalReplays();
}

// The faces field asked for first: a face picked is listed, unjournaled until the surface comes,
// and hands over to the surface field; the surface then journals the creation and the face. A face
// taken out through the panel leaves the feature, the journal and OK; the faces field asked for
// again takes the next face. The journal replays.
TEST_P(ReplaceFaceFlowsTest, FacesPickedBeforeTheSurfaceAndTakenOutThroughThePanelReplay) {
  Start();
  ClickFacesField();
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Focused(kFacesField));
  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(Methods().empty());
  EXPECT_EQ(State(), "InitialState");
  // The classic panel marks the surface field again; the widget moves its focus only on the user's
  // clicks and on the command's request for the faces field, so that its faces field keeps it.
  EXPECT_EQ(Focused(kSurfaceField), !Widget());
  EXPECT_FALSE(OKOffered());

  user->Pick("Surface.1");
  EXPECT_EQ(State(), "InitialState");
  EXPECT_EQ(Methods(), (Strings{"AddNewReplaceFace", "AddSplitPlane", "put_SplittingSide", "AddRemoveFace"}));
  EXPECT_EQ(Calls().back(), "AddRemoveFace ref(pad#:Top)");
  EXPECT_TRUE(OKOffered());

  RemoveListed(1);
  EXPECT_TRUE(Faces().empty());
  EXPECT_TRUE(ShownFaces().empty());
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(Calls().back(), "DeleteRemoveFace ref(pad#:Top)");

  ClickFacesField();
  EXPECT_EQ(State(), "RemoveState");
  PickFace("Front");
  EXPECT_EQ(Faces(), Strings{"Front"});
  EXPECT_TRUE(OKOffered());
  user->OK();
  ExpectTheJournalReplays();
}

// A face the feature cannot replace is refused with its key: nothing changes, nothing is journaled,
// the faces field keeps asking. The arrows flip the side, journaled with it; Cancel takes the new
// feature away.
TEST_P(ReplaceFaceFlowsTest, ARefusedFaceChangesNothingTheArrowsFlipTheSideAndCancelUndoes) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  Mark();
  PickFace("Face", "Surface.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Focused(kFacesField));
  EXPECT_TRUE(Methods().empty());

  ClickArrow();
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(Calls(), Strings{"put_SplittingSide 1"});
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(OKOffered());

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Features().empty());
}

// The edit shows the surface and the faces, journals no new feature; a new surface is taken in
// place, journaled on the feature with the side reset, and the faces field asked for takes a new
// face. OK keeps both; the creation and the edit replay together.
TEST_P(ReplaceFaceFlowsTest, TheEditShowsTheFeatureAndTakesANewSurfaceAndFace) {
  MakeReplaceFace("Surface.1", {"Top"}, 1);
  Edit();
  EXPECT_EQ(State(), "InitialState");
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(Methods().empty());

  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(State(), "InitialState");
  EXPECT_EQ(Methods(), (Strings{"AddSplitPlane", "put_SplittingSide"}));
  ClickFacesField();
  EXPECT_EQ(State(), "RemoveState");
  PickFace("Front");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_EQ(Methods(), (Strings{"AddSplitPlane", "put_SplittingSide", "AddRemoveFace"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Features().size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// A command stacked over the replace face while it takes faces: when it ends the command goes on in
// the faces field with its surface, its faces and its arrows; OK keeps them.
TEST_P(ReplaceFaceFlowsTest, AfterACommandStackedOverItTheReplaceFaceGoesOnWhereItWas) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  PickFace("Front");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

// In the volume context (started with "HYBRID" while a set of volumes is in work): the surface,
// then a face of a volume, which becomes the object to align; OK ends, and the journal replays the
// volume replace face.
TEST_P(ReplaceFaceFlowsTest, InTheVolumeContextTheFaceGivesTheObjectToAlignAndReplays) {
  MakeVolumeScene();
  Start("HYBRID");
  ASSERT_EQ(Context(), 4);
  EXPECT_EQ(State(), "InitialState");
  user->Pick("Surface.1");
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_EQ(Methods(), (Strings{"AddSplitPlane", "put_SplittingSide"}));
  PickFace("Top", "Volume.1");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays(true);
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceFlowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

// The journal of a remove face replays: whatever the user did to the lists (picks and picks again,
// faces kept, faces taken out by the fields' remove buttons or by clearing a field, faces added by
// propagation, an edit after the creation), with either panel generation, the macro played on a
// fresh copy of the scene makes the same model.
#include <gtest/gtest.h>

#include <functional>

#include "RemoveFaceScenario.h"
#include "testkit/QARJournalReplay.h"

namespace {

class RemoveFaceReplayTest : public RemoveFaceScene, public testing::WithParamInterface<Generation> {
 protected:
  // The gestures played with the test's panel generation on a fresh scene, ended by OK; then the
  // whole journal replayed on another fresh scene must make what the gestures made.
  void ExpectReplays(const std::function<void()>& gestures, bool seamedSolid = false) {
    MakeScene(seamedSolid);
    generation = GetParam();
    gestures();
    ASSERT_FALSE(Running());
    QARSetVidDisplayRequired(false);
    const Strings removed = ToRemove();
    const Strings kept = ToKeep();
    QARReplayJournalOnAFreshScene(box.part,
                                  [this, seamedSolid] {
                                    MakeScene(seamedSolid);
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
    EXPECT_EQ(ToRemove(), removed);
    EXPECT_EQ(ToKeep(), kept);
  }
};

TEST_P(RemoveFaceReplayTest, PicksAndPicksAgainReplay) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    PickFace("Front");
    PickFace("Top");
    ClickKeepField();
    PickFace("Back");
    PickFace("Front");
    ClickRemoveField();
    PickFace("Bottom");
    user->OK();
  });
}

// Faces taken out by the fields' remove buttons are not in the replayed feature either.
TEST_P(RemoveFaceReplayTest, FacesTakenOutByTheRemoveButtonsStayOutInTheReplay) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    PickFace("Front");
    ClickKeepField();
    PickFace("Back");
    PickFace("Left");
    RemoveListed(kKeepField, 1);
    ClickRemoveField();
    RemoveListed(kRemoveField, 2);
    user->OK();
    ASSERT_EQ(ToRemove(), Strings{"Top"});
    ASSERT_EQ(ToKeep(), Strings{"Left"});
  });
}

// A face replaced through a field's replace button is replaced in the replay too.
TEST_P(RemoveFaceReplayTest, AReplacedFaceIsReplacedInTheReplay) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    PickFace("Front");
    ReplaceListed(kRemoveField, 1);
    PickFace("Back");
    user->OK();
    ASSERT_EQ(ToRemove(), (Strings{"Front", "Back"}));
  });
}

// A field emptied by the user is empty in the replay too.
TEST_P(RemoveFaceReplayTest, AFieldClearedStaysClearInTheReplay) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    ClickKeepField();
    PickFace("Back");
    PickFace("Left");
    ClearField(kKeepField);
    ASSERT_TRUE(ToKeep().empty());
    ClickRemoveField();
    PickFace("Front");
    user->OK();
    ASSERT_EQ(ToRemove(), (Strings{"Top", "Front"}));
  });
}

// Faces a propagation added are in the replayed feature too.
TEST_P(RemoveFaceReplayTest, FacesAddedByPropagationAreInTheReplay) {
  ExpectReplays(
      [this] {
        Start();
        PickFace("TopLeft", "Solid");
        ASSERT_TRUE(ChooseInRemoveMenu("QARPrtRemoveFaceTanPropCtxMenu"));
        ASSERT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
        user->OK();
      },
      true);
}

// A creation and then an edit of the feature replay together.
TEST_P(RemoveFaceReplayTest, AnEditAfterTheCreationReplays) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    ClickKeepField();
    PickFace("Front");
    user->OK();
    Edit();
    PickFace("Top");
    PickFace("Bottom");
    ClickKeepField();
    PickFace("Front");
    PickFace("Back");
    user->OK();
    ASSERT_EQ(ToRemove(), Strings{"Bottom"});
    ASSERT_EQ(ToKeep(), Strings{"Back"});
  });
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceReplayTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

// The replace face's macro journal, with either panel generation: the creation is journaled once,
// with the first surface; each change after it is journaled in the order the user made it, the
// faces taken off through the panels included; an edit journals its changes on the feature it
// edits; both panel generations journal the same; and the recorded macro, played on a fresh copy
// of the scene, rebuilds the same part.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"
#include "testkit/QARJournalReplay.h"

namespace {

using ReplaceFaceJournalTest = ReplaceFaceScenarioTest;
using ReplaceFaceClassicJournalTest = ReplaceFaceScene;
using ReplaceFaceGenerationsJournalTest = ReplaceFaceScene;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The creation is journaled once, at the first surface, with the surface and its side; each
// face pick, side flip and new surface after it follows in the order the user made them.
TEST_P(ReplaceFaceJournalTest, TheCreationComesWithTheFirstSurfaceThenEachChangeInOrder) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  ClickArrow();
  PickFace("Top");
  ClickSurfaceField();
  user->Pick("Surface.2");
  user->OK();
  EXPECT_FALSE(Running());
  const Strings methods = Methods();
  EXPECT_EQ(methods,
            (Strings{"AddNewReplaceFace", "AddSplitPlane", "put_SplittingSide", "AddRemoveFace", "AddRemoveFace",
                     "put_SplittingSide", "DeleteRemoveFace", "AddSplitPlane", "put_SplittingSide"}));
  const Strings calls = Calls();
  ASSERT_EQ(calls.size(), methods.size());
  // A new feature on side 0 is made with two null references and 1.
  EXPECT_TRUE(Contains(calls[0], "AddNewReplaceFace(Nothing, Nothing, 1)")) << calls[0];
  EXPECT_EQ(calls[1].rfind("AddSplitPlane ref(", 0), 0u) << calls[1];
  EXPECT_EQ(calls[2], "put_SplittingSide 0");
  EXPECT_TRUE(Contains(calls[3], "Top")) << calls[3];
  EXPECT_TRUE(Contains(calls[4], "Front")) << calls[4];
  EXPECT_EQ(calls[5], "put_SplittingSide 1");
  EXPECT_TRUE(Contains(calls[6], "Top")) << calls[6];
  EXPECT_EQ(calls[7].rfind("AddSplitPlane ref(", 0), 0u) << calls[7];
  EXPECT_EQ(FirstArgumentsOf("AddSplitPlane"), (Strings{"Surface.1", "Surface.2"}));
  EXPECT_EQ(calls[8], "put_SplittingSide 0");
  // The creation is asked of the part's shape factory, every other change of the feature.
  for (int i = 1; i <= QARMacroJournal::GetItemCount(); ++i) {
    QARCallTrac2* item = QARMacroJournal::GetItem(i);
    if (!item || !kAlignMethods.count(item->GetMethod())) continue;
    SCOPED_TRACE(item->GetMethod());
    EXPECT_EQ(item->GetReceiverInterface(),
              item->GetMethod() == "AddNewReplaceFace" ? "OrvekShapeFactory" : "OrvekReplaceFace");
  }
}

// The faces the user takes off through the panel's remove and replace commands, or by emptying
// the field, are journaled as taken off, before what is picked in their place.
TEST_P(ReplaceFaceJournalTest, FacesTakenOffThroughThePanelAreJournaled) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  PickFace("Back");
  Mark();
  RemoveListed(2);
  Strings calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("DeleteRemoveFace", 0), 0u) << calls[0];
  EXPECT_TRUE(Contains(calls[0], "Front")) << calls[0];

  Mark();
  ReplaceListed(1);
  EXPECT_TRUE(Calls().empty()) << "nothing changed yet";
  PickFace("Bottom");
  calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("DeleteRemoveFace", 0), 0u) << calls[0];
  EXPECT_TRUE(Contains(calls[0], "Top")) << calls[0];
  EXPECT_EQ(calls[1].rfind("AddRemoveFace", 0), 0u) << calls[1];
  EXPECT_TRUE(Contains(calls[1], "Bottom")) << calls[1];
  user->OK();
  EXPECT_EQ(Faces(), (Strings{"Back", "Bottom"}));
}

TEST_F(ReplaceFaceClassicJournalTest, EmptyingTheClassicFieldJournalsEachFaceTakenOff) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  Mark();
  auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->ChooseRemoveItem());
  ASSERT_TRUE(Faces().empty());
  EXPECT_EQ(Methods(), (Strings{"DeleteRemoveFace", "DeleteRemoveFace"}));
  const std::string journal = Journal();
  EXPECT_TRUE(Contains(journal, "Top")) << journal;
  EXPECT_TRUE(Contains(journal, "Front")) << journal;
  user->Cancel();
}

// An edit journals its changes on the feature it edits: it makes no new feature in the macro.
TEST_P(ReplaceFaceJournalTest, AnEditJournalsItsChangesOnTheEditedFeature) {
  MakeReplaceFace("Surface.1", {"Top"});
  Edit();
  user->Pick("Surface.2");
  ClickArrow();
  ClickFacesField();
  PickFace("Front");
  PickFace("Top");
  PickFace("Back");
  RemoveListed(1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Faces(), Strings{"Back"});
  EXPECT_EQ(Methods(), (Strings{"AddSplitPlane", "put_SplittingSide", "put_SplittingSide", "AddRemoveFace",
                                "DeleteRemoveFace", "AddRemoveFace", "DeleteRemoveFace"}));
  const Strings calls = Calls();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[1], "put_SplittingSide 0");
  EXPECT_EQ(calls[2], "put_SplittingSide 1");
  EXPECT_TRUE(Contains(calls[3], "Front")) << calls[3];
  EXPECT_TRUE(Contains(calls[4], "Top")) << calls[4];
  EXPECT_TRUE(Contains(calls[5], "Back")) << calls[5];
  EXPECT_TRUE(Contains(calls[6], "Front")) << calls[6];
}

// Without a recording journal nothing is written and the command works all the same; the
// creation is journaled with the next surface picked once the journal records.
TEST_P(ReplaceFaceJournalTest, WithoutARecordingJournalNothingIsWrittenAndTheCreationWaits) {
  QARMacroJournal::StopRecording();
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  ClickArrow();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_EQ(Side(), 1);
  QARMacroJournal::StartRecording();
  ClickSurfaceField();
  user->Pick("Surface.2");
  const Strings methods = Methods();
  ASSERT_FALSE(methods.empty());
  EXPECT_EQ(methods.front(), "AddNewReplaceFace");
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "AddNewReplaceFace"), 1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Surface(), "Surface.2");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_TRUE(ShownKeys().empty());
}

// The same acts on either panel write the same journal.
TEST_F(ReplaceFaceGenerationsJournalTest, BothPanelGenerationsJournalTheSame) {
  const auto play = [this](Generation panels) {
    generation = panels;
    MakeScene();
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    PickFace("Front");
    PickFace("Back");
    PickFace("Top");
    ClickArrow();
    RemoveListed(1);
    ReplaceListed(1);
    PickFace("Bottom");
    ClickSurfaceField();
    user->Pick("Plane.1");
    ClickArrow();
    user->OK();
    EXPECT_FALSE(Running());
    Edit();
    ClickFacesField();
    PickFace("Left");
    ClickArrow();
    user->OK();
    EXPECT_FALSE(Running());
    return Journal();
  };
  const std::string classic = play(Generation::Classic);
  const std::string widget = play(Generation::Widget);
  EXPECT_FALSE(classic.empty());
  EXPECT_EQ(widget, classic);
}

// The recorded macro rebuilds what the user made, whatever the order and the ways of the acts.
class ReplaceFaceReplayTest : public ReplaceFaceScene, public testing::WithParamInterface<Generation> {
 protected:
  // scene, when given, readies each fresh scene (the recorded one and the replayed one) alike.
  void ExpectReplays(const std::function<void()>& gestures, const std::function<void()>& scene = {}) {
    generation = GetParam();
    MakeScene();
    if (scene) scene();
    gestures();
    ASSERT_FALSE(Running());
    QARSetVidDisplayRequired(false);
    const std::string surface = Surface();
    const Strings faces = Faces();
    const int side = Side();
    const size_t count = Features().size();
    QARReplayJournalOnAFreshScene(box.part,
                                  [this, &scene] {
                                    MakeScene();
                                    if (scene) scene();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
    EXPECT_EQ(Features().size(), count);
    EXPECT_EQ(Surface(), surface);
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(Side(), side);
  }
};

TEST_P(ReplaceFaceReplayTest, PicksPicksAgainAndFlipsReplay) {
  ExpectReplays([this] {
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    PickFace("Front");
    PickFace("Top");
    PickFace("Back");
    ClickArrow();
    user->OK();
  });
}

TEST_P(ReplaceFaceReplayTest, FacesPickedBeforeTheSurfaceReplay) {
  ExpectReplays([this] {
    Start();
    ClickFacesField();
    PickFace("Top");
    user->Pick("Surface.1");
    ClickFacesField();
    PickFace("Front");
    user->OK();
  });
}

TEST_P(ReplaceFaceReplayTest, FacesTakenOffOrReplacedThroughThePanelReplay) {
  ExpectReplays([this] {
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    PickFace("Front");
    PickFace("Back");
    RemoveListed(2);
    ReplaceListed(1);
    PickFace("Bottom");
    user->OK();
    ASSERT_EQ(Faces(), (Strings{"Back", "Bottom"}));
  });
}

TEST_P(ReplaceFaceReplayTest, ASecondSurfaceReplay) {
  ExpectReplays([this] {
    Start();
    user->Pick("Surface.1");
    ClickArrow();
    PickFace("Top");
    ClickSurfaceField();
    user->Pick("Surface.2");
    user->OK();
    ASSERT_EQ(Side(), 0);
  });
}

TEST_P(ReplaceFaceReplayTest, AFaceOfTheBodyAsTheSurfaceReplays) {
  ExpectReplays([this] {
    Start();
    PickFace("Top");
    PickFace("Front");
    user->OK();
    ASSERT_EQ(Surface(), "Top");
  });
}

TEST_P(ReplaceFaceReplayTest, AFaceOfASurfaceAsTheSurfaceReplays) {
  ExpectReplays([this] {
    Start();
    PickFace("Face", "Surface.1");
    PickFace("Top");
    ClickArrow();
    user->OK();
    ASSERT_EQ(Surface(), "Face");
  });
}

// Made while a set was in work: the macro gives the work back to the body before it makes the
// feature there.
TEST_P(ReplaceFaceReplayTest, ACreationWithASetInWorkReplays) {
  ExpectReplays(
      [this] {
        Start();
        user->Pick("Surface.1");
        PickFace("Top");
        user->OK();
        ASSERT_EQ(FatherName(), "PartBody");
      },
      [this] { QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2"))); });
}

TEST_P(ReplaceFaceReplayTest, AnEditAfterTheCreationReplays) {
  ExpectReplays([this] {
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    PickFace("Front");
    user->OK();
    Edit();
    user->Pick("Plane.1");
    ClickArrow();
    ClickFacesField();
    PickFace("Top");
    PickFace("Bottom");
    RemoveListed(1);
    user->OK();
    ASSERT_EQ(Faces(), Strings{"Bottom"});
  });
}

TEST_F(ReplaceFaceClassicJournalTest, AClassicFieldEmptiedAndFilledAgainReplays) {
  MakeScene();
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->ChooseRemoveItem());
  PickFace("Back");
  user->OK();
  ASSERT_FALSE(Running());
  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  MakeScene();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
  EXPECT_EQ(Faces(), Strings{"Back"});
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceJournalTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);
INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceReplayTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace

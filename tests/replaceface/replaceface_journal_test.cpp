// The replace face's journal: a recorded macro makes the same feature again on another copy of the
// part, whatever the order of the user's picks and removals, in a creation as in an edit; without
// a journal the feature is made all the same.
#include <gtest/gtest.h>

#include "ReplaceFaceTestScene.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "testkit/QARJournalReplay.h"

namespace {

class ReplaceFaceMacroTest : public ReplaceFaceTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  // The session's journal played on a fresh box part holding the same surface: the replace face
  // it made last.
  QARIPrtAlign_var Replayed() {
    const QARJournalReplayed replay = QARReplayJournalOnAFreshScene(box.part, [this] {
      fresh = QARBuildBoxPart("Part2");
      QARAddSurface(fresh.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
      return fresh.part;
    });
    const QARMacroScript::Renaming& renamed = replay.made;
    for (auto it = renamed.rbegin(); it != renamed.rend(); ++it)
      if (const QARIPrtAlign_var made{fresh.part->FindByName(it->second.c_str())}) return made;
    return QARIPrtAlign_var();
  }
  void ExpectReplayedAsMade() {
    const QARIPrtAlign_var made = Feature();
    const QARIPrtAlign_var replayed = Replayed();
    ASSERT_TRUE(replayed);
    EXPECT_EQ(Labels(replayed), Labels(made));
    EXPECT_EQ(replayed->GetSplittingSide(), made->GetSplittingSide());
    ASSERT_TRUE(replayed->GetReplacingSurface());
    EXPECT_EQ(QARISpecObject_var(replayed->GetReplacingSurface())->GetName(),
              QARISpecObject_var(made->GetReplacingSurface())->GetName());
  }
  QARTestBoxPart fresh{};
};

TEST_P(ReplaceFaceMacroTest, TheMacroMakesTheSameFeatureAfterPicksToggleFlipAndRemoval) {
  Start(GetParam());
  user->Pick("Surface.1");
  for (const char* face : {"Top", "Front", "Left", "Top"}) PickFace(face);
  ClickArrow();
  RemoveListedFace(1);
  user->OK();
  ASSERT_EQ(FaceLabels(), Strings{"Left"});
  ExpectReplayedAsMade();
}

// Faces picked before the surface come before the creation entry: they are journaled right after
// it, so that the macro lists them too.
TEST_P(ReplaceFaceMacroTest, FacesPickedBeforeTheSurfaceAreInTheMacroToo) {
  Start(GetParam());
  ClickFacesField();
  PickFace("Top");
  // Without a surface a face pick hands over to the surface field: the user goes back to the list.
  EXPECT_FALSE(command->IsSurfaceAcquired());
  ClickFacesField();
  PickFace("Back");
  EXPECT_TRUE(Journal().empty()) << "nothing to journal on before the creation";
  user->Pick("Surface.1");
  EXPECT_EQ(Journal(), (Strings{
                           "align1 = part1.AddNewReplaceFace(Nothing, Nothing, 1)",
                           "align1.AddSplitPlane ref(hybridShape1)",
                           "align1.put_SplittingSide 0",
                           "align1.AddRemoveFace ref(pad1:Top)",
                           "align1.AddRemoveFace ref(pad1:Back)",
                       }));
  user->OK();
  ExpectReplayedAsMade();
}

// An edit journals its changes on the feature, with no second creation: the whole session's macro
// makes the edited feature.
TEST_P(ReplaceFaceMacroTest, AnEditJournalsItsChangesOnTheFeatureItself) {
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  user->OK();
  const size_t mark = Journal().size();
  command = dynamic_cast<QARPrtModifyAlignCom*>(user->Edit(QARISpecObject_var(Feature().get())->GetName().str()));
  ASSERT_TRUE(command);
  ClickFacesField();
  PickFace("Right");
  RemoveListedFace(1);
  ClickArrow();
  user->OK();
  EXPECT_EQ(FaceLabels(), (Strings{"Front", "Right"}));
  EXPECT_EQ(JournalSince(mark),
            "align#.AddRemoveFace ref(pad#:Right)\nalign#.DeleteRemoveFace ref(pad#:Top)\n"
            "align#.put_SplittingSide 1\n");
  ExpectReplayedAsMade();
}

TEST_P(ReplaceFaceMacroTest, WithoutAJournalTheFeatureIsMadeAllTheSame) {
  QARMacroJournal::StopRecording();
  Start(GetParam());
  user->Pick("Surface.1");
  PickFace("Top");
  ClickArrow();
  user->OK();
  ASSERT_TRUE(Feature());
  EXPECT_EQ(FaceLabels(), Strings{"Top"});
  EXPECT_EQ(Feature()->GetSplittingSide(), 1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

// A volume replace face names its volume in the macro: played on a copy of the part, it replaces
// faces of the same volume, as a volume replace face.
TEST_P(ReplaceFaceMacroTest, AVolumeReplaceFaceReplaysOnTheSameVolume) {
  // A current ordered set of volumes holding "Volume.1", a 10 x 10 x 10 box.
  const auto addVolumeSet = [](QARSpecObject* part) {
    QARSpecObject* set = QARAddTestFeature(part, "HybridBody", "Body.V");
    set->SetAttribute("ToolKind", 1);
    QARSpecObject* volume = QARSceneBuilder::AddBox("Volume.1", set, 10, 10, 10);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    EXPECT_EQ(QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(set)), S_OK);
    return set;
  };
  const auto alignIn = [](QARSpecObject* set) {
    for (const auto& feature : set->GetChildren())
      if (feature->IsSubTypeOf("Align")) return QARIPrtAlign_var(feature.get());
    return QARIPrtAlign_var();
  };
  QARSpecObject* set = addVolumeSet(box.part);
  Start(GetParam(), "HYBRID");
  user->Pick("Surface.1");
  user->PickCell("face", "Top", "Volume.1");
  user->PickCell("face", "Front", "Volume.1");
  user->OK();
  const QARIPrtAlign_var made = alignIn(set);
  ASSERT_TRUE(made);
  ASSERT_TRUE(made->GetObjectToAlign());
  ASSERT_EQ(QARISpecObject_var(made->GetObjectToAlign())->GetName().str(), "Volume.1");

  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  fresh = QARBuildBoxPart("Part2");
  QARAddSurface(fresh.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  QARSpecObject* freshSet = addVolumeSet(fresh.part);
  QARMacroScript::Renaming renamed;
  EXPECT_EQ(script.Replay(fresh.part, &renamed), "");
  const QARIPrtAlign_var replayed = alignIn(freshSet);
  ASSERT_TRUE(replayed);
  int context = 0;
  replayed->GetContext(context);
  EXPECT_EQ(context, 4);
  ASSERT_TRUE(replayed->GetObjectToAlign());
  EXPECT_EQ(QARISpecObject_var(replayed->GetObjectToAlign())->GetName().str(), "Volume.1");
  EXPECT_EQ(QARSpecObject::From(replayed->GetObjectToAlign().get())->GetPartObject(), fresh.part);
  EXPECT_EQ(Labels(replayed), (Strings{"Top", "Front"}));
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ReplaceFaceMacroTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace

// The edit of an existing remove-face feature with either panel generation: the panel shows the
// feature's lists, changes are journaled as in the creation, OK keeps them and Cancel gives the
// part back exactly; faces that no longer resolve are reported and stay in the feature until the
// user decides. And one script played in both generations journals the same lines.
#include <gtest/gtest.h>

#include "RemoveFaceScenario.h"
#include "qar/catalogs.h"

namespace {

// These scenarios' suite bears the name of an older suite of the area (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace edit_scenarios {

class RemoveFaceEditTest : public RemoveFaceScenarioTest {};

TEST_P(RemoveFaceEditTest, TheEditShowsTheFeaturesListsAndJournalsNoNewFeature) {
  MakeRemoveFace({"Top", "Bottom"}, {"Front"});
  Edit();
  ASSERT_TRUE(Running());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Listed(kRemoveField), 2);
  EXPECT_EQ(Listed(kKeepField), 1);
  EXPECT_TRUE(OKOffered());
  PickFace("Left");
  PickFace("Top");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FeatureCount(), 1);
  EXPECT_EQ(ToRemove(), (Strings{"Bottom", "Left"}));
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_EQ(Calls(), (Strings{"put_RemoveFace", "remove_RemoveFace"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// Whatever the user changed in the edit, Cancel leaves the part as it was before the edit.
TEST_P(RemoveFaceEditTest, CancelOfTheEditRestoresThePartExactly) {
  MakeRemoveFace({"Top"}, {"Front"});
  const std::string before = Fingerprint();
  Edit();
  PickFace("Top");
  PickFace("Left");
  ClickKeepField();
  PickFace("Front");
  PickFace("Back");
  RemoveListed(kKeepField, 1);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(ToKeep(), Strings{"Front"});
}

// The solid is rebuilt without the faces the feature names: the edit tells the user how many faces
// to remove and to keep no longer resolve, and leaves them in the feature until the user decides:
// Cancel gives the feature back with all of them.
TEST_P(RemoveFaceEditTest, FacesThatNoLongerResolveAreReportedAndKeptUntilTheUserDecides) {
  QARSetSessionMessage("QARPrtErrorMsg", "PrtRemoveFaceInp6", QARUnicodeString("lost {1} {2} {3}"));
  MakeRemoveFace({"Top"}, {"Front", "Back"});
  // The pad rebuilt on a new body: what designated its cells no longer resolves.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(100, 50, 20)));
  QARSceneBuilder::SetUpToDate(box.part);
  QARStartSessionRecords();
  const std::string before = Fingerprint();
  QARListValQARISpecObject_var toRemove, toKeep;
  RemoveFace()->GetFacesToRemove(toRemove);
  RemoveFace()->GetFacesToKeep(toKeep);
  ASSERT_EQ(toRemove.Size(), 1);
  ASSERT_EQ(toKeep.Size(), 2);

  Edit();
  ASSERT_TRUE(Running());
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp6"});
  // The faces to remove and the faces to keep lost, and 0.
  const Strings texts = ShownTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("lost 1 2 0"), std::string::npos) << texts[0];
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  QARListValQARISpecObject_var removeAfter, keepAfter;
  RemoveFace()->GetFacesToRemove(removeAfter);
  RemoveFace()->GetFacesToKeep(keepAfter);
  EXPECT_EQ(removeAfter.Size(), 1);
  EXPECT_EQ(keepAfter.Size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceEditTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

// One script, played on a fresh box with the classic panel and then with the widget panel: the
// journals are the same, line for line.
class RemoveFaceBothGenerationsTest : public RemoveFaceScene {
 protected:
  std::string Play(Generation played) {
    MakeScene();
    generation = played;
    Start();
    PickFace("Top");
    PickFace("Front");
    PickFace("Top");
    ClickKeepField();
    PickFace("Back");
    PickFace("Left");
    PickFace("Left");
    ClickRemoveField();
    PickFace("Bottom");
    user->OK();
    EXPECT_FALSE(Running());
    return Journal();
  }
};

TEST_F(RemoveFaceBothGenerationsTest, BothPanelGenerationsJournalTheSameLines) {
  const std::string classic = Play(Generation::Classic);
  const Strings classicCalls = Calls();
  const std::string widget = Play(Generation::Widget);
  EXPECT_EQ(classicCalls, (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace", "remove_RemoveFace",
                                   "put_KeepFace", "put_KeepFace", "remove_KeepFace", "put_RemoveFace"}));
  EXPECT_EQ(widget, classic);
  EXPECT_FALSE(classic.empty());
}

// The same for an edit of the feature that script made.
TEST_F(RemoveFaceBothGenerationsTest, BothPanelGenerationsJournalTheSameLinesInAnEdit) {
  std::string journals[2];
  for (Generation played : {Generation::Classic, Generation::Widget}) {
    MakeScene();
    generation = played;
    MakeRemoveFace({"Top"}, {"Front"});
    Edit();
    PickFace("Top");
    PickFace("Left");
    ClickKeepField();
    PickFace("Front");
    user->OK();
    journals[played == Generation::Widget ? 1 : 0] = Journal();
    EXPECT_EQ(Calls(), (Strings{"remove_RemoveFace", "put_RemoveFace", "remove_KeepFace"}));
  }
  EXPECT_EQ(journals[1], journals[0]);
}

}  // namespace edit_scenarios
}  // namespace

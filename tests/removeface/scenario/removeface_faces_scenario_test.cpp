// Remove face as the user makes it, with either panel generation: started by its dictionary name
// on the box, faces to remove and faces to keep picked, picked again, taken out by the fields'
// remove buttons, refused faces, the preselection, OK and its sensitivity, and Cancel; the journal
// line of each change, in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "RemoveFaceScenario.h"

namespace {

// These scenarios' suite bears the name of an older suite of the area (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace faces_scenarios {

class RemoveFaceFacesTest : public RemoveFaceScenarioTest {};

TEST_P(RemoveFaceFacesTest, StartingMakesOneRemoveFaceAfterThePadJournalsItAndShowsThePanel) {
  const std::string before = Fingerprint();
  Start();
  ASSERT_TRUE(Running());
  EXPECT_EQ(FeatureCount(), 1);
  const Strings children = QARChildNames(box.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), Feature()->GetName().str());
  EXPECT_EQ(Calls(), Strings{"AddNewRemoveFace"});
  EXPECT_TRUE(Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr);
  EXPECT_FALSE(Widget() ? QARShownClassicPanel() != nullptr : QARShownWidgetPanel() != nullptr);
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_TRUE(ShownKeys().empty());
  // Nothing to remove yet: OK is not offered.
  EXPECT_FALSE(OKOffered());
  EXPECT_NE(Fingerprint(), before);
}

// A face picked joins the faces to remove and is journaled; picked again it leaves them, journaled
// with the same reference; picked a third time it comes back.
TEST_P(RemoveFaceFacesTest, AFacePickedTogglesInTheFacesToRemoveAndEachChangeIsJournaled) {
  Start();
  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_TRUE(OKOffered());
  PickFace("Front");
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  PickFace("Top");
  EXPECT_EQ(ToRemove(), (Strings{"Front", "Top"}));
  EXPECT_EQ(Calls(),
            (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace", "remove_RemoveFace", "put_RemoveFace"}));
  EXPECT_EQ(FirstArgument("remove_RemoveFace"), FirstArgument("put_RemoveFace", 1));
  EXPECT_TRUE(ShownKeys().empty());
}

// In the faces-to-keep field a new face joins the faces to keep; a face to keep picked again leaves
// them; a face to remove picked there leaves the faces to remove instead of being kept.
TEST_P(RemoveFaceFacesTest, TheKeepFieldKeepsNewFacesAndTakesBackFacesAlreadyListed) {
  Start();
  PickFace("Top");
  ClickKeepField();
  PickFace("Front");
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_EQ(Listed(kKeepField), 1);
  PickFace("Top");
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  PickFace("Front");
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_EQ(Listed(kKeepField), 0);
  EXPECT_EQ(Calls(),
            (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_KeepFace", "remove_RemoveFace", "remove_KeepFace"}));
  // Back in the faces-to-remove field, picks remove again.
  ClickRemoveField();
  PickFace("Back");
  EXPECT_EQ(ToRemove(), Strings{"Back"});
  EXPECT_TRUE(ToKeep().empty());
}

// The fields' remove buttons take a listed face out of the feature and out of the list.
TEST_P(RemoveFaceFacesTest, TheRemoveButtonsOfBothFieldsTakeTheChosenFaceOut) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ClickKeepField();
  PickFace("Back");
  PickFace("Left");
  ClickRemoveField();
  RemoveListed(kRemoveField, 1);
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  ClickKeepField();
  RemoveListed(kKeepField, 2);
  EXPECT_EQ(ToKeep(), Strings{"Back"});
  EXPECT_EQ(Listed(kKeepField), 1);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(ToKeep(), Strings{"Back"});
}

// A listed face marked for replacement gives its place to the next face picked; the face after
// that is added as usual. Both fields.
TEST_P(RemoveFaceFacesTest, AFaceMarkedForReplacementGivesItsPlaceToTheNextPick) {
  Start();
  PickFace("Top");
  PickFace("Front");
  ReplaceListed(kRemoveField, 1);
  PickFace("Back");
  EXPECT_EQ(ToRemove(), (Strings{"Front", "Back"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  PickFace("Left");
  EXPECT_EQ(ToRemove(), (Strings{"Front", "Back", "Left"}));
  ClickKeepField();
  PickFace("Bottom");
  PickFace("Right");
  ReplaceListed(kKeepField, 2);
  PickFace("Top");
  EXPECT_EQ(ToKeep(), (Strings{"Bottom", "Top"}));
  EXPECT_EQ(Listed(kKeepField), 2);
  EXPECT_TRUE(ShownKeys().empty());
}

// A face that is not of the part's solid is refused in the part context with the fillet's input
// error; nothing changes and nothing is journaled.
TEST_P(RemoveFaceFacesTest, AFaceOutsideThePartsSolidIsRefusedWithItsKeyInBothFields) {
  Start();
  PickFace("Top");
  const std::string before = Fingerprint();
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  ClickKeepField();
  PickFace("Face", "Surface.Cut");
  EXPECT_EQ(ShownKeys(), (Strings{"PrtFilletInp7", "PrtFilletInp7"}));
  EXPECT_TRUE(ToKeep().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(Running());
}

// OK is offered when there is a face to remove; with only one face to keep (and no edge the
// feature would remove) it is not.
TEST_P(RemoveFaceFacesTest, OKIsOfferedOnlyWhenSomethingIsToBeRemoved) {
  Start();
  EXPECT_FALSE(OKOffered());
  ClickKeepField();
  PickFace("Front");
  EXPECT_FALSE(OKOffered());
  ClickRemoveField();
  PickFace("Top");
  EXPECT_TRUE(OKOffered());
  PickFace("Top");
  EXPECT_FALSE(OKOffered());
}

// OK ends the creation with the feature as the user left it; the panel goes.
TEST_P(RemoveFaceFacesTest, OKEndsTheCreationWithTheFeatureAndItsLists) {
  Start();
  PickFace("Top");
  PickFace("Bottom");
  ClickKeepField();
  PickFace("Front");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(FeatureCount(), 1);
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Bottom"}));
  EXPECT_EQ(ToKeep(), Strings{"Front"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace", "put_KeepFace"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// Cancel of the creation leaves the part as it was before the command: the feature is undone and
// so are its journal lines.
TEST_P(RemoveFaceFacesTest, CancelOfTheCreationLeavesThePartAsItWas) {
  const std::string before = Fingerprint();
  Start();
  PickFace("Top");
  ClickKeepField();
  PickFace("Front");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(FeatureCount(), 0);
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(Calls().empty());
}

// Faces selected before the command starts become faces to remove at once, each journaled.
TEST_P(RemoveFaceFacesTest, FacesPreselectedBecomeFacesToRemoveWhenTheCommandStarts) {
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Left");
  Start();
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Left"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace"}));
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
}

// A preselected face the feature refuses is left out without a message.
TEST_P(RemoveFaceFacesTest, APreselectedFaceOutsideTheSolidIsLeftOutSilently) {
  QARPreselectInView(Named("Surface.Cut"), "Face");
  QARPreselectInView(box.pad, "Top");
  Start();
  EXPECT_EQ(ToRemove(), Strings{"Top"});
  EXPECT_TRUE(ShownKeys().empty());
}

// With the journal off the feature comes out the same and nothing is written.
TEST_P(RemoveFaceFacesTest, WithTheJournalOffTheFeatureIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start();
  PickFace("Top");
  PickFace("Front");
  PickFace("Top");
  ClickKeepField();
  PickFace("Back");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_EQ(ToKeep(), Strings{"Back"});
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceFacesTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace faces_scenarios
}  // namespace

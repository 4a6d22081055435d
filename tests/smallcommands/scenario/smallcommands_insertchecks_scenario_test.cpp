// What the feature library's checks make of an insert in a new body: a first feature that cannot
// lead a new body is refused with the message its error type selects; a later one the library
// refuses is asked about, and the user's no leaves everything where it was; the reports of the new
// body's creation; and the volume command, which asks first whether to go on when the part makes
// no hybrid sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallCommandsHostServices.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"

namespace {

// Each case sets how the library reacts, then selects and starts the command. Checks, questions
// and the move are all over when Start returns, so the windows, the fathers of the features and
// the fingerprint of the part can be read straight after it.
class InsertChecksTest : public SmallCommandsHostTest {
 protected:
  void SetUp() override {
    SmallCommandsHostTest::SetUp();
    AddFeature("Pocket", "Pocket.1");
    AddFeature("Pocket", "Pocket.2");
  }
  // Tells only that the feature is no longer a direct child of the main body. It does not say
  // which body holds it now, so cases that need one shared new body compare the fathers as well.
  bool Moved(const char* feature) const { return user->Feature(feature).GetFatherObject() != box.body; }
  // The windows shown whose text names the feature.
  static std::vector<QARRecord> WindowsNaming(const std::string& feature) {
    // Matches by substring and whatever the key of the window, so questions and plain messages
    // both count. The names of a case must not be contained in one another: "Pocket.1" would also
    // match a text about "Pocket.10".
    std::vector<QARRecord> windows;
    for (const QARRecord& window : QARGetRecords(QARRecordKind::WindowShown))
      if (window.text.find(feature) != std::string::npos) windows.push_back(window);
    return windows;
  }
};

// Pairs the error type the library is made to report with the key of the message expected for it.
// The mapping is not one to one, as types 2 and 7 share a key.
struct FirstFeatureRefusal {
  int errorType;
  const char* key;
};

class FirstFeatureRefusalTest : public InsertChecksTest, public ::testing::WithParamInterface<FirstFeatureRefusal> {};

TEST_P(FirstFeatureRefusalTest, AFirstFeatureThatCannotLeadANewBodyIsRefusedWithItsMessage) {
  RefuseAssembleOf(&user->Feature("Pocket.1"), GetParam().errorType);
  // Taken once the scene is arranged, so that only the command itself can make the two
  // fingerprints differ.
  const std::string before = QARModelFingerprint(box.part);
  // Picked in reverse on purpose. Pocket.1 comes first in the tree and must be treated as the
  // first feature although it was picked last; going by the pick order, the refused pocket would
  // be a later one, which leads to a question instead of this message.
  Preselect({"Pocket.2", "Pocket.1"});
  EXPECT_NO_THROW(user->Start(kInsert));
  // Compares the whole list of shown keys, so a second window, such as a question after the
  // refusal, fails the case too.
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{GetParam().key});
  // Stops the case unless exactly one window is there, which the index on the next line relies on.
  ASSERT_EQ(WindowsWithKey(GetParam().key).size(), 1U);
  EXPECT_EQ(WindowsWithKey(GetParam().key)[0].catalog, kInsert);
  EXPECT_FALSE(Moved("Pocket.1"));
  EXPECT_FALSE(Moved("Pocket.2"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(EveryErrorType, FirstFeatureRefusalTest,
                         ::testing::Values(FirstFeatureRefusal{3, "FirstContextual"},
                                           FirstFeatureRefusal{6, "FirstBoolean"},
                                           FirstFeatureRefusal{1, "FirstOpenProfile"},
                                           FirstFeatureRefusal{5, "FirstTransformation"},
                                           FirstFeatureRefusal{4, "FirstUpToBrep"}, FirstFeatureRefusal{2, "FirstUpTo"},
                                           FirstFeatureRefusal{7, "FirstUpTo"}),
                         [](const ::testing::TestParamInfo<FirstFeatureRefusal>& info) {
                           // The error type is part of the name because gtest needs unique names
                           // within a suite, and types 2 and 7 would both be called FirstUpTo
                           // without it.
                           return QARTestCaseName({std::to_string(info.param.errorType), info.param.key});
                         });

// This case sets no error type itself, yet expects the key that error type 5 gives in the table
// above.
TEST_F(InsertChecksTest, ASolidSymmetryCannotLeadANewBody) {
  AddSolidSymmetry("Symmetry.1");
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Symmetry.1"});
  EXPECT_NO_THROW(user->Start(kInsert));
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"FirstTransformation"});
  EXPECT_FALSE(Moved("Symmetry.1"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(InsertChecksTest, ASymmetryAfterTheFirstFeatureGoesAlongWithoutAQuestion) {
  AddSolidSymmetry("Symmetry.1");
  // Pocket.1 leads here, so the symmetry that is refused when it stands alone is only a follower
  // and needs no confirmation.
  Preselect({"Pocket.1", "Symmetry.1"});
  user->Start(kInsert);
  EXPECT_TRUE(Moved("Pocket.1"));
  EXPECT_TRUE(Moved("Symmetry.1"));
  // Both having left the main body does not prove they went to the same place; equal fathers do.
  EXPECT_EQ(user->Feature("Symmetry.1").GetFatherObject(), user->Feature("Pocket.1").GetFatherObject());
  EXPECT_TRUE(WindowsNaming("Symmetry.1").empty());
}

TEST_F(InsertChecksTest, ALaterFeatureTheLibraryRefusesIsAskedAboutAndNoLeavesEverythingAsItWas) {
  // Error type 3 refuses a first feature outright with FirstContextual. On Pocket.2, which follows
  // Pocket.1, the same type leads to a question.
  RefuseAssembleOf(&user->Feature("Pocket.2"), 3);
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Pocket.1", "Pocket.2"});
  // The answer is scripted before the start because the question comes up while Start is still
  // running.
  QARScriptedUser::Answer(false);
  EXPECT_NO_THROW(user->Start(kInsert));
  ASSERT_EQ(WindowsNaming("Pocket.2").size(), 1U);
  // Pocket.1 passed the checks, but a no calls off the whole insert and not just the feature asked
  // about.
  EXPECT_FALSE(Moved("Pocket.1"));
  EXPECT_FALSE(Moved("Pocket.2"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(InsertChecksTest, ALaterFeatureTheLibraryRefusesMovesAllTheSameOnYes) {
  RefuseAssembleOf(&user->Feature("Pocket.2"), 3);
  Preselect({"Pocket.1", "Pocket.2"});
  QARScriptedUser::Answer(true);
  user->Start(kInsert);
  // Makes sure the question was put, so that the move below is the result of the yes and not of a
  // check that did not run.
  ASSERT_EQ(WindowsNaming("Pocket.2").size(), 1U);
  EXPECT_TRUE(Moved("Pocket.1"));
  EXPECT_TRUE(Moved("Pocket.2"));
  EXPECT_EQ(user->Feature("Pocket.2").GetFatherObject(), user->Feature("Pocket.1").GetFatherObject());
}

TEST_F(InsertChecksTest, ANewBodyWhoseGeometryChangedIsKeptAfterTheWarning) {
  // Report 1 goes with a warning and a move that stands, while report 2 in the next case goes with
  // a move that is taken back.
  NextAssembleReports(1, true);
  Preselect({"Pocket.1"});
  QARCommand* command = user->Start(kInsert);
  EXPECT_EQ(WindowsWithKey("GeometryModification").size(), 1U);
  EXPECT_TRUE(Moved("Pocket.1"));
  EXPECT_FALSE(IsRunning(command));
}

TEST_F(InsertChecksTest, AFailedCreationFromAPartThatIsNotActiveLeavesNothingBehind) {
  // The creation stopped half way: the message says why and what it did is undone as the command
  // ends, whichever way it ends.
  const std::string before = QARModelFingerprint(box.part);
  NextAssembleReports(2, false);
  Preselect({"Pocket.1", "Pocket.2"});
  QARCommand* command = nullptr;
  EXPECT_NO_THROW(command = user->Start(kInsert));
  EXPECT_EQ(WindowsWithKey("SelectionFrmNonActivatedPart").size(), 1U);
  EXPECT_FALSE(IsRunning(command));
  EXPECT_FALSE(Moved("Pocket.1"));
  EXPECT_FALSE(Moved("Pocket.2"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  // A successful insert starts one update for its new body. Here no new body is left, so no update
  // may have been started.
  EXPECT_TRUE(QARPrtUpdateCom::GetStarts().empty());
}

TEST_F(InsertChecksTest, AFeatureTheChecksLeaveOutIsNamedAndTheOthersMove) {
  LeaveOutOfMove(&user->Feature("Pocket.2"));
  Preselect({"Pocket.1", "Pocket.2"});
  EXPECT_NO_THROW(user->Start(kInsert));
  // The window is expected without any scripted answer, and Pocket.1 moves without one.
  EXPECT_EQ(WindowsNaming("Pocket.2").size(), 1U);
  EXPECT_TRUE(Moved("Pocket.1"));
  EXPECT_FALSE(Moved("Pocket.2"));
}

TEST_F(InsertChecksTest, WhenTheChecksLeaveNothingToMoveNothingMoves) {
  // The only selected feature is left out, so the list to move becomes empty. The user is still
  // told about the feature by name.
  LeaveOutOfMove(&user->Feature("Pocket.1"));
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Pocket.1"});
  EXPECT_NO_THROW(user->Start(kInsert));
  EXPECT_EQ(WindowsNaming("Pocket.1").size(), 1U);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(InsertChecksTest, AnUpdateCycleMetByTheChecksIsToldAndNothingMoves) {
  // The cycle belongs to the checks as a whole and not to one feature, so neither pocket is given
  // a refusal of its own.
  MeetCycleInChecks();
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Pocket.1", "Pocket.2"});
  EXPECT_NO_THROW(user->Start(kInsert));
  EXPECT_EQ(WindowsWithKey("UpdateCycle").size(), 1U);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

class InsertVolumeTest : public InsertChecksTest {
 protected:
  // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, so
  // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the case as well.
  static void SetHybridSetCreation(int mode) {
    QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
    QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                            reinterpret_cast<void**>(&settings));
    ASSERT_NE(settings, nullptr);
    settings->SetHybridSetCreation(mode);
    // Gives back the interface obtained from QARInstantiateComponent; the mode set through it has
    // to outlast this call for the command to see it.
    settings->Release();
  }
  // Read anew at each call, since the move changes the father.
  QARSpecObject* VolumeFather() const { return user->Feature("Volume.1").GetFatherObject(); }
};

TEST_F(InsertVolumeTest, AVolumeMovesIntoANewBodyWithoutAQuestionWhenThePartMakesHybridSets) {
  QARSpecObject* volume = AddVolume("Volume.1");
  // The father before the move must be noted now; after the start it can no longer be read from
  // the volume. The case leaves the hybrid set setting as the fixture has it.
  QARSpecObject* set = volume->GetFatherObject();
  Preselect({"Volume.1"});
  QARCommand* command = user->Start(kInsertVolume);
  EXPECT_FALSE(IsRunning(command));
  EXPECT_TRUE(WindowsWithKey("HybridSetCreation").empty());
  ASSERT_NE(VolumeFather(), set);
  EXPECT_TRUE(VolumeFather()->IsSubTypeOf("Body"));
  const auto& updates = QARPrtUpdateCom::GetStarts();
  ASSERT_EQ(updates.size(), 1U);
  EXPECT_EQ(QARSpecObject::From(updates[0].get()), VolumeFather());
}

TEST_F(InsertVolumeTest, WithoutHybridSetsTheUserIsAskedAndNoEndsTheCommandWithoutChange) {
  AddVolume("Volume.1");
  // Mode 0 is what makes the command ask. It is set before the fingerprint and the start.
  ASSERT_NO_FATAL_FAILURE(SetHybridSetCreation(0));
  const std::string before = QARModelFingerprint(box.part);
  Preselect({"Volume.1"});
  QARScriptedUser::Answer(false);
  QARCommand* command = nullptr;
  EXPECT_NO_THROW(command = user->Start(kInsertVolume));
  ASSERT_EQ(WindowsWithKey("HybridSetCreation").size(), 1U);
  // The question has to come from the catalog of the volume command, not from that of the plain
  // insert.
  EXPECT_EQ(WindowsWithKey("HybridSetCreation")[0].catalog, kInsertVolume);
  EXPECT_FALSE(IsRunning(command));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(InsertVolumeTest, WithoutHybridSetsYesMovesTheVolume) {
  QARSpecObject* volume = AddVolume("Volume.1");
  QARSpecObject* set = volume->GetFatherObject();
  ASSERT_NO_FATAL_FAILURE(SetHybridSetCreation(0));
  Preselect({"Volume.1"});
  QARScriptedUser::Answer(true);
  user->Start(kInsertVolume);
  // Shows that the question was asked here too, so the move comes from the yes.
  EXPECT_EQ(WindowsWithKey("HybridSetCreation").size(), 1U);
  EXPECT_NE(VolumeFather(), set);
}

}  // namespace

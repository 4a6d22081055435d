// The thread creation and edit commands through the host: a thread made on the lateral face of a
// cylinder from its top, its journal, the edit cancelled, the preview body and the standard chosen
// again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "thread/QARIPrtThreadAuto.h"

namespace {

// Plays the thread commands as a user would, on a part holding one cylinder of radius 10, and
// checks the thread, the journal and the part's fingerprint. Most tests go through MakeThread and
// then read or edit what it returns. The journal is reached through static calls, so a test that
// needs its lines starts the recording itself, and TearDown stops it.
class ThreadCreationTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    scene_ = std::make_unique<QARSceneBuilder>();
    QARSceneBuilder::AddCylinder("Cylinder.1", scene_->MainBody(), {0, 0, 0}, 10, 30);
    QARFrmEditor::OpenEditor(scene_->Part());
  }
  void TearDown() override {
    QARMacroJournal::StopRecording();
    scene_.reset();
    QARSessionTest::TearDown();
  }
  // Picks the support face first, then the limit face. The result is looked up by name, so this
  // suits only the first thread of a part, and callers check it for null.
  QARSpecObject* MakeThread(QARScriptedUser& user) {
    user.Start("QARPrtCreateThreadCom");
    user.PickCell("face", "Lateral", "Cylinder.1");
    user.PickCell("face", "Top", "Cylinder.1");
    user.OK();
    return scene_->Find("Thread.1");
  }
  std::unique_ptr<QARSceneBuilder> scene_;
};

TEST_F(ThreadCreationTest, AThreadOnACylinderFromItsTopTakesTheSupportDiameterAndIsJournaledInOrder) {
  QARMacroJournal::StartRecording();
  QARScriptedUser user(scene_->Part());
  QARSpecObject* thread = MakeThread(user);
  ASSERT_NE(thread, nullptr);
  QARIThread_var modeler(thread);
  EXPECT_DOUBLE_EQ(modeler->GetDiameter(), 20.0);
  EXPECT_TRUE(modeler->GetLateralFace());
  EXPECT_TRUE(modeler->GetLimitFace());
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "thread1 = part1.AddNewThreadWithOutRef()");
  EXPECT_EQ(lines[1], "thread1.put_Side 0");
  // The starting diameter 10 is journaled ahead of the lateral face; the 20 checked above, twice
  // the cylinder's radius, replaces it once that face is picked.
  EXPECT_EQ(lines[2], "thread1.put_Diameter 10");
  EXPECT_EQ(lines[3], "thread1.put_Pitch 1");
  EXPECT_EQ(lines[4], "thread1.put_Depth 10");
  EXPECT_NE(lines[5].find("put_LateralFaceElement"), std::string::npos);
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
}

TEST_F(ThreadCreationTest, WithTheJournalOffTheThreadIsMadeAllTheSame) {
  QARScriptedUser user(scene_->Part());
  QARSpecObject* thread = MakeThread(user);
  ASSERT_NE(thread, nullptr);
  EXPECT_DOUBLE_EQ(QARIThread_var(thread)->GetDiameter(), 20.0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(ThreadCreationTest, AnEditCancelledGivesTheModelBackAndLeavesNoPreviewBody) {
  QARScriptedUser user(scene_->Part());
  ASSERT_NE(MakeThread(user), nullptr);
  const int bodies = QARBodyModel::GetBodyCount();
  const std::string before = QARModelFingerprint(scene_->Part());
  user.Edit("Thread.1");
  user.Type("FrmThreadThDepth", "5");
  // Applied first, so that the cancel has to take back a depth already applied and not just typed
  // text.
  user.Apply();
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(scene_->Part()), before);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
}

TEST_F(ThreadCreationTest, ChoosingTheStandardTheThreadFollowsAgainChangesNothingInThePart) {
  QARMacroJournal::StartRecording();
  QARScriptedUser user(scene_->Part());
  ASSERT_NE(MakeThread(user), nullptr);
  user.Edit("Thread.1");
  user.Select("ComboTypeTh", "Metric Thick Pitch");
  // Taken after the first choice, which may change the part; only the second, identical choice
  // must leave the fingerprint and the journal count alone.
  const std::string chosen = QARModelFingerprint(scene_->Part());
  const int items = QARMacroJournal::GetItemCount();
  user.Select("ComboTypeTh", "Metric Thick Pitch");
  EXPECT_EQ(QARModelFingerprint(scene_->Part()), chosen);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items);
  user.OK();
  // The pitch comes from the chosen standard and replaces the 1 written at creation.
  EXPECT_DOUBLE_EQ(QARIThread_var(scene_->Find("Thread.1"))->GetPitch(), 2.5);
}

TEST_F(ThreadCreationTest, TheCreationEntryIsWrittenOnceAndStaysRecordableWhileNoJournalRecords) {
  QARIPrtThreadAuto_var journal(QARIPrtFactory_var(scene_->Part())->CreateThread());
  ASSERT_TRUE(journal);
  // With no recording on, this call writes no line and must not use up the single entry: the first
  // call after StartRecording still writes it, and the next adds nothing.
  journal->AddNewThreadWithOutRef();
  QARMacroJournal::StartRecording();
  journal->AddNewThreadWithOutRef();
  journal->AddNewThreadWithOutRef();
  journal->SetExplicitPolarity();
  QARUnicodeString file("threads.txt");
  QARUnicodeString name("User_Standard");
  // The journal line gives the name first and the file second, the reverse of these arguments.
  journal->CreateUserStandardDesignTable(file, name);
  const std::vector<std::string> expected = {
      "thread1 = part1.AddNewThreadWithOutRef()", "thread1.SetExplicitPolarity 0",
      "thread1.CreateUserStandardDesignTable \"User_Standard\", \"threads.txt\""};
  EXPECT_EQ(QARMacroJournal::GetLines(), expected);
}

}  // namespace

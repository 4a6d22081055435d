// The thread command through either panel generation: the same picks and choices give the same
// thread and the same journal; the depth handle's drag is journaled once, when it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestCaseName.h"
#include "thread/QARPrtCreateThreadCom.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/QARPrtThreadBottomAgent.h"

namespace {

// Runs each test twice, once per entry of kGenerations, and expects the same thread and journal
// from both panels. A test sets the panel switch before it starts the command, plays the picks and
// choices on a cylinder of radius 10, then compares the journal lines or the part's fingerprint.
// The entry holds what differs between the panels when the side is chosen; the standard's control
// is picked inside the test that needs it.
struct Generation {
  const char* name;
  bool widget;
  const char* leftSide;  // the control and line that make the thread left-handed
  // Null when the side is chosen by clicking the control itself, with no line to select.
  const char* sideLine;
};

const Generation kGenerations[] = {{"Classic", false, "ComboSens2", nullptr}, {"Widget", true, "ComboThreadSide", "1"}};

class ThreadPanelsTest : public QARSessionTest, public testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Open();
  }
  // Kept apart from SetUp so that the replay can build the same scene again in a session it has
  // just reset.
  void Open() {
    scene_ = std::make_unique<QARSceneBuilder>();
    QARSceneBuilder::AddCylinder("Cylinder.1", scene_->MainBody(), {0, 0, 0}, 10, 30);
    QARFrmEditor::OpenEditor(scene_->Part());
  }
  void TearDown() override {
    QARMacroJournal::StopRecording();
    // The switch is set through a free function and outlives the fixture, so it goes back to false
    // here; otherwise a widget run would leave it on for later tests.
    QARSetVidDisplayRequired(false);
    scene_.reset();
    QARSessionTest::TearDown();
  }
  // The thread made on the cylinder's lateral face from its top, left-handed, through the panel of
  // the generation.
  std::vector<std::string> MakeLeftHandedThread(const Generation& generation) {
    QARSetVidDisplayRequired(generation.widget);
    // Recording starts before the command, so the lines the creation writes are caught too.
    QARMacroJournal::StartRecording();
    QARScriptedUser user(scene_->Part());
    user.Start("QARPrtCreateThreadCom");
    user.PickCell("face", "Lateral", "Cylinder.1");
    user.PickCell("face", "Top", "Cylinder.1");
    if (generation.sideLine)
      user.Select(generation.leftSide, generation.sideLine);
    else
      user.Click(generation.leftSide);
    user.OK();
    QARMacroJournal::StopRecording();
    return QARMacroJournal::GetLines();
  }
  std::unique_ptr<QARSceneBuilder> scene_;
};

TEST_P(ThreadPanelsTest, APickedSupportAndLimitAndALeftSideGiveTheSameThreadAndJournal) {
  const std::vector<std::string> lines = MakeLeftHandedThread(GetParam());
  QARIThread_var thread(scene_->Find("Thread.1"));
  ASSERT_TRUE(thread);
  EXPECT_EQ(thread->GetSide(), 1);
  EXPECT_DOUBLE_EQ(thread->GetDiameter(), 20.0);
  // The diameter appears three times: 10 from the creation, then 20 after the lateral face and 20
  // again after the limit face. The side goes from 0 to 1 last, because it is chosen after both
  // picks.
  const std::vector<std::string> expected = {"thread1 = part1.AddNewThreadWithOutRef()",
                                             "thread1.put_Side 0",
                                             "thread1.put_Diameter 10",
                                             "thread1.put_Pitch 1",
                                             "thread1.put_Depth 10",
                                             "thread1.put_LateralFaceElement ref(reference1)",
                                             "thread1.put_Diameter 20",
                                             "thread1.put_LimitFaceElement ref(reference2)",
                                             "thread1.put_Diameter 20",
                                             "thread1.put_Side 1"};
  EXPECT_EQ(lines, expected);
}

TEST_P(ThreadPanelsTest, ADragOfTheDepthHandleJournalsEachDepthItWrites) {
  QARSetVidDisplayRequired(GetParam().widget);
  QARScriptedUser user(scene_->Part());
  auto* creation = dynamic_cast<QARPrtCreateThreadCom*>(user.Start("QARPrtCreateThreadCom"));
  ASSERT_NE(creation, nullptr);
  user.PickCell("face", "Lateral", "Cylinder.1");
  user.PickCell("face", "Top", "Cylinder.1");
  // Started only after the picks, so the journal holds nothing but the drag's own lines.
  QARMacroJournal::StartRecording();
  QARPrtThreadBottomAgent* handle = creation->GetDefinitionCommand()->GetBottomAgent();
  {
    // The drag lives in its own block, so it is destroyed while the journal still records.
    QARScriptedUser::Drag<QARAuiTranslator> drag(*handle);
    drag.By(1.0).By(1.0).By(1.0);
  }
  QARMacroJournal::StopRecording();
  // The depth starts at 10 and three steps of 1 bring it to 13, with one journal line for each
  // step. It is read while the command is still open, before OK.
  EXPECT_DOUBLE_EQ(QARIThread_var(scene_->Find("Thread.1"))->GetDepth(), 13.0);
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{"thread1.put_Depth 11", "thread1.put_Depth 12", "thread1.put_Depth 13"}));
  user.OK();
}

// A standard left for another takes its table out of the part; the journal's replay does the same,
// so the recorded macro rebuilds the part the user made.
TEST_P(ThreadPanelsTest, AStandardLeftForAnotherIsLeftInTheReplayToo) {
  QARSetVidDisplayRequired(GetParam().widget);
  QARMacroJournal::StartRecording();
  QARScriptedUser user(scene_->Part());
  user.Start("QARPrtCreateThreadCom");
  user.PickCell("face", "Lateral", "Cylinder.1");
  user.PickCell("face", "Top", "Cylinder.1");
  const char* standard = GetParam().widget ? "ComboThreadStd" : "ComboTypeTh";
  user.Select(standard, "Metric Thick Pitch");
  // The second choice makes the thread leave the first standard, which is the case under test.
  user.Select(standard, "Metric Thin Pitch");
  user.OK();
  const std::string made = QARModelFingerprint(scene_->Part());
  // The first standard's name, written with underscores here, must be gone from the part before
  // the replay is compared with it.
  EXPECT_EQ(made.find("Metric_Thick_Pitch"), std::string::npos);
  QARReplayJournalOnAFreshScene(scene_->Part(),
                                [this] {
                                  // The order matters: recording stops and the old scene is
                                  // released before the session is reset, and Open then fills
                                  // scene_ again. The part is therefore read from scene_ after
                                  // Open, not kept from before.
                                  QARMacroJournal::StopRecording();
                                  scene_.reset();
                                  QARResetSession();
                                  Open();
                                  return scene_->Part();
                                },
                                {.fingerprint = QARModelFingerprint, .upToDate = false});
}

// The entry's name becomes the suffix of each test's name, so it must be unique and made only of
// characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(BothGenerations, ThreadPanelsTest, testing::ValuesIn(kGenerations),
                         [](const testing::TestParamInfo<Generation>& info) { return std::string(info.param.name); });

}  // namespace

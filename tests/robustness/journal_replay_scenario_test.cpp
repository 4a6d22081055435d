// The journal of an OK, replayed as a macro on a fresh copy of the scene, makes the same model:
// a pad made after a feature inside the body lands at the same place, and a drafted-filleted
// group replays its draft and its fillets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReplayFingerprint.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class JournalReplayScenarioTest : public QARSessionTest {
 protected:
  static QARSpecObject* Scene() {
    QARSamplePart sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    return sample.part;
  }

  // Plays the user's steps on a fresh scene with the journal recording; the journal's lines.
  Lines Record(const std::function<void(QARScriptedUser&, QARSpecObject*)>& steps) {
    QARMacroJournal::StartRecording();
    QARSpecObject* part = Scene();
    const int before = QARMacroJournal::GetItemCount();
    QARScriptedUser user(part);
    steps(user, part);
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    made_ = robustness::ReplayFingerprint(part, false);
    script_ = QARMacroScript::Capture(part, before + 1);
    const Lines lines = QARMacroJournal::GetLines();
    QARResetSession();
    return Lines(lines.begin() + before, lines.end());
  }

  // The recorded journal replayed on a fresh scene: what could not be played, else "" when the
  // model is the one the user made.
  std::string Replayed() {
    QARSpecObject* fresh = Scene();
    QARMacroScript::Renaming renamed;
    const std::string failure = script_.Replay(fresh, &renamed);
    if (!failure.empty()) return failure;
    return robustness::ReplayFingerprint(fresh, false, renamed) == made_ ? "" : "another model";
  }

 private:
  std::string made_;
  QARMacroScript script_ = QARMacroScript::Capture(nullptr, 1);
};

TEST_F(JournalReplayScenarioTest, APadMadeAfterAFeatureInsideTheBodyReplaysToTheSamePlace) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject*) {
    QARPreselect(&user.Feature("Sketch.2"));
    user.Start("QARPrtCreatePrtPadCom");
    user.OK();
  });
  EXPECT_EQ(journal, Lines{"pad1 = part1.AddNewPad(sketch1, 20)"}) << "Pad.1 is current: no in-work object";
  EXPECT_EQ(Replayed(), "");
}

TEST_F(JournalReplayScenarioTest, APadMadeWithTheBodyCurrentMakesTheBodyTheInWorkObject) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject* part) {
    QARIPrtPart_var(part)->SetCurrentFeature(QARIPrtPart_var(part)->GetMainTool());
    QARPreselect(&user.Feature("Sketch.2"));
    user.Start("QARPrtCreatePrtPadCom");
    user.OK();
  });
  EXPECT_EQ(journal, (Lines{"part1.put_InWorkObject body1", "pad1 = part1.AddNewPad(sketch1, 20)"}));
  EXPECT_EQ(Replayed(), "");
}

TEST_F(JournalReplayScenarioTest, ADraftedFilletedGroupReplaysItsDraftAndFillets) {
  for (const char* command : {"QARPrtCreatePrtPadDFCom", "QARPrtCreatePrtPocketDFCom"}) {
    SCOPED_TRACE(command);
    const Lines journal = Record([command](QARScriptedUser& user, QARSpecObject*) {
      QARPreselect(&user.Feature("Sketch.2"));
      user.Start(command);
      user.PickCell("face", "Top", "Pad.1");  // the second limit's surface the group waits for
      user.OK();
    });
    auto written = [&journal](const std::string& method) {
      return std::count_if(journal.begin(), journal.end(),
                           [&](const std::string& line) { return line.find(method) != std::string::npos; });
    };
    EXPECT_EQ(written("AddNewDraft"), 1);
    EXPECT_GT(written("AddFaceToDraft"), 0);
    EXPECT_GT(written("AddNewSolidEdgeFilletWithConstantradius"), 0);
    EXPECT_GT(written("AddObjectToFillet"), 0);
    EXPECT_EQ(Replayed(), "");
  }
}

}  // namespace

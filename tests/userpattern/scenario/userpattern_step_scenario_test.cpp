// The step of a user pattern, on the classic panel (the only one that asks for it): after the
// panel's step notification, the plane or point picked becomes the pattern's step, the command
// is back where a pick is a position, and OK keeps the step. The journal names the step, so that
// the recorded macro, replayed on the part as it was, rebuilds the same pattern; with the journal
// off the step is kept all the same and nothing is written.
#include <gtest/gtest.h>

#include <optional>

#include "UserPatternScenario.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"

namespace {

class UserPatternStepScenarioTest : public UserPatternScene {
 protected:
  // The classic panel's step notification, sent as its callback sends it.
  void AskForTheStep() {
    auto* panel = dynamic_cast<QARPrtCreateUserPatternPanel*>(ClassicPanel());
    ASSERT_NE(panel, nullptr);
    QARUserEvent event;
    panel->GetNotifStep(panel, nullptr, nullptr);
  }
  // The line under the pattern that names its step in the model.
  std::string StepInModel() const {
    const std::string model = QARModelFingerprint(box.part);
    const size_t at = model.find("Step = ");
    return at == std::string::npos ? "" : model.substr(at, model.find_first_of("'\n", at) - at);
  }
};

TEST_F(UserPatternStepScenarioTest, TheStepPickedIsKeptAndTheJournalRebuildsIt) {
  struct Case {
    const char* step;
    bool journal;
    const char* call;  // the journal's call, with the journal on
  };
  const Case cases[] = {{"Plane.S", true, "put_Step ref(plane#)"},
                        {"Point.A", true, "put_Step ref(point#)"},
                        {"Plane.S", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + (c.journal ? "" : ", journal off"));
    MakeScene(true);
    QARSceneBuilder::AddPlane("Plane.S", references, QARMathPlane(QARMathPoint(0, 0, 5), {1, 0, 0}, {0, 1, 0}));
    if (!c.journal) QARMacroJournal::StopRecording();
    const std::string before = QARModelFingerprint(box.part);
    const int itemsBefore = QARMacroJournal::GetItemCount();
    std::optional<QARReplayOverAnUndo> replay;
    if (c.journal) replay.emplace();
    OpenEdit();
    const size_t mark = Journal().size();
    AskForTheStep();
    user->Pick(c.step);
    EXPECT_TRUE(ShownKeys().empty());
    EXPECT_TRUE(EditRunning());
    EXPECT_TRUE(OKSensitive());
    if (c.journal) {
      EXPECT_EQ(CallsSince(mark), std::vector<std::string>{c.call});
    } else {
      EXPECT_EQ(QARMacroJournal::GetItemCount(), itemsBefore);
    }
    // The step taken, the next pick is a position again.
    user->Pick("Points.2");
    EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
    user->OK();
    EXPECT_FALSE(EditRunning());
    EXPECT_EQ(StepInModel(), std::string("Step = ") + c.step);
    if (!c.journal) {
      EXPECT_EQ(QARMacroJournal::GetItemCount(), itemsBefore);
      continue;
    }
    // The update states are no part of what a macro rebuilds: both models are read updated.
    QARISpecObject_var(box.part)->Update();
    const std::string made = QARModelFingerprintWithoutDisplay(box.part);
    replay->Undo(box.part);
    ASSERT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(replay->Replay(box.part), "");
    QARISpecObject_var(box.part)->Update();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), made);
  }
}

}  // namespace

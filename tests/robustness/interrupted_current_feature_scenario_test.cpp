// A definition command that another command interrupts keeps what the user did, as its OK would:
// the part's current feature goes back to the one its OK leaves, so that the next feature the user
// makes lands where it did before, and the journal of what was kept makes the same model again.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ReplayScenarioTest.h"
#include "RobustnessScenes.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

struct InterruptedCase {
  const char* name;
  const char* scene;
  // The feature edited, or the creation command started by its dictionary name.
  const char* edited;
  const char* created;
  const char* preselected;  // picked before the creation starts, or null
  // The exclusive command the user starts over it, and then leaves by Escape.
  const char* next;
  // The current feature the user has then: the one they had before an edit, the feature made.
  const char* current;
};

void PrintTo(const InterruptedCase& c, std::ostream* out) { *out << c.name; }

std::string CurrentFeatureOf(QARSpecObject* part) {
  const QARISpecObject_var current = QARIPrtPart_var(part)->GetCurrentFeature();
  return current ? QARSpecObject::From(current.get())->GetName().str() : "(none)";
}

using InterruptedCurrentFeatureTest = SceneCaseReplayTest<InterruptedCase>;

TEST_P(InterruptedCurrentFeatureTest, TheCurrentFeatureIsTheOneTheUserHadAndTheJournalMakesTheSameModel) {
  const InterruptedCase& c = GetParam();
  std::string left;
  // The interrupted command never ran its OK's update: the models are compared as the host left it.
  const bool updateStopped = true;
  Record(
      [&](QARScriptedUser& user, QARSpecObject* part) {
        if (c.preselected) QARPreselect(&user.Feature(c.preselected));
        QARCommand* started = c.edited ? user.Edit(c.edited) : user.Start(c.created);
        ASSERT_TRUE(started && QARCommandSelector::Get().IsRunning(started));
        InterruptWith(started, c.next);
        left = CurrentFeatureOf(part);
      },
      updateStopped);
  EXPECT_EQ(left, c.current);
  std::string replayedCurrent;
  EXPECT_EQ(Replayed([&](QARSpecObject* fresh) { replayedCurrent = CurrentFeatureOf(fresh); }), "");
  EXPECT_EQ(replayedCurrent, left);
}

const InterruptedCase kCases[] = {
    {"DraftEdit", "edited part", "Draft.2", nullptr, nullptr, "QARPrtCreatePrtMultiPadCom", "EdgeFillet.1"},
    {"HoleEdit", "edited part", "Hole.1", nullptr, nullptr, "QARPrtCreateSlotCmd", "EdgeFillet.1"},
    // The boolean's edit moves the current feature before the operation for its own time.
    {"BooleanEdit", "boolean part", "Add.1", nullptr, nullptr, "QARPrtCreateSlotCmd", "Add.1"},
    // A creation keeps the feature it made current, as its OK does.
    {"PadCreation", "sample part", nullptr, "QARPrtCreatePrtPadCom", "Sketch.2", "QARPrtCreateSlotCmd", "Pad.4"},
    {"DraftCreation", "edited part", nullptr, "QARPrtDraftStandardCreateCom", nullptr, "QARPrtCreateSlotCmd",
     "Draft.3"},
};

INSTANTIATE_TEST_SUITE_P(Commands, InterruptedCurrentFeatureTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<InterruptedCase>& info) { return info.param.name; });

}  // namespace

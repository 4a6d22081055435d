// A command that another command interrupts keeps what the user did as the host leaves it: its
// journal, replayed on a fresh copy of the scene, makes the same model, whatever the command had
// made by then and whichever panel it showed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ReplayScenarioTest.h"
#include "RobustnessScenes.h"
#include "qar/engine.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

struct InterruptedReplayCase {
  const char* name;
  const char* scene;
  const char* command;      // started by its dictionary name (and its header's argument), or "edit <feature>"
  const char* preselected;  // a feature, or a cell "<feature>:<label>" picked before the start, or null
  const char* picked;       // a feature picked in the tree once it runs, or a face "<feature>:<label>", or null
  bool widgetPanels;
  // The exclusive command the user starts over it, and then leaves by Escape.
  const char* next;
  // A control of its panel clicked once it runs, before the pick, or null.
  const char* clicked = nullptr;
  // The buttons and controls clicked after the pick, in order ("Apply" the panel's button, "pick
  // <feature>" a further pick).
  std::vector<const char*> then = {};
};

constexpr std::string_view kEdit = "edit ";
constexpr std::string_view kPick = "pick ";

// Picks a feature in the tree, or a face "<feature>:<label>".
void PickNamed(QARScriptedUser& user, const std::string& picked) {
  if (const size_t colon = picked.find(':'); colon != std::string::npos)
    user.PickCell("face", picked.substr(colon + 1), picked.substr(0, colon));
  else
    user.Pick(picked);
}

void PrintTo(const InterruptedReplayCase& c, std::ostream* out) { *out << c.name; }

class InterruptedJournalReplayTest : public ReplayScenarioTest,
                                     public testing::WithParamInterface<InterruptedReplayCase> {
 protected:
  QARSpecObject* Scene() override {
    QARSetVidDisplayRequired(GetParam().widgetPanels);
    return robustness::FindScene(GetParam().scene)->build().part;
  }
};

TEST_P(InterruptedJournalReplayTest, TheJournalOfWhatTheInterruptionKeptMakesTheSameModel) {
  const InterruptedReplayCase& c = GetParam();
  // The interrupted command never ran its OK's update: the models are compared as the host left it.
  const bool updateStopped = true;
  Record(
      [&](QARScriptedUser& user, QARSpecObject*) {
        if (c.preselected) {
          const std::string cell = c.preselected;
          const size_t colon = cell.find(':');
          if (colon == std::string::npos)
            QARPreselect(&user.Feature(cell));
          else
            QARPreselectCell(&user.Feature(cell.substr(0, colon)), cell.substr(colon + 1).c_str());
        }
        const std::string command = c.command;
        const size_t space = command.find(' ');
        QARCommand* started = command.starts_with(kEdit) ? user.Edit(command.substr(kEdit.size()))
                              : space == std::string::npos
                                  ? user.Start(command)
                                  : user.Start(command.substr(0, space), command.substr(space + 1));
        ASSERT_TRUE(started && QARCommandSelector::Get().IsRunning(started));
        if (c.clicked) user.Click(c.clicked);
        if (c.picked) PickNamed(user, c.picked);
        for (const std::string control : c.then)
          if (control == "Apply")
            user.Apply();
          else if (control.starts_with(kPick))
            PickNamed(user, control.substr(kPick.size()));
          else
            user.Click(control);
        InterruptWith(started, c.next);
        QARProcessDelayedDestructions();
      },
      updateStopped, QARMacroScript::Ending::kWithoutUpdate);
  EXPECT_EQ(Replayed(), "");
}

const InterruptedReplayCase kInterruptedReplayCases[] = {
    // A thick surface made with no object yet: it cannot be built, in the replay either.
    {"ThickSurfaceWithoutObject", "empty part", "QARPrtModifyOffsetCom", nullptr, nullptr, false,
     "QARPrtCreateScalingCom"},
    {"ConstantFillet", "sample part", "QARPrtCreateFilletCommand", "Pad.2:TopCircle", nullptr, true,
     "QARPrtModifyAutoDraftCommand"},
    {"AutoDraft", "sample part", "QARPrtModifyAutoDraftCommand", nullptr, nullptr, false, "QARPrtCreateScalingCom"},
    // Under a pattern creation, whose Cancel rolls back twice (its definition's, then its own).
    {"AutoDraftUnderAPattern", "sample part", "QARPrtModifyAutoDraftCommand", nullptr, nullptr, true,
     "QARPrtCreateCircularPatternCommand"},
    {"AutoFillet", "empty part", "QARPrtModifyAutoFilletCommand", nullptr, nullptr, true, "QARPrtCreatePrtPocketDFCom"},
    {"RectangularPattern", "sample part", "QARPrtCreateRectangularPatternCommand", nullptr, nullptr, false,
     "QARPrtCreateScalingCom"},
    {"SewSurfaceEdit", "sewing part", "edit SewSurface.1", nullptr, nullptr, true, "QARPrtCreateThreadAnalysisCom"},
    {"ReplaceFace", "empty part", "QARPrtModifyAlignCom", nullptr, nullptr, true, "QARPrtPositionImportCom"},
    // The body operated on picked through its field: its last solid became the part's current
    // feature and its body the in-work one.
    {"BooleanAddAfterOperandPick", "edited part", "QARPrtBoolCom ADD", nullptr, "Body.2", false,
     "QARPrtCreateChamferCommand", "ftrto"},
    {"BooleanAddAfterOperandPickWidget", "edited part", "QARPrtBoolCom ADD", nullptr, "Body.2", true,
     "QARPrtCreateChamferCommand", "BooleanSecondFieldSelector"},
    // The drafted-filleted group: its draft and fillets are made with the pad, journaled at OK
    // only; interrupted, the part keeps them as they were laid.
    {"DraftedFilletedPad", "sample part", "QARPrtCreatePrtPadDFCom", "Sketch.1", nullptr, true,
     "QARPrtModifyDefeaturingCmd"},
    {"DraftedFilletedPocketAfterItsLimit", "edited part", "QARPrtCreatePocketDFCom", "Sketch.2", "Pad.1:Top", false,
     "QARPrtCreateScalingCom"},
    {"DraftedFilletedPadWithItsTopFilletUnchecked", "sample part", "QARPrtCreatePadDFCom", "Sketch.2", "Pad.1:Top",
     true, "QARPrtCreateScalingCom", "PrismDFFilletTopCheck"},
    // Reversed after an Apply laid the group: kept laid on the reversed pad.
    {"DraftedFilletedPadReversedAfterApply",
     "sample part",
     "QARPrtCreatePadDFCom",
     "Sketch.2",
     "Pad.1:Top",
     false,
     "QARPrtCreatePrtPadDFCom",
     nullptr,
     {"Apply", "ChkDraft", "PshRev"}},
    // The sub-element panel opened: the parameters it made for its editors go with it.
    {"ThickSurfaceEditWithItsFacePanel",
     "thick surface part",
     "edit ThickSurface.1",
     nullptr,
     nullptr,
     false,
     "QARPrtCreateFilletCommand",
     nullptr,
     {"...", "Remove"}},
    // A new defeaturing: the interruption gives the current feature back to the one before it.
    {"DefeaturingCreation", "sample part", "QARPrtModifyDefeaturingCmd", nullptr, nullptr, true,
     "QARPrtCreatePadDFCom"},
    {"DefeaturingCreationClassic", "edited part", "QARPrtModifyDefeaturingCmd", "Pad.1", nullptr, false,
     "QARPrtCreateScalingCom"},
    // A mirror of the pad picked first, about a face picked then: the interrupted command never
    // built the mirror, which the user left with its object and its mirroring element.
    {"MirrorCreationAboutAFace",
     "dressed part",
     "QARPrtCreateMirrorCom",
     nullptr,
     "Pad.1",
     false,
     "QARPrtCreateRemoveFaceCom",
     nullptr,
     {"pick Pad.2:Top"}},
    {"NewMirrorAboutAFace",
     "replace face part",
     "QARPrtModifyNewMirrorCommand",
     nullptr,
     "Pad.2:Top",
     true,
     "QARPrtCreateGrooveCom",
     nullptr,
     {"pick Align.1"}},
    {"NewMirrorAboutAFaceClassic",
     "replace face part",
     "QARPrtModifyNewMirrorCommand",
     nullptr,
     "Pad.2:Top",
     false,
     "QARPrtCreateGrooveCom",
     nullptr,
     {"pick Pad.1"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, InterruptedJournalReplayTest, testing::ValuesIn(kInterruptedReplayCases),
                         [](const testing::TestParamInfo<InterruptedReplayCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A command that does its whole work as it starts, on the selection made before it, journals it:
// its journal replays to the model it leaves.
class DoneAtStartJournalReplayTest : public ReplayScenarioTest {
 protected:
  QARSpecObject* Scene() override { return robustness::FindScene("scaled part")->build().part; }
};

TEST_F(DoneAtStartJournalReplayTest, APositionImportAgreedToReplaysToTheFeatureAndPartItLeaves) {
  // Yes: the transformations are rerouted onto the part.
  ExpectStartedOnReplays("Pad.1", "QARPrtPositionImportCom", {}, true);
}

}  // namespace

namespace {

struct ExplodeCase {
  const char* scene;
  const char* pattern;
};

void PrintTo(const ExplodeCase& c, std::ostream* out) { *out << c.pattern << " on the " << c.scene; }

// The explode of a pattern or a mirror replaces it by plain copies as it starts: its journal
// replays to the part it leaves.
using ExplodeJournalReplayTest = SceneCaseReplayTest<ExplodeCase>;

TEST_P(ExplodeJournalReplayTest, TheExplodedPartReplays) {
  // Yes to the move warning, when the copies' inputs ask it.
  ExpectStartedOnReplays(GetParam().pattern, "QARPrtExplodePatternCommand", {}, true, [](QARSpecObject* part) {
    EXPECT_EQ(part->FindByName(GetParam().pattern), nullptr) << "the pattern is exploded";
  });
}

INSTANTIATE_TEST_SUITE_P(Patterns, ExplodeJournalReplayTest,
                         testing::Values(ExplodeCase{"patterned part", "RectPattern.1"},
                                         ExplodeCase{"circular patterned part", "CircPattern.1"},
                                         ExplodeCase{"user patterned part", "UserPattern.1"},
                                         ExplodeCase{"mirrored part", "Mirror.1"}));

}  // namespace

namespace {

struct ReplaceCase {
  const char* scene;
  const char* operation;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.operation << " on the " << c.scene; }

// The replacement of an operation of the scene by a remove is done as the command starts: the
// operation replaced is gone when the journal is read, and the current feature the command moved
// stays when the replacement is refused; either way the journal replays to the part it leaves.
using ReplaceJournalReplayTest = SceneCaseReplayTest<ReplaceCase>;

TEST_P(ReplaceJournalReplayTest, TheReplacedOperationsPartReplays) {
  ExpectStartedOnReplays(GetParam().operation, "QARBoolReplaceCom", "RemoveOperation");
}

INSTANTIATE_TEST_SUITE_P(Operations, ReplaceJournalReplayTest,
                         testing::Values(ReplaceCase{"boolean part", "Add.1"}, ReplaceCase{"bodies part", "Assemble.1"},
                                         ReplaceCase{"trimmed part", "RemoveLump.1"},
                                         ReplaceCase{"trimmed part", "Trim.1"}));

}  // namespace

// The harness must find what a careless command does wrong and cut the sequence down to what shows
// it, must find nothing wrong with a command that does nothing, and its random user must reach
// every kind of step, host fault and ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RobustnessCounts.h"
#include "RobustnessRun.h"
#include "qar/agents.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/statecommand.h"
#include "testkit/QARSessionTest.h"

namespace {

// Writes a journal line on each anchor notification and marks every pad picked; its Cancel keeps
// both — the two faults a Cancel must never leave.
class CarelessCommand : public QARStateCommand {
 public:
  explicit CarelessCommand(bool careless) : QARStateCommand("CarelessCommand"), careless_(careless) {}

  void BuildGraph() override {
    anchor_ = new QARDialogAgent("Anchor");
    anchor_->AcceptOnNotify(nullptr, "QARPrtAnchorNotification");
    pad_ = new QARPathElementAgent("PadAgent");
    pad_->SetElementType("Pad");
    QARDialogState* state = GetInitialState("Edit");
    state->AddDialogAgent(anchor_);
    state->AddDialogAgent(pad_);
    AddTransition(state, state, IsOutputSetCondition(anchor_), Action(&CarelessCommand::Journal));
    AddTransition(state, state, IsOutputSetCondition(pad_), Action(&CarelessCommand::Mark));
    anchor_->Release();
    pad_->Release();
  }

 private:
  bool Journal(void*) {
    if (careless_) {
      if (QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2()) {
        item->SetMethod("CarelessLine", 0);
        QARIExecLogEnv::InsertLogItem(item);
        item->Release();
      }
    }
    anchor_->InitializeAcquisition();
    return true;
  }
  bool Mark(void*) {
    if (careless_) {
      if (QARSpecObject* pad = QARSpecObject::From(pad_->GetElementValue())) pad->SetAttribute("Careless", 1);
    }
    pad_->InitializeAcquisition();
    return true;
  }

  bool careless_;
  QARDialogAgent* anchor_ = nullptr;
  QARPathElementAgent* pad_ = nullptr;
};

void RegisterTestCommands() {
  static const bool registered = [] {
    QARClassDictionary::Get().AddNamedCreation("RobustnessCarelessCommand",
                                               [](void*) -> QARBaseUnknown* { return new CarelessCommand(true); });
    QARClassDictionary::Get().AddNamedCreation("RobustnessQuietCommand",
                                               [](void*) -> QARBaseUnknown* { return new CarelessCommand(false); });
    return true;
  }();
  (void)registered;
}

// The empty part: nothing a user could edit on the way, so that only the command under test acts.
const robustness::SceneKind& Sample() { return *robustness::FindScene("empty part"); }

class HarnessTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    RegisterTestCommands();
  }
};

TEST_F(HarnessTest, ACarelessCancelIsFoundAndCutDownToTheStepThatShowsIt) {
  // A Cancel, an Escape: whichever ended it must have given everything back. (An interrupted
  // sequence fails too, on its careless line that no macro replays.)
  const std::regex cancelLeft("^(Cancel|Escape|escape on the way|Cancel on the way) left");
  std::optional<robustness::SequenceResult> failing;
  uint32_t seed = 1;
  for (; seed <= 200 && !failing; ++seed) {
    robustness::SequenceResult result = robustness::RunSequence(Sample(), "RobustnessCarelessCommand", seed);
    if (result.failure && std::regex_search(*result.failure, cancelLeft)) failing = result;
  }
  ASSERT_TRUE(failing) << "no sequence found the careless Cancel";

  const robustness::SequenceResult shortest = robustness::Shrink(Sample(), "RobustnessCarelessCommand", *failing);

  ASSERT_TRUE(shortest.failure);
  // The start, the one careless step, the Cancel.
  EXPECT_LE(shortest.steps.size(), 3u) << robustness::Describe(Sample(), "RobustnessCarelessCommand", seed, shortest);
  // The shortened tape replays the same failure.
  EXPECT_EQ(robustness::ReplaySequence(Sample(), "RobustnessCarelessCommand", shortest.tape).failure, shortest.failure);
}

// What an interrupted command keeps is what the user made: a journal that does not make it again
// fails the sequence as it would after OK.
TEST_F(HarnessTest, AnInterruptedCommandWhoseJournalDoesNotReplayIsFound) {
  const std::regex notReplayed("^the journal after interrupted, does not replay: no replay of .CarelessLine");
  std::optional<robustness::SequenceResult> failing;
  for (uint32_t seed = 1; seed <= 200 && !failing; ++seed) {
    robustness::SequenceResult result = robustness::RunSequence(Sample(), "RobustnessCarelessCommand", seed);
    if (result.failure && std::regex_search(*result.failure, notReplayed)) failing = result;
  }
  ASSERT_TRUE(failing) << "no interrupted sequence found the careless line";
  EXPECT_EQ(failing->ending, "interrupted");
}

// A fault written down for a command forgives its own failure only: another failure of the same
// sequence still fails it, and the fault is counted once however many of its failures there were.
TEST_F(HarnessTest, AWrittenDownFaultKeepsTheOtherFailuresOfItsSequence) {
  const std::string command = "QARPrtTechResResetDeletedTRCmd";
  const std::string explained = "Escape left the model changed: Pad.1";
  const std::string other = "a feature is left in error and no message was shown";
  robustness::SequenceResult result;
  result.failures = {explained, other, explained};
  result.failure = explained;
  robustness::ForgiveKnownFaults(command, result);
  EXPECT_EQ(result.failures, std::vector<std::string>{other});
  EXPECT_EQ(result.failure, other);
  EXPECT_EQ(std::count_if(result.marks.begin(), result.marks.end(),
                          [](const std::string& mark) { return mark.starts_with("known fault: "); }),
            1);

  robustness::SequenceResult alone;
  alone.failures = {explained};
  alone.failure = explained;
  robustness::ForgiveKnownFaults(command, alone);
  EXPECT_FALSE(alone.failure);
  // The same failure of another command is not forgiven.
  robustness::SequenceResult elsewhere;
  elsewhere.failures = {explained};
  elsewhere.failure = explained;
  robustness::ForgiveKnownFaults("QARPrtCreatePrtPadCom", elsewhere);
  EXPECT_EQ(elsewhere.failure, explained);
}

// On the sample part the random user also edits its profiles on the way (the profile command):
// whatever those give back at their own Cancel or Escape must leave nothing to blame on the command.
TEST_F(HarnessTest, ACommandThatChangesNothingPassesEverySequence) {
  const robustness::SceneKind& sample = *robustness::FindScene("sample part");
  bool profileEdited = false;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(sample, "RobustnessQuietCommand", seed);
    ASSERT_FALSE(result.failure) << robustness::Describe(sample, "RobustnessQuietCommand", seed,
                                                         robustness::Shrink(sample, "RobustnessQuietCommand", result));
    for (const QARUserStep& step : result.played) profileEdited = profileEdited || step.kind == "profile";
  }
  EXPECT_TRUE(profileEdited);
}

TEST_F(HarnessTest, TheSameSeedPlaysTheSameSequence) {
  const robustness::SequenceResult first = robustness::RunSequence(Sample(), "RobustnessCarelessCommand", 7);
  const robustness::SequenceResult again = robustness::RunSequence(Sample(), "RobustnessCarelessCommand", 7);
  EXPECT_EQ(first.steps, again.steps);
  EXPECT_EQ(first.tape, again.tape);
}

// A pocket and its pad twin, played from the same seeds, play sequences of their own.
TEST_F(HarnessTest, TwinCommandsPlayOtherSequencesFromTheSameSeed) {
  const robustness::SceneKind& sample = *robustness::FindScene("sample part");
  for (uint32_t seed = 1; seed <= 4; ++seed)
    EXPECT_NE(robustness::RunSequence(sample, "QARPrtCreatePrtPadCom", seed).tape,
              robustness::RunSequence(sample, "QARPrtCreatePrtPocketCom", seed).tape)
        << "seed " << seed;
}

// A sequence inside a run plays as it plays alone: what the sequences before it did (profiles
// edited, sub-elements chosen, features made and named) carries nothing over into it.
TEST_F(HarnessTest, ASequencePlaysAlikeAloneAndInsideARun) {
  const robustness::SceneKind& sample = *robustness::FindScene("sample part");
  const std::string pad = "QARPrtCreatePrtPadCom";
  for (const uint32_t seed : {194u, 60u}) {
    const robustness::SequenceResult alone = robustness::RunSequence(sample, pad, seed);
    for (uint32_t before = 1; before < seed; ++before) robustness::RunSequence(sample, pad, before);
    const robustness::SequenceResult inRun = robustness::RunSequence(sample, pad, seed);
    EXPECT_EQ(alone.steps, inRun.steps) << "seed " << seed;
    EXPECT_EQ(alone.tape, inRun.tape) << "seed " << seed;
    EXPECT_EQ(alone.journalOfOK, inRun.journalOfOK) << "seed " << seed;
  }
}

// A pad's creation on the sample part, as the random user plays it: every kind of step, every
// host fault and what of the user's repertoire a pad's panels and handles offer occur, steps are
// seldom idle, and every kind of ending that a user can reach is reached.
TEST_F(HarnessTest, TheRandomUserReachesEveryKindOfStepFaultAndEnding) {
  const robustness::SceneKind& sample = *robustness::FindScene("sample part");
  std::set<std::string> kinds, faults, endings, played;
  int steps = 0, idle = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(sample, "QARPrtCreatePrtPadCom", seed);
    ASSERT_FALSE(result.failure) << robustness::Describe(sample, "QARPrtCreatePrtPadCom", seed, result);
    played.insert(result.marks.begin(), result.marks.end());
    for (const QARUserStep& step : result.played) {
      played.insert(step.marks.begin(), step.marks.end());
      kinds.insert(step.kind);
      if (!step.fault.empty()) faults.insert(step.fault);
      ++steps;
      idle += step.idle ? 1 : 0;
    }
    endings.insert(result.ending);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"classic control", "contextual item", "edit menu", "escape", "fault",
                                          "handle", "handle menu", "manipulator", "notify", "pick", "profile",
                                          "setting", "start", "widget"}));
  EXPECT_EQ(faults, (std::set<std::string>{"factory makes nothing", "highlight not made", "interface missing",
                                           "question answered No", "question answered Yes", "update command not made",
                                           "update fails", "update interrupted", "update object not made",
                                           "widget events absent", "window not made"}));
  for (const char* mark : {"multi-step drag",
                           "click with modifier",
                           "preselected",
                           "several preselected",
                           "edge chain preselected",
                           "several objects picked",
                           "edge chain picked",
                           "typed in range",
                           "typed range end",
                           "typed tiny",
                           "typed infinity",
                           "undo during a command",
                           "copy during a command",
                           "cut during a command",
                           "paste during a command",
                           "setting changed",
                           "Enter pressed",
                           "Help pressed",
                           "field menu read",
                           "selector indicator clicked",
                           "selector remove clicked",
                           "selector replace clicked",
                           "journal off",
                           "switch new_manip_3d on",
                           "switch prt_ui_modification on",
                           "switch prt_blend_corner on",
                           "switch prt_ZIV on",
                           "switch prt_revol_upto on",
                           "interrupted: the journal replayed",
                           "Cancel: rolled back"})
    EXPECT_TRUE(played.contains(mark)) << mark;
  EXPECT_LT(idle * 100, steps) << idle << " idle steps of " << steps;
  for (const char* ending :
       {"OK", "Cancel", "OK refused", "OK on the way", "Cancel on the way", "escape on the way", "interrupted"})
    EXPECT_TRUE(endings.contains(ending)) << ending;
}

// A step of a sequence, which the counts below need to tell a command that played from one that
// ended at once.
QARUserStep PlayedStep() { return {"classic control", "type 10 in Depth", "", "Depth", false, "", {}}; }

// A command that ends at once in every sequence is a gap of its own; one that played is not.
TEST(RobustnessCountsTest, ACommandThatNeverPlayedAStepIsAGap) {
  robustness::SequenceResult atOnce;
  atOnce.ending = "ended on the way";
  robustness::SequenceResult played;
  played.played = {PlayedStep()};
  played.ending = "OK";
  robustness::RobustnessCounts counts;
  counts.Add("ends at once", atOnce);
  counts.Add("plays", played);
  EXPECT_EQ(counts.Gaps(),
            (std::vector<std::string>{"ends at once was never ended by OK", "ends at once never played a step"}));
}

// A command that does its whole work when it starts (the explode) is no gap: its start is its OK.
TEST(RobustnessCountsTest, ACommandDoneWhenStartedIsNoGap) {
  robustness::SequenceResult done;
  done.ending = "done when started";
  robustness::RobustnessCounts counts;
  counts.Add("done when started", done);
  EXPECT_TRUE(counts.Gaps().empty());
}

// The repertoire a run must play is read from the marks of all commands' steps and sequences.
TEST(RobustnessCountsTest, APartOfTheRepertoireNoCommandPlayedIsUnplayed) {
  robustness::SequenceResult dragging;
  dragging.played = {PlayedStep()};
  dragging.played.front().marks = {"dimension dragged"};
  robustness::SequenceResult switched;
  switched.marks = {"switch prt_ZIV on"};
  robustness::RobustnessCounts counts;
  counts.Add("fillet", dragging);
  counts.Add("pad", switched);
  std::ostringstream written;
  counts.Write(written);
  robustness::RobustnessCounts read;
  std::istringstream in(written.str());
  read.Read(in);
  EXPECT_EQ(read.Unplayed({"dimension dragged", "switch prt_ZIV on", "multi-step drag"}),
            std::vector<std::string>{"multi-step drag"});
}

// A definition command's panel is played through its creation command and through the edit of its
// feature: a control either reached is no gap of the other; a control of another panel still is.
TEST(RobustnessCountsTest, AControlOfAPanelTwoCommandsOpenIsReachedWhenEitherActedOnIt) {
  robustness::SequenceResult creation;
  creation.played = {PlayedStep()};
  creation.ending = "OK";
  creation.seenControls = {"Depth", "Limit", "Other"};
  creation.reachedControls = {"Depth"};
  creation.panelOwners = {{"Depth", "Definition"}, {"Limit", "Definition"}, {"Other", "Elsewhere"}};
  robustness::SequenceResult edit;
  edit.played = {PlayedStep()};
  edit.ending = "OK";
  edit.seenControls = {"Depth", "Limit", "Other"};
  edit.reachedControls = {"Limit", "Other"};
  edit.panelOwners = {{"Depth", "Definition"}, {"Limit", "Definition"}, {"Other", "Definition"}};
  robustness::RobustnessCounts counts;
  counts.Add("create", creation);
  counts.Add("edit", edit);
  EXPECT_EQ(counts.Gaps(), std::vector<std::string>{"create never acted on Other"});
}

// A control without a name cannot be told apart in the steps that act on it: it is never a gap.
TEST(RobustnessCountsTest, AControlWithoutANameIsNoGap) {
  robustness::SequenceResult run;
  run.played = {PlayedStep()};
  run.ending = "OK";
  run.seenControls = {"", "Depth"};
  run.reachedControls = {};
  robustness::RobustnessCounts counts;
  counts.Add("create", run);
  EXPECT_EQ(counts.Gaps(), std::vector<std::string>{"create never acted on Depth"});
}

}  // namespace

// A sequence that ends while a profile edition is stacked on the command it started leaves the
// stacked command first, so that the started command's own OK or Cancel is what ends it.
TEST_F(HarnessTest, TheEndingReachesTheStartedCommandThroughAStackedProfileEdition) {
  const robustness::SceneKind& sample = *robustness::FindScene("sample part");
  std::set<std::string> endings;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(sample, "QARPrtCreatePrtPadCom", seed);
    ASSERT_FALSE(result.failure) << robustness::Describe(sample, "QARPrtCreatePrtPadCom", seed, result);
    const bool leftStacked = std::any_of(result.steps.begin(), result.steps.end(),
                                         [](const std::string& step) { return step.ends_with("stacked command"); });
    if (!leftStacked) continue;
    EXPECT_FALSE(result.steps.back().ends_with("stacked command")) << "seed " << seed;
    endings.insert(result.ending);
  }
  EXPECT_TRUE(endings.contains("OK"));
  EXPECT_TRUE(endings.contains("Cancel") || endings.contains("Escape"));
}

// The variable fillet's values command is played as a command of its own: the edited part's
// variable fillet is edited and its values table opened from the fillet's panel of either
// generation, so that the random user's first step already finds the table's controls.
TEST_F(HarnessTest, TheValuesCommandIsPlayedOverTheVariableFilletsEditInEitherPanel) {
  const robustness::SceneKind& edited = *robustness::FindScene("edited part");
  const std::string values = "values VarRadEdgeFillet.1";
  const std::vector<std::string> startable = robustness::StartableCommands(edited);
  ASSERT_NE(std::find(startable.begin(), startable.end(), values), startable.end());
  std::set<bool> generations;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(edited, values, seed);
    ASSERT_FALSE(result.failure) << robustness::Describe(edited, values, seed, result);
    if (result.played.empty()) continue;
    // The start, after what the user selected before it.
    const auto start = std::find_if(result.steps.begin(), result.steps.end(),
                                    [](const std::string& step) { return step.starts_with("start "); });
    const bool widget = start != result.steps.end() && start->ends_with("(widget panels)");
    bool tableShown = false;
    for (const auto& [control, owner] : result.panelOwners)
      tableShown |= owner == "QARPrtModifyVarFilletEditValuesCom" && control.starts_with("widget ") == widget;
    EXPECT_TRUE(tableShown) << robustness::Describe(edited, values, seed, result);
    generations.insert(widget);
  }
  EXPECT_EQ(generations, (std::set<bool>{false, true}));
}

// A command started over another hides the other's classic panel: while the profile edition is
// stacked on the sew surface's edit, the random user acts on none of the sewing panel's controls.
TEST_F(HarnessTest, TheClassicPanelHiddenUnderAStackedProfileEditionIsLeftAlone) {
  const robustness::SceneKind& sewing = *robustness::FindScene("sewing part");
  const std::vector<std::string> sewingControls = {"TolerantModeCombo", "DevValueFr",        "FacesToRemove",
                                                   "SurfaceToSew",      "IntersectCheckBtn", "SimplifyCheckBtn"};
  int stackedSteps = 0;
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(sewing, "edit SewSurface.1", seed);
    if (std::any_of(result.steps.begin(), result.steps.end(),
                    [](const std::string& step) { return step.ends_with("(widget panels)"); }))
      continue;
    bool stacked = false;
    for (const std::string& step : result.steps) {
      if (step.starts_with("edit the profile of")) {
        stacked = true;
        continue;
      }
      if (!stacked) continue;
      // Any step that may have ended the edition ends the watch: its buttons, its notifications.
      const bool mayEnd = (step.find("ProfilePanel") != std::string::npos && !step.starts_with("preview")) ||
                          step.find("ModifyProfile") != std::string::npos || step.ends_with("stacked command") ||
                          step.starts_with("escape") || step.starts_with("undo");
      if (mayEnd) {
        stacked = false;
        continue;
      }
      ++stackedSteps;
      for (const std::string& control : sewingControls)
        EXPECT_EQ(step.find(control), std::string::npos) << "seed " << seed << ": " << step;
    }
  }
  EXPECT_GT(stackedSteps, 0);
}

// Every command of the library under seeded random user sequences. CI plays a bounded number per
// command; a developer plays more, or replays one failing sequence, through the environment:
//   QAR_ROBUSTNESS_SEQUENCES=2000 build/asan/tests/robustness_tests
//   QAR_ROBUSTNESS_SCENE=<scene> QAR_ROBUSTNESS_COMMAND=<name> QAR_ROBUSTNESS_SEED=<seed>
//   build/asan/tests/robustness_tests --gtest_filter='EveryScene/*/<scene>__<command>'
// (each failure and written-down fault prints that line, with the build's own executable)
// and QAR_ROBUSTNESS_VERBOSE=1 prints every sequence played. A whole run fails when a command is
// never ended by OK, never plays a step or never has one of its panels' controls acted on, or when
// a part of the user's repertoire is never played (over at least the full run's number of
// sequences); each command played on each scene is a test of its own, and the whole run's
// gaps are read from the counts they leave.
// A sequence that crashes the process names itself on the way down.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RobustnessCounts.h"
#include "RobustnessRun.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestCaseName.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QAR_HAS_SANITIZER_CALLBACK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QAR_HAS_SANITIZER_CALLBACK 1
#endif
#ifdef QAR_HAS_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Enough sequences for every command to reach every ending and every control of its panels; the
// sanitizer build, several times slower, plays fewer and leaves the reach to the other build (its
// sequences, which replay what an interruption keeps too, cost about half as much again as they
// did when it played 100: it plays half).
constexpr int kFullRunSequences = 340;
#ifdef QAR_HAS_SANITIZER_CALLBACK
constexpr int kDefaultSequences = 50;
#else
constexpr int kDefaultSequences = kFullRunSequences;
#endif

char currentSequence[512] = "";

// The commands that have no panel have no OK: they end by doing their work, at once or once they
// have what they need (the selection made before them, a body picked, a double click): the
// boolean replacement and the deletion in context, the colour toggle, the insertions, the
// position import and the technological results' update. A whole run sees each of them end so,
// and each that plays no step (it acts on the selection alone) change the model as it starts.
const std::vector<std::string>& EndedByTheirWork() {
  static const std::vector<std::string> commands = {"QARBoolReplaceCom RemoveOperation",
                                                    "QARPrtBoolDeleteInContextCom",
                                                    "QARPrtChangeColorManagement",
                                                    "QARPrtInsertInNewBodyCom",
                                                    "QARPrtInsertVolumeInNewBodyCom",
                                                    "QARPrtPositionImportCom",
                                                    "QARKSTUESCCPCmd",
                                                    "QARPrtTechResOutputCmd"};
  return commands;
}

// The reset of deleted technological results and the dynamic sectioning started by name end only
// by Escape: neither has an OK or a work of its own to end by.
bool EndsOnlyByEscape(const std::string& gap) {
  for (const char* command : {"QARPrtTechResResetDeletedTRCmd", "QARPrtDynamicSectioningCmd"})
    if (gap == std::string(command) + " was never ended by OK") return true;
  return false;
}

// What a command without a panel leaves of a run's gaps: it has no OK, and one that acts on the
// selection alone no step, but each must be seen doing its work.
std::vector<std::string> GapsWithoutAPanel(const robustness::RobustnessCounts& counts, const std::string& gap) {
  for (const std::string& command : EndedByTheirWork()) {
    if (gap == command + " was never ended by OK")
      return counts.Endings(command, "ended on the way") > 0
                 ? std::vector<std::string>{}
                 : std::vector<std::string>{command + " never did its work"};
    if (gap == command + " never played a step")
      return counts.Marks(command, "changed the model when started") > 0
                 ? std::vector<std::string>{}
                 : std::vector<std::string>{command + " never changed the model when started"};
  }
  if (EndsOnlyByEscape(gap)) return {};
  return {gap};
}

// The thread and tap analysis, played without the switches of its permanent geometry and symbolic
// view, has no OK ending: its OK, labelled Apply, answers the OK update with false and keeps the
// panel open, counting again; only its Cancel, labelled Close, ends it.
bool EndsByCloseWithoutItsSwitches(const std::string& gap) {
  return gap == "QARPrtCreateThreadAnalysisCom was never ended by OK";
}

// What of the user's repertoire a whole run plays, each in some sequence of some command.
const std::vector<std::string>& Repertoire() {
  static const std::vector<std::string> repertoire = {
      // Dimensions shown of the scenes' features, picked and dragged.
      "dimension picked", "dimension dragged",
      // Handles dragged in several steps, single arrows, clicks with modifier keys; the manipulators
      // of object agents.
      "multi-step drag", "single arrow clicked", "click with modifier", "manipulator hovered", "manipulator dragged",
      "manipulator double-clicked",
      // The switches, drawn per sequence, and a setting changed on the way.
      "switch new_manip_3d on", "switch prt_ui_modification on", "switch prt_blend_corner on", "switch prt_ZIV on",
      "switch prt_revol_upto on", "setting changed",
      // The widget selectors' buttons, and the multi-selectors' lists, buttons and tables.
      "selector indicator clicked", "selector remove clicked", "selector replace clicked",
      "multi-selector editor clicked", "multi-selector list opened or closed", "multi-selector remove clicked",
      "multi-selector replace clicked", "multi-selector table clicked", "multi-selector table row removed",
      // Contextual menus read in their fields, and their items chosen there.
      "field menu read", "library item chosen in its field", "host item chosen in a field",
      // The selection before the start, several objects at once, edge chains.
      "preselected", "several preselected", "several objects picked", "edge chain picked",
      // Answers and buttons; the controls of hidden tab pages left alone.
      "question answered Yes", "question answered No", "Close pressed", "Enter pressed", "Help pressed",
      "hidden-page controls left alone",
      // Typed values.
      "typed in range", "typed range end", "typed tiny", "typed infinity", "typed formula",
      // The edit menu on the way.
      "undo during a command", "copy during a command", "cut during a command", "paste during a command",
      "delete during a command",
      // The journal off in a sequence, and the endings checked.
      "journal off", "interrupted: the journal replayed", "ended on the way: the journal replayed",
      "escape on the way: rolled back", "Cancel on the way: rolled back"};
  return repertoire;
}

void TellCurrentSequence() {
  const ssize_t ignored = write(STDERR_FILENO, currentSequence, std::strlen(currentSequence));
  (void)ignored;
}

void OnFatalSignal(int signal) {
  TellCurrentSequence();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void InstallCrashReport() {
#ifdef QAR_HAS_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(TellCurrentSequence);
#endif
  ::signal(SIGSEGV, OnFatalSignal);
  ::signal(SIGABRT, OnFatalSignal);
  ::signal(SIGFPE, OnFatalSignal);
}

int EnvInt(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : otherwise;
}

// One command played on one scene: a test of its own, so that CTest plays them side by side.
struct PlayedCommand {
  const robustness::SceneKind* scene;
  std::string command;
  // Letters, digits and underscores: the scene, two underscores, the command.
  std::string name;
};

void PrintTo(const PlayedCommand& played, std::ostream* out) {
  *out << played.command << " on the " << played.scene->name;
}

const std::vector<PlayedCommand>& PlayedCommands() {
  static const std::vector<PlayedCommand> played = [] {
    std::vector<PlayedCommand> all;
    for (const robustness::SceneKind& scene : robustness::Scenes())
      for (const std::string& command : robustness::StartableCommands(scene))
        all.push_back({&scene, command, QARTestCaseName({scene.name, "", command})});
    return all;
  }();
  return played;
}

// Where each played command leaves its counts for the run's gaps (set by CTest), or empty.
std::filesystem::path CountsFolder() {
  const char* folder = std::getenv("QAR_ROBUSTNESS_COUNTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
}

class RobustnessTest : public QARSessionTest {};
class RandomUserTest : public QARSessionTest, public ::testing::WithParamInterface<PlayedCommand> {};

TEST_P(RandomUserTest, SurvivesRandomUserSequences) {
  const PlayedCommand& played = GetParam();
  const char* onlyScene = std::getenv("QAR_ROBUSTNESS_SCENE");
  const char* onlyCommand = std::getenv("QAR_ROBUSTNESS_COMMAND");
  if ((onlyScene && played.scene->name != std::string(onlyScene)) || (onlyCommand && played.command != onlyCommand))
    GTEST_SKIP() << "not the scene or command asked for";
  InstallCrashReport();
  const int onlySeed = EnvInt("QAR_ROBUSTNESS_SEED", 0);
  const int sequences = EnvInt("QAR_ROBUSTNESS_SEQUENCES", kDefaultSequences);
  const bool verbose = EnvInt("QAR_ROBUSTNESS_VERBOSE", 0) != 0;
  const robustness::SceneKind& scene = *played.scene;
  const std::string& command = played.command;
  const int perCommand = onlySeed ? 1 : std::max(1, sequences / scene.sequenceDivisor);
  robustness::RobustnessCounts counts;
  for (int i = 0; i < perCommand; ++i) {
    const uint32_t seed = onlySeed ? static_cast<uint32_t>(onlySeed) : static_cast<uint32_t>(i + 1);
    const std::string replay = robustness::ReplayLine(scene, command, seed);
    std::snprintf(currentSequence, sizeof currentSequence,
                  "\nrobustness: crashed in %s on the %s, seed %u (replay: %s)\n", command.c_str(), scene.name, seed,
                  replay.c_str());
    const robustness::SequenceResult result = robustness::RunSequence(scene, command, seed);
    counts.Add(robustness::CountedCommand(command), result);
    if (verbose) std::printf("%s", robustness::Describe(scene, command, seed, result).c_str());
    // A known fault's sequence, for the replay of whoever mends it.
    for (const std::string& mark : result.marks)
      if (mark.starts_with("known fault: "))
        std::printf("robustness: %s, in %s on the %s (replay: %s)\n", mark.c_str(), command.c_str(), scene.name,
                    replay.c_str());
    if (!result.failure) continue;
    const robustness::SequenceResult shortest = robustness::Shrink(scene, command, result);
    ADD_FAILURE() << robustness::Describe(scene, command, seed, result) << "shortest failing sequence:\n"
                  << robustness::Describe(scene, command, seed, shortest);
    break;  // one report per command and scene
  }
  currentSequence[0] = '\0';
  std::printf("robustness: %d sequences\n%s", perCommand, counts.Print().c_str());
  // Only a whole run's counts, of at least the sequences CI plays in this build, are read for its gaps.
  if (onlySeed || onlyScene || onlyCommand || sequences < kDefaultSequences || CountsFolder().empty()) return;
  std::filesystem::create_directories(CountsFolder());
  std::ofstream out(CountsFolder() / (played.name + ".counts"));
  counts.Write(out);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomUserTest, ::testing::ValuesIn(PlayedCommands()),
                         [](const ::testing::TestParamInfo<PlayedCommand>& info) { return info.param.name; });

// Over a whole run every command is ended by OK and has every control of its panels acted on, in
// some scene. The commands are played in tests of their own, which leave their counts in the
// folder CTest names; this test, which CTest runs after them, reads them together. Every command
// on every scene leaves its counts of the sequences CI plays in the build; the reach of the
// endings, the controls and the repertoire is read over the full run's sequences, which the
// sanitizer build leaves to the other build (its sequences are the other build's first ones).
TEST_F(RobustnessTest, NoCommandIsLeftWithoutAnOKOrAControlNeverActedOnOverTheWholeRun) {
  const int sequences = EnvInt("QAR_ROBUSTNESS_SEQUENCES", kDefaultSequences);
  if (sequences < kDefaultSequences)
    GTEST_SKIP() << "a run of fewer sequences than the " << kDefaultSequences << " CI plays here shows no gap";
  if (CountsFolder().empty()) GTEST_SKIP() << "QAR_ROBUSTNESS_COUNTS names no folder of counts (ctest sets it)";
  robustness::RobustnessCounts counts;
  for (const PlayedCommand& played : PlayedCommands()) {
    std::ifstream in(CountsFolder() / (played.name + ".counts"));
    if (!in) {
      ADD_FAILURE() << "no counts of " << played.command << " on the " << played.scene->name << " in "
                    << CountsFolder();
      continue;
    }
    counts.Read(in);
  }
  std::printf("robustness: the whole run\n%s", counts.Print().c_str());
  if (sequences < kFullRunSequences) return;
  for (const std::string& found : counts.Gaps())
    if (!EndsByCloseWithoutItsSwitches(found))
      for (const std::string& gap : GapsWithoutAPanel(counts, found)) ADD_FAILURE() << "robustness gap: " << gap;
  for (const std::string& unplayed : counts.Unplayed(Repertoire()))
    ADD_FAILURE() << "robustness gap: the run never played " << unplayed;
}

}  // namespace

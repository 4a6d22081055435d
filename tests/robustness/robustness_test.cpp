// Every command of the library under seeded random user sequences. CI plays a bounded number per
// command; a developer plays more, or replays one failing sequence, through the environment:
//   QAR_ROBUSTNESS_SEQUENCES=2000 build/asan/tests/robustness_tests
//   QAR_ROBUSTNESS_SCENE=<scene> QAR_ROBUSTNESS_COMMAND=<name> QAR_ROBUSTNESS_SEED=<seed>
//   build/asan/tests/robustness_tests
// and QAR_ROBUSTNESS_VERBOSE=1 prints every sequence played. A whole run fails when a command is
// never ended by OK or never has one of its panels' controls acted on (over at least the full run's
// number of sequences).
// A sequence that crashes the process names itself on the way down.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RobustnessCounts.h"
#include "RobustnessRun.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "testkit/QARSessionTest.h"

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
// sanitizer build, several times slower, plays fewer and leaves the reach to the other build.
constexpr int kFullRunSequences = 340;
#ifdef QAR_HAS_SANITIZER_CALLBACK
constexpr int kDefaultSequences = 100;
#else
constexpr int kDefaultSequences = kFullRunSequences;
#endif

char currentSequence[512] = "";

// The fillet launchers drive definition commands that later areas register; until they are
// registered a launcher ends at once in the error panel, so it cannot be ended by OK yet.
bool AwaitsItsDefinitionCommand(const std::string& gap) {
  static const std::vector<std::pair<std::string, std::string>> launchers = {
      {"QARPrtCreateFilletCommand", "QARPrtModifyVarFilletCommand"},
      {"QARPrtCreateVarFilletCommand", "QARPrtModifyVarFilletCommand"},
      {"QARPrtCreateFaceFilletCommand", "QARPrtModifyFaceFilletCommand"},
      {"QARPrtCreateTriFilletCommand", "QARPrtModifyTriFilletCommand"}};
  for (const auto& [launcher, definition] : launchers)
    if (gap == launcher + " was never ended by OK" && !QARClassDictionary::Get().IsRegistered(definition.c_str()))
      return true;
  return false;
}

// Commands that other commands start with what they are to edit (made by class name with a request
// of the caller's): started from nothing, as the harness starts them, they end at once.
bool NeedsItsCallersRequest(const std::string& gap) {
  static const std::vector<std::string> commands = {"QARPrtModifyTriFilletCommand", "QARPrtModifyFaceFilletCommand",
                                                    "QARPrtModifyVarFilletCommand", "QARPrtModifyFilletCommand"};
  for (const std::string& command : commands)
    if (gap == command + " was never ended by OK") return true;
  return false;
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

// Plays a quarter of the run's sequences of command on scene (QAR_ROBUSTNESS_SEQUENCES sets the
// run's count here too), each result seen as it comes; the first failing sequence is reported with
// its shortest form and ends the play.
void PlayQuarterRun(const robustness::SceneKind& scene, const char* command,
                    const std::function<void(const robustness::SequenceResult&)>& seen) {
  const int sequences = EnvInt("QAR_ROBUSTNESS_SEQUENCES", kDefaultSequences);
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(std::max(1, sequences / 4)); ++seed) {
    const robustness::SequenceResult result = robustness::RunSequence(scene, command, seed);
    seen(result);
    if (!result.failure) continue;
    const robustness::SequenceResult shortest = robustness::Shrink(scene, command, result);
    ADD_FAILURE() << robustness::Describe(scene, command, seed, result) << "shortest failing sequence:\n"
                  << robustness::Describe(scene, command, seed, shortest);
    return;
  }
}

class RobustnessTest : public QARSessionTest {};

TEST_F(RobustnessTest, EveryCommandSurvivesRandomUserSequencesInEveryScene) {
  InstallCrashReport();
  const char* onlyScene = std::getenv("QAR_ROBUSTNESS_SCENE");
  const char* onlyCommand = std::getenv("QAR_ROBUSTNESS_COMMAND");
  const int onlySeed = EnvInt("QAR_ROBUSTNESS_SEED", 0);
  const int sequences = EnvInt("QAR_ROBUSTNESS_SEQUENCES", kDefaultSequences);
  const bool verbose = EnvInt("QAR_ROBUSTNESS_VERBOSE", 0) != 0;
  int played = 0;
  robustness::RobustnessCounts counts;
  for (const robustness::SceneKind& scene : robustness::Scenes()) {
    if (onlyScene && scene.name != std::string(onlyScene)) continue;
    const int perCommand = onlySeed ? 1 : std::max(1, sequences / scene.sequenceDivisor);
    for (const std::string& command : robustness::StartableCommands(scene)) {
      if (onlyCommand && command != onlyCommand) continue;
      for (int i = 0; i < perCommand; ++i) {
        const uint32_t seed = onlySeed ? static_cast<uint32_t>(onlySeed) : static_cast<uint32_t>(i + 1);
        std::snprintf(currentSequence, sizeof currentSequence,
                      "\nrobustness: crashed in %s on the %s, seed %u (replay: QAR_ROBUSTNESS_SCENE='%s' "
                      "QAR_ROBUSTNESS_COMMAND='%s' QAR_ROBUSTNESS_SEED=%u)\n",
                      command.c_str(), scene.name, seed, scene.name, command.c_str(), seed);
        const robustness::SequenceResult result = robustness::RunSequence(scene, command, seed);
        ++played;
        counts.Add(robustness::CountedCommand(command), result);
        if (verbose) std::printf("%s", robustness::Describe(scene, command, seed, result).c_str());
        if (!result.failure) continue;
        const robustness::SequenceResult shortest = robustness::Shrink(scene, command, result);
        ADD_FAILURE() << robustness::Describe(scene, command, seed, result) << "shortest failing sequence:\n"
                      << robustness::Describe(scene, command, seed, shortest);
        break;  // one report per command and scene
      }
    }
  }
  currentSequence[0] = '\0';
  RecordProperty("sequences", played);
  std::printf("robustness: %d sequences\n%s", played, counts.Print().c_str());
  // A gap shows only over a whole run.
  if (onlySeed || onlyScene || onlyCommand || sequences < kFullRunSequences) return;
  for (const std::string& gap : counts.Gaps())
    if (!AwaitsItsDefinitionCommand(gap) && !NeedsItsCallersRequest(gap)) ADD_FAILURE() << "robustness gap: " << gap;
}

// The fillet launchers build the older constant-radius definition command under its switch: the
// random user plays that command too, in the creation and in the edit of the edited part's
// constant fillet, and its panel is reached. Each sequence starts from a reset session, so the
// scene sets the switch as it is built.
TEST_F(RobustnessTest, TheOlderConstantFilletCommandSurvivesRandomUserSequencesUnderItsSwitch) {
  InstallCrashReport();
  const robustness::SceneKind scenes[] = {
      {"sample part, older constant fillet",
       +[] {
         force_old_cst_fillet_cmd = 1;
         return robustness::FindScene("sample part")->build();
       },
       1,
       {}},
      {"edited part, older constant fillet",
       +[] {
         force_old_cst_fillet_cmd = 1;
         return robustness::FindScene("edited part")->build();
       },
       1,
       {"EdgeFillet.1"}},
  };
  const char* const commands[] = {"QARPrtCreateFilletCommand", "edit EdgeFillet.1"};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(commands[i]);
    bool reached = false;
    PlayQuarterRun(scenes[i], commands[i], [&reached](const robustness::SequenceResult& result) {
      for (const auto& [control, owner] : result.panelOwners) reached |= owner == "QARPrtModifyFilletCommand";
    });
    EXPECT_TRUE(reached);
  }
}

// The host starts the automatic fillet command with the shape context's argument where the user
// works on surfaces: the random user plays it on the edited part, whose surface it can pick; the
// edited part's shape-context automatic fillet has its edit played with the scene.
TEST_F(RobustnessTest, TheShapeContextAutomaticFilletSurvivesRandomUserSequences) {
  InstallCrashReport();
  const robustness::SceneKind scene{"edited part, shape context",
                                    +[] {
                                      QARUserEventDriver::Scene edited = robustness::FindScene("edited part")->build();
                                      edited.pickables.push_back({edited.part->FindByName("Surface.1"), {}});
                                      return edited;
                                    },
                                    1,
                                    {}};
  const char* const command = "QARPrtModifyAutoFilletCommand SHAPE";
  bool endedByOK = false;
  PlayQuarterRun(scene, command,
                 [&endedByOK](const robustness::SequenceResult& result) { endedByOK |= result.ending == "OK"; });
  EXPECT_TRUE(endedByOK);
}

// The variable fillet of a shape design takes the ends combo and the support trim of its panel:
// the random user plays its creation with the shape context's argument on the edited part, and
// some sequence ends by OK with a journal that replays.
TEST_F(RobustnessTest, TheShapeContextVariableFilletSurvivesRandomUserSequences) {
  InstallCrashReport();
  const robustness::SceneKind scene{
      "edited part, shape context", +[] { return robustness::FindScene("edited part")->build(); }, 1, {}};
  const char* const command = "QARPrtCreateVarFilletCommand SHAPE";
  bool endedByOK = false;
  PlayQuarterRun(scene, command,
                 [&endedByOK](const robustness::SequenceResult& result) { endedByOK |= result.ending == "OK"; });
  EXPECT_TRUE(endedByOK);
}

}  // namespace

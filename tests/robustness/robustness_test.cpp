// Every command of the library under seeded random user sequences. CI plays a bounded number per
// command; a developer plays more, or replays one failing sequence, through the environment:
//   QAR_ROBUSTNESS_SEQUENCES=2000 build/asan/tests/robustness_tests
//   QAR_ROBUSTNESS_COMMAND=<name> QAR_ROBUSTNESS_SEED=<seed> build/asan/tests/robustness_tests
// and QAR_ROBUSTNESS_VERBOSE=1 prints every sequence played.
// A sequence that crashes the process names itself on the way down.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "RobustnessRun.h"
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

constexpr int kDefaultSequences = 25;

char currentSequence[512] = "";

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

class RobustnessTest : public QARSessionTest {};

TEST_F(RobustnessTest, EveryCommandSurvivesRandomUserSequences) {
  InstallCrashReport();
  const char* onlyCommand = std::getenv("QAR_ROBUSTNESS_COMMAND");
  const int onlySeed = EnvInt("QAR_ROBUSTNESS_SEED", 0);
  const int sequences = onlySeed ? 1 : EnvInt("QAR_ROBUSTNESS_SEQUENCES", kDefaultSequences);
  const bool verbose = EnvInt("QAR_ROBUSTNESS_VERBOSE", 0) != 0;
  int played = 0;
  const std::vector<std::string> commands = robustness::StartableCommands();
  for (const std::string& command : commands) {
    if (onlyCommand && command != onlyCommand) continue;
    for (int i = 0; i < sequences; ++i) {
      const uint32_t seed = onlySeed ? static_cast<uint32_t>(onlySeed) : static_cast<uint32_t>(i + 1);
      std::snprintf(currentSequence, sizeof currentSequence,
                    "\nrobustness: crashed in %s, seed %u (replay: QAR_ROBUSTNESS_COMMAND=%s QAR_ROBUSTNESS_SEED=%u)\n",
                    command.c_str(), seed, command.c_str(), seed);
      const robustness::SequenceResult result = robustness::RunSequence(command, seed);
      ++played;
      if (verbose) std::printf("%s", robustness::Describe(command, seed, result).c_str());
      if (!result.failure) continue;
      const robustness::SequenceResult shortest = robustness::Shrink(command, result);
      ADD_FAILURE() << robustness::Describe(command, seed, result) << "shortest failing sequence:\n"
                    << robustness::Describe(command, seed, shortest);
      break;  // one report per command
    }
  }
  currentSequence[0] = '\0';
  RecordProperty("sequences", played);
  std::printf("robustness: %d sequences over %zu commands\n", played, commands.size());
}

}  // namespace

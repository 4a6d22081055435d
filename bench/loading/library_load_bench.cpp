// Loading the library as a host does: opened with dlopen in a fresh process (the platform layer
// already loaded), its static registrations run then. Compared with a plain library exporting as
// many functions and registering nothing: the registrations must cost a constant per entry, not a
// walk of the library's symbols per entry. Each iteration forks; the child times its dlopen.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "qar/objectmodeler.h"

namespace {

// The time the child took to open path, in seconds; negative when it could not.
double TimedLoadInAFreshProcess(const char* path) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const auto begin = std::chrono::steady_clock::now();
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    const int64_t ns =
        handle ? std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin).count()
               : -1;
    const ssize_t written = write(fds[1], &ns, sizeof ns);
    _exit(written == sizeof ns ? 0 : 1);
  }
  close(fds[1]);
  int64_t ns = -1;
  if (child < 0 || read(fds[0], &ns, sizeof ns) != sizeof ns) ns = -1;
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return static_cast<double>(ns) / 1e9;
}

void Load(benchmark::State& state, const char* path) {
  // The platform layer is loaded and started before the library, as in the host.
  benchmark::DoNotOptimize(QARClassDictionary::Get().GetCounts());
  for (auto _ : state) {
    const double seconds = TimedLoadInAFreshProcess(path);
    if (seconds < 0) return state.SkipWithError(dlerror() ? dlerror() : "cannot load");
    state.SetIterationTime(seconds);
  }
}

void BM_LoadTheLibrary(benchmark::State& state) { Load(state, VELMORUI_PATH); }
void BM_LoadAPlainLibraryOfTheSameSize(benchmark::State& state) { Load(state, PLAIN_LIBRARY_PATH); }
BENCHMARK(BM_LoadTheLibrary)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadAPlainLibraryOfTheSameSize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

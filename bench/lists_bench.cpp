// The platform's lists: RemoveDuplicates on n entries of which half are repeats. Its cost per
// entry (counter "per_entry", seconds) must stay the same from 1,000 to 100,000 entries.
#include <benchmark/benchmark.h>

#include "qar/lists.h"

namespace {

template <class List, class Make>
void RemoveDuplicatesPerEntry(benchmark::State& state, Make make) {
  const int n = static_cast<int>(state.range(0));
  List source;
  for (int i = 0; i < n; ++i) source.Append(make(i % (n / 2 + 1)));
  for (auto _ : state) {
    state.PauseTiming();
    List list = source;
    state.ResumeTiming();
    benchmark::DoNotOptimize(list.RemoveDuplicates());
  }
  state.counters["per_entry"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RemoveDuplicatesOfStrings(benchmark::State& state) {
  RemoveDuplicatesPerEntry<QARListValQARString>(state, [](int i) { return QARString(std::to_string(i).c_str()); });
}
void BM_RemoveDuplicatesOfPointers(benchmark::State& state) {
  static char objects[100001];
  RemoveDuplicatesPerEntry<QARRawCollPV>(state, [](int i) { return static_cast<void*>(&objects[i]); });
}
BENCHMARK(BM_RemoveDuplicatesOfStrings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveDuplicatesOfPointers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmarks' entry point: the usual flags, the console report and the growth goals;
// fails when a benchmark stopped with an error.
#include "RatioReporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.AnyError() ? 1 : 0;
}

// A pad creation as the user makes it (start the command by its name, pick the profile in the
// tree, OK) on a part of 10 and of 10,000 features, sketches and pads or sketches only, whose
// cost must not depend on the size of the part nor on how many features of one kind it holds;
// and a part built by as many creations, whose time per feature must stay flat.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "prism/QARPrtCreatePrismCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/engine.h"
#include "qar/undo.h"

namespace {

constexpr const char* kPadCreation = "QARPrtCreatePrtPadCom";
constexpr const char* kPocketCreation = "QARPrtCreatePrtPocketCom";

// One pad (or pocket) created on the scene's profile; answers whether it was.
bool CreatePad(const FeaturePartScene& scene, const char* command = kPadCreation) {
  auto* creation = dynamic_cast<QARPrtCreatePrismCom*>(QARCommandSelector::Get().StartCommand(command));
  if (!creation || !FeaturePartScene::PickInTree(scene.Profile())) return false;
  QARPrtModifyPrismCom* definition = creation->GetDefinitionCommand();
  return definition && definition->PushOKButton() && !QARCommandSelector::Get().IsRunning(creation);
}

// Pads (or pockets) created one after the other on scene, the part rolled back after each.
void CreatePadsOn(benchmark::State& state, const FeaturePartScene& scene, const char* command = kPadCreation) {
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  for (auto _ : state) {
    if (!CreatePad(scene, command)) state.SkipWithError("the feature was not created");
    // The next creation finds the part as it was.
    state.PauseTiming();
    QARUndoLog::Get().RollbackTo(mark);
    state.ResumeTiming();
  }
}

void BM_PadCreated(benchmark::State& state) { CreatePadsOn(state, FeaturePartScene(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_PadCreated)->Arg(10)->Arg(10000);
const bool creationGoal = RatioReporter::AddGoal("BM_PadCreated", 1.2);

void BM_PadCreatedAmongSketches(benchmark::State& state) {
  CreatePadsOn(state, FeaturePartScene(static_cast<int>(state.range(0)), FeaturePartScene::Filler::Sketches));
}
BENCHMARK(BM_PadCreatedAmongSketches)->Arg(10)->Arg(10000);
const bool creationAmongSketchesGoal = RatioReporter::AddGoal("BM_PadCreatedAmongSketches", 1.2);

// A pocket takes the shape before it as its input.
void BM_PocketCreatedAmongSketches(benchmark::State& state) {
  CreatePadsOn(state, FeaturePartScene(static_cast<int>(state.range(0)), FeaturePartScene::Filler::Sketches),
               kPocketCreation);
}
BENCHMARK(BM_PocketCreatedAmongSketches)->Arg(10)->Arg(10000);
const bool pocketAmongSketchesGoal = RatioReporter::AddGoal("BM_PocketCreatedAmongSketches", 1.2);

void BM_PartBuiltPadByPad(benchmark::State& state) {
  const int pads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      FeaturePartScene scene(3);
      state.ResumeTiming();
      for (int i = 0; i < pads; ++i)
        if (!CreatePad(scene)) state.SkipWithError("a pad was not created");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pads);
}
BENCHMARK(BM_PartBuiltPadByPad)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
const bool buildGoal = RatioReporter::AddGoal("BM_PartBuiltPadByPad", 1.2, true);

}  // namespace

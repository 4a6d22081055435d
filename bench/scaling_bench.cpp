// The scaling's hot spot: a scaling created on a part of 10 and of 10,000 features. The creation
// takes the corner picked, makes the scaling through the part's factory, journals it and opens its
// panel on it; the cancel that follows undoes it, so that each iteration starts from the same part.
// What it costs must not depend on the features the part has.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "scaling/QARPrtCreateScalingCom.h"
#include "scaling/QARPrtModifyScalingCommand.h"
#include "testkit/QARUserGestures.h"

namespace {

// Argument: the features of the part.
void BM_ScalingCreated(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARSpecObject* pad = scene.Part()->FindByName("Pad.1");
    QARMacroJournal::StartRecording();
    for (auto _ : state) {
      const QARUserEvent creation;
      QARCommand* command = QARCommandSelector::Get().StartCommand(new QARPrtCreateScalingCom);
      QARPickInView(pad, "Top/Front/Left");
      auto* created = dynamic_cast<QARPrtCreateScalingCom*>(command);
      if (!created || !created->GetDefinition()->GiveMyFeature()) state.SkipWithError("no scaling was made");
      QARCommandSelector::Get().CancelInnermostCommand();
    }
    QARMacroJournal::StopRecording();
  }
  QARResetSession();
}
BENCHMARK(BM_ScalingCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool creationGoal = RatioReporter::AddGoal("BM_ScalingCreated", 1.2);

}  // namespace

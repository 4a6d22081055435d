// Insert in a new body over a list of 10 and of 1,000 selected features: ordering them, checking
// each, and moving them into the new body must cost the same per feature whatever the list's size.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "testkit/QARUserGestures.h"

namespace {

// Argument: the features selected, every feature of the main body; the time is per feature.
void BM_InsertInNewBody(benchmark::State& state) {
  QARResetSession();
  const int features = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      FeaturePartScene scene(features);
      QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(scene.Part())->GetMainTool().get());
      for (const QARSpecObject_var& feature : body->GetChildren()) QARPreselect(feature.get());
      state.ResumeTiming();
      QARCommandSelector::Get().StartCommand("QARPrtInsertInNewBodyCom");
      state.PauseTiming();
      if (!body->GetChildren().empty() && body->GetChildren().back()->GetType().str() != "Assemble")
        state.SkipWithError("the features were not inserted in a new body");
    }
    QARResetSession();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertInNewBody)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool insertGoal = RatioReporter::AddGoal("BM_InsertInNewBody", 1.2, true);

}  // namespace

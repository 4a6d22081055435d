// The explode of a rectangular pattern of Pad.1 of 10 and of 1,000 instances: its copies, each
// moved to its instance, the pattern deleted and the part updated. Its cost per instance must stay
// flat (the explode is linear in the instances).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

// Argument: the instances of the pattern (10 in a row); the time is per instance.
void BM_PatternExploded(benchmark::State& state) {
  QARResetSession();
  {
    const QARSamplePart sample = QARBuildSamplePart();
    QARSpecObject* first = QARSceneBuilder::AddLine("Line.X", sample.part, {0, 0, 0}, {10, 0, 0});
    QARSpecObject* second = QARSceneBuilder::AddLine("Line.Y", sample.part, {0, 0, 0}, {0, 10, 0});
    const int instances = static_cast<int>(state.range(0));
    QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
    const QARISpecObject_var pattern =
        QARIPrtPatternFactory_var(sample.part)
            ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(first), QARISpecObject_var(second),
                                10, instances / 10, 150.0, 80.0);
    QARFrmEditor::OpenEditor(sample.part);
    const auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(QARSpecObject::From(pattern.get())));
    QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
    for (auto _ : state) {
      cso->Empty();
      cso->AddElement(path.get());
      QARCommandSelector::Get().StartCommand("QARPrtExplodePatternCommand");
      state.PauseTiming();
      if (sample.part->FindByName(QARSpecObject::From(pattern.get())->GetName().str().c_str()))
        state.SkipWithError("the pattern was not exploded");
      // The explode is one change: one undo brings the pattern back for the next round.
      QARCommandSelector::Get().UndoLastChange();
      QARProcessDelayedDestructions();
      state.ResumeTiming();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_PatternExploded)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool explodeGoal = RatioReporter::AddGoal("BM_PatternExploded", 1.2, true);

}  // namespace

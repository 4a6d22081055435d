// The circular pattern's hot spot: a change of the angular spacing of a pattern of 10 and of
// 1,000 instances, with the instance handles and the preview it rebuilds, whose cost per instance
// must stay flat.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// A circular pattern of Pad.1 of the scene's part about a line along z, of count instances.
QARISpecObject_var CircularPatternOfPad(const FeaturePartScene& scene, int count) {
  QARSpecObject* part = scene.Part();
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* axis = QARSceneBuilder::AddLine("Line.Z", body, {0, 0, 0}, {0, 0, 10});
  const QARISpecObject_var pattern =
      QARIPrtPatternFactory_var(part)->CreateCircPattern(QARISpecObject_var(part->FindByName("Pad.1")));
  const QARICircPatt_var circ(pattern);
  circ->SetAxialReference(QARISpecObject_var(axis));
  circ->GetAngularCountParameter()->Valuate(count);
  return pattern;
}

// The definition command started on the pattern, as its edit starts it.
QARPrtModifyCircularPatternCommand* Started(const QARISpecObject_var& pattern) {
  auto* command = new QARPrtModifyCircularPatternCommand(0, 0);
  command->SetPattern(pattern);
  return static_cast<QARPrtModifyCircularPatternCommand*>(QARCommandSelector::Get().StartCommand(command));
}

// Argument: the instances of the pattern; the time is per instance.
void BM_CircPatternSpacingChanged(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(3);
    const int count = static_cast<int>(state.range(0));
    const QARISpecObject_var pattern = CircularPatternOfPad(scene, count);
    QARPrtModifyCircularPatternCommand* command = Started(pattern);
    const QARIQvoParm_var spacing = QARICircPatt_var(pattern)->GetAngularSpacingParameter();
    if (!command || !spacing) state.SkipWithError("the pattern's command did not start");
    double value = 0.3;
    for (auto _ : state) {
      // One change is one user event: the handles it replaces are freed when it ends.
      const QARUserEvent change;
      value = value == 0.3 ? 0.35 : 0.3;
      spacing->Valuate(value);
      command->PushButtonOK(nullptr);
    }
    if (command && static_cast<int>(command->GetInstanceHandles().Size()) != count)
      state.SkipWithError("a handle per instance was not rebuilt");
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_CircPatternSpacingChanged)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool spacingGoal = RatioReporter::AddGoal("BM_CircPatternSpacingChanged", 1.2, true);

}  // namespace

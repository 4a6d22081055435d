// The rectangular pattern's hot spots. A change of a spacing or of a count of a pattern of 10 x 10
// and of 100 x 100 instances, with the instance handles and the preview it rebuilds, whose cost per
// instance must stay flat; and opening the pattern's definition command (its panel, handles and
// preview) on a part of 10 and of 10,000 features, whose cost must not depend on the part's size.
#include <benchmark/benchmark.h>

#include <cmath>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// A pattern of Pad.1 of the scene's part along x and y, of count x count instances.
QARISpecObject_var PatternOfPad(const FeaturePartScene& scene, int count) {
  QARSpecObject* part = scene.Part();
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* first = QARSceneBuilder::AddLine("Line.X", body, {0, 0, 0}, {10, 0, 0});
  QARSpecObject* second = QARSceneBuilder::AddLine("Line.Y", body, {0, 0, 0}, {0, 10, 0});
  return QARIPrtPatternFactory_var(part)->CreateRectPattern(QARISpecObject_var(part->FindByName("Pad.1")),
                                                            QARISpecObject_var(first), QARISpecObject_var(second),
                                                            count, count, 150.0, 80.0);
}

// The definition command started on the pattern, as its edit starts it.
QARPrtModifyRectangularPatternCommand* Started(const QARISpecObject_var& pattern) {
  auto* command = new QARPrtModifyRectangularPatternCommand(0, 0);
  command->SetPattern(pattern);
  return static_cast<QARPrtModifyRectangularPatternCommand*>(QARCommandSelector::Get().StartCommand(command));
}

// Argument: the instances of the pattern (a square grid); the time is per instance.
void BM_RectPatternSpacingChanged(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(3);
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(state.range(0)))));
    const QARISpecObject_var pattern = PatternOfPad(scene, side);
    QARPrtModifyRectangularPatternCommand* command = Started(pattern);
    const QARIQvoParm_var spacing = QARIRectPatt_var(pattern)->GetSpacingParameter(1);
    if (!command || !spacing) state.SkipWithError("the pattern's command did not start");
    double value = 150.0;
    for (auto _ : state) {
      // One change is one user event: the handles it replaces are freed when it ends.
      const QARUserEvent change;
      value = value == 150.0 ? 160.0 : 150.0;
      spacing->Valuate(value);
      command->PushButtonOK(nullptr);
    }
    // The item's own position has a hidden handle: a pattern made now stands at the level that
    // gives it one.
    if (command && static_cast<int>(command->GetInstanceHandles().Size()) != side * side)
      state.SkipWithError("a handle per instance was not rebuilt");
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_RectPatternSpacingChanged)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool spacingGoal = RatioReporter::AddGoal("BM_RectPatternSpacingChanged", 1.2, true);

// Argument: the features of the part.
void BM_RectPatternOpened(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    const QARISpecObject_var pattern = PatternOfPad(scene, 3);
    for (auto _ : state) {
      if (!Started(pattern)) state.SkipWithError("the pattern's command did not start");
      QARCommandSelector::Get().CancelInnermostCommand();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_RectPatternOpened)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool openingGoal = RatioReporter::AddGoal("BM_RectPatternOpened", 1.2);

}  // namespace

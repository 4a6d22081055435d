// The user pattern's hot spots: a change of the instance count of a user pattern at 10 and at
// 1,000 positions, with the instance handles and the preview it rebuilds, and the check of its
// positions for overlaps at 500 and 5,000 distinct points, whose costs per position must stay flat.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/knowledge.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "testkit/QARSceneBuilder.h"
#include "userpattern/PositionOverlaps.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"

namespace {

// A user pattern of Pad.1 of the scene's part at count points in a row.
QARISpecObject_var PatternOfPad(const FeaturePartScene& scene, int count) {
  QARSpecObject* part = scene.Part();
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARListValQARISpecObject_var positions;
  for (int k = 0; k < count; ++k) {
    const std::string name = "Point." + std::to_string(k + 1);
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name.c_str(), 150.0 * (k + 1), 0, 0));
    body->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
    positions.Append(QARISpecObject_var(point.get()));
  }
  const QARISpecObject_var pattern =
      QARIPrtPatternFactory_var(part)->CreateUserPattern(QARISpecObject_var(part->FindByName("Pad.1")));
  QARIUserPatt_var(pattern)->ModifyPositionsList(positions);
  return pattern;
}

// The definition command started on the pattern, as its edit starts it.
QARPrtModifyUserPatternCommand* Started(const QARISpecObject_var& pattern) {
  auto* command = new QARPrtModifyUserPatternCommand(0, 0);
  command->SetPattern(pattern);
  return static_cast<QARPrtModifyUserPatternCommand*>(QARCommandSelector::Get().StartCommand(command));
}

// Argument: the positions of the pattern; the time is per position.
void BM_UserPatternCountChanged(benchmark::State& state) {
  QARResetSession();
  prt_pattern_3d = 1;
  {
    FeaturePartScene scene(3);
    const int positions = static_cast<int>(state.range(0));
    const QARISpecObject_var pattern = PatternOfPad(scene, positions);
    QARPrtModifyUserPatternCommand* command = Started(pattern);
    const QARIQvoParm_var count = QARIUserPatt_var(pattern)->GetInstanceCountParameter();
    if (!command || !count) state.SkipWithError("the pattern's command did not start");
    int value = positions + 1;
    for (auto _ : state) {
      // One change is one user event: the handles it replaces are freed when it ends.
      const QARUserEvent change;
      value = value == positions + 1 ? positions + 2 : positions + 1;
      count->Valuate(value);
      command->PushButtonOK(nullptr);
    }
    if (command && static_cast<int>(command->GetInstanceHandles().Size()) != positions)
      state.SkipWithError("a handle per position was not rebuilt");
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_UserPatternCountChanged)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool countGoal = RatioReporter::AddGoal("BM_UserPatternCountChanged", 1.2, true);

// Argument: the distinct points checked; the time is per point. A check that compared every pair
// would cost ten times as much per point at the larger argument.
void BM_UserPatternOverlapsFound(benchmark::State& state) {
  QARResetSession();
  {
    const int count = static_cast<int>(state.range(0));
    std::vector<QARBaseUnknown_var> held;
    QARListValQARISpecObject_var elements;
    for (int k = 0; k < count; ++k) {
      QARSpecObject* point = QARCreateZeroDimResult("P", k, 2.0 * k, 0.0);
      held.push_back(QARBaseUnknown_var::Adopt(point));
      elements.Append(QARISpecObject_var(point));
    }
    for (auto _ : state)
      if (PositionOverlaps::Find(elements).Size() != 0) state.SkipWithError("distinct points were found overlapping");
  }
  QARResetSession();
}
BENCHMARK(BM_UserPatternOverlapsFound)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
const bool overlapsGoal = RatioReporter::AddGoal("BM_UserPatternOverlapsFound", 2.0, true);

}  // namespace

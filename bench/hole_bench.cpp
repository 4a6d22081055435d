// The hole as the user works on it: the creation command opening its panel on the box's top face
// and one value typed in it, on a part of 10 and of 10,000 features, whose cost must not depend on
// the size of the part; and one drag step of the bottom handle, which updates the hole once.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "hole/QARPrtCreateHoleCom.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "qar/paramframe.h"
#include "qar/undo.h"
#include "testkit/QARTestParts.h"

namespace {

// The creation command on the top face of Pad.1, its panel open; null when it did not open.
QARPrtModifyHoleCom* OpenHolePanel(const FeaturePartScene& scene) {
  auto* creation = dynamic_cast<QARPrtCreateHoleCom*>(QARCommandSelector::Get().StartCommand("QARPrtCreateHoleCom"));
  if (!creation) return nullptr;
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(scene.Part()->FindByName("Pad.1"), "Top"));
  QARCommandSelector::Get().OfferPick(path.get());
  QARPrtModifyHoleCom* definition = creation->GetDefinitionCommand();
  return definition && definition->GetHole() ? definition : nullptr;
}

bool TypeDepth(QARPrtModifyHoleCom* definition, double depth) {
  auto* panel = dynamic_cast<QARDialog*>(definition->GiveMyPanel());
  auto* editor = panel ? dynamic_cast<QARQvoParamFrame*>(panel->FindDialog("Depth")) : nullptr;
  return editor && editor->TypeValue(depth);
}

void BM_HolePanelOpenedAndOneValueTyped(benchmark::State& state) {
  FeaturePartScene scene(static_cast<int>(state.range(0)));
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  for (auto _ : state) {
    QARPrtModifyHoleCom* definition = OpenHolePanel(scene);
    if (!definition || !TypeDepth(definition, 15.0)) state.SkipWithError("the hole's panel took no depth");
    // The next creation finds the part as it was.
    state.PauseTiming();
    QARCommandSelector::Get().CancelInnermostCommand();
    QARUndoLog::Get().RollbackTo(mark);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HolePanelOpenedAndOneValueTyped)->Arg(10)->Arg(10000);
const bool panelGoal = RatioReporter::AddGoal("BM_HolePanelOpenedAndOneValueTyped", 1.2);

void BM_HoleBottomHandleDragStep(benchmark::State& state) {
  FeaturePartScene scene(10);
  QARPrtModifyHoleCom* definition = OpenHolePanel(scene);
  if (!definition) {
    state.SkipWithError("the hole's panel did not open");
    return;
  }
  QARPrtHoleBottomAgent* handle = definition->GetBottomHandle();
  QARSpecObject* hole = QARSpecObject::From(definition->GetHole());
  if (!handle->BeginDrag()) {
    state.SkipWithError("the handle took no drag");
    return;
  }
  const int updates = QARMfUpdateControl::GetUpdateCount(hole);
  double delta = 0.5;
  for (auto _ : state) {
    if (!handle->DragBy(delta)) state.SkipWithError("the handle took no drag step");
    delta = -delta;
  }
  handle->EndDrag();
  state.counters["updates_per_step"] =
      static_cast<double>(QARMfUpdateControl::GetUpdateCount(hole) - updates) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoleBottomHandleDragStep);

}  // namespace

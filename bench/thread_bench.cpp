// The thread as the user works on it: the creation command taking a cylinder's lateral face and
// top on a part of 10 and of 10,000 features, whose cost must not depend on the size of the part;
// and a row of the thread's standard chosen in a standard of 10 and of 10,000 rows, which must not
// depend on the number of rows.
#include <benchmark/benchmark.h>

#include <string>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "qar/standards.h"
#include "qar/undo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "thread/QARPrtCreateThreadCom.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/ThreadStandards.h"

namespace {

QARSpecObject* AddCylinder(const FeaturePartScene& scene) {
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(scene.Part())->GetMainTool().get());
  return QARSceneBuilder::AddCylinder("Cylinder.Thread", body, {200, 0, 0}, 10, 30);
}

QARHandle<QARPathElement> PathOf(QARSpecObject* feature, const char* label) {
  return QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(feature, label));
}

bool Pick(const QARHandle<QARPathElement>& path) { return QARCommandSelector::Get().OfferPick(path.get()) != nullptr; }

void BM_ThreadPanelOpenedOnACylinder(benchmark::State& state) {
  FeaturePartScene scene(static_cast<int>(state.range(0)));
  QARSpecObject* cylinder = AddCylinder(scene);
  // The paths the view gives for the two picks, made once: the view's own search is not timed.
  const QARHandle<QARPathElement> lateral = PathOf(cylinder, "Lateral");
  const QARHandle<QARPathElement> top = PathOf(cylinder, "Top");
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  for (auto _ : state) {
    auto* creation =
        dynamic_cast<QARPrtCreateThreadCom*>(QARCommandSelector::Get().StartCommand("QARPrtCreateThreadCom"));
    if (!creation || !Pick(lateral) || !Pick(top)) state.SkipWithError("the thread took no support and limit");
    // The next creation finds the part as it was.
    state.PauseTiming();
    QARCommandSelector::Get().CancelInnermostCommand();
    QARUndoLog::Get().RollbackTo(mark);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThreadPanelOpenedOnACylinder)->Arg(10)->Arg(10000);
const bool panelGoal = RatioReporter::AddGoal("BM_ThreadPanelOpenedOnACylinder", 1.2);

void BM_ThreadStandardRowChosen(benchmark::State& state) {
  FeaturePartScene scene(10);
  QARThreadStandardTable table{"Bench_Standard", "bench.txt", "mm", {}};
  for (long i = 0; i < state.range(0); ++i)
    table.rows.push_back({"B" + std::to_string(i), 1.0 + static_cast<double>(i), 0.5});
  QARRegisterThreadStandard(table);
  QARISpecObject_var thread = QARIPrtFactory_var(scene.Part())->CreateThread();
  QARUnicodeString name("Bench_Standard");
  QARISpecObject_var design;
  GetOrCreateStandardTable(thread, name, design);
  if (!design) {
    state.SkipWithError("the standard gave no design table");
    return;
  }
  int row = 1;
  for (auto _ : state) {
    int chosen = row;
    ApplyStandardRow(thread, design, chosen);
    if (chosen != row) state.SkipWithError("the row was not applied");
    row = row == 1 ? static_cast<int>(state.range(0)) : 1;
  }
}
BENCHMARK(BM_ThreadStandardRowChosen)->Arg(10)->Arg(10000);
const bool rowGoal = RatioReporter::AddGoal("BM_ThreadStandardRowChosen", 1.2);

}  // namespace

// The split's hot spot: a split made on a part of 10 and of 10,000 features: the command started
// by its dictionary name creates the split, the user picks a plane as its splitting element, and
// the split is made with OK. What it costs must not depend on the part's size.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/features/part.h"
#include "qar/features/split.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"

namespace {

// Argument: the features of the part.
void BM_SplitCreated(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARSpecObject* part = scene.Part();
    QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.Cut", part, QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
    QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
    QARScriptedUser user(part);
    for (auto _ : state) {
      if (!user.Start("QARPrtModifySplitCom", "PART") || !FeaturePartScene::PickInTree(plane))
        state.SkipWithError("the split did not take the plane");
      user.OK();
      state.PauseTiming();
      // The next split is made on a part of the same size.
      for (const auto& child : body->GetChildren())
        if (child->IsSubTypeOf("Split")) {
          QARSpecObject_var made(child.get());
          body->RemoveChild(made.get());
          break;
        }
      state.ResumeTiming();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_SplitCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool creationGoal = RatioReporter::AddGoal("BM_SplitCreated", 1.2);

}  // namespace

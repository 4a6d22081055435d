// The dynamic sectioning's hot spot: one step of the cursor dragged over the part, the plane
// symbol placed again for the face under it, on a part of 10 and of 10,000 features, whose cost
// must not depend on the part's size.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/engine.h"
#include "qar/features/hole.h"
#include "qar/layout.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "testkit/QARTestParts.h"

namespace {

// Argument: the features of the part.
void BM_SectioningDragStep(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARFrmLayout::GetCurrentLayout()->OpenWindow();
    QARSpecObject* pad = scene.Part()->FindByName("Pad.1");
    QARCommand* command = QARCommandSelector::Get().StartCommand("QARPrtDynamicSectioningCmd");
    if (!command || !QARCommandSelector::Get().IsRunning(command) || !pad)
      state.SkipWithError("the sectioning did not start");
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(pad, "Top"));
    auto* at = new QARGraphicElementIntersection(QARMathPoint(40, 20, 20));
    path->AddChildElement(at);
    at->Release();
    int keys = 0;
    for (auto _ : state) {
      // The keys change at each step, so that each step places the symbol anew.
      keys ^= 0x1;
      if (!QARCommandSelector::Get().OfferPreselection(path.get(), keys)) state.SkipWithError("the cursor was ignored");
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_SectioningDragStep)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool dragGoal = RatioReporter::AddGoal("BM_SectioningDragStep", 1.2);

}  // namespace

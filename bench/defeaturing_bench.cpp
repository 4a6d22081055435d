// The defeaturing's hot spots: one filter run on a solid of 100 and of 10,000 faces, which looks
// at each face once, and what the built defeaturing says it took off the result (here the top and
// the bottom), which costs the faces taken off whatever the faces of the solid.
#include <benchmark/benchmark.h>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "qar/errors.h"
#include "qar/features/defeaturing.h"
#include "qar/features/privatefactory.h"
#include "testkit/QARTestParts.h"

namespace {

// A defeaturing of a prism of faces faces with one hole filter whose range finds the faces whose
// boundary is between 600 and 700 long: the prism's top and bottom.
QARIPrtDefeaturing_var DefeaturingOfPrism(const QARTestBoxPart& box, int faces) {
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(faces - 2)));
  const QARIPrtPrivateFactory_var factory(box.part->GetFeatContainer().get());
  const QARIPrtDefeaturing_var defeaturing(factory ? factory->CreateDefeaturing(1).get() : nullptr);
  if (!defeaturing || FAILED(defeaturing->AddFilter(strDefeaturingHoleFilter, 1))) return QARIPrtDefeaturing_var();
  QARIPrtDefeaturingFilter_var filter;
  defeaturing->GetFilter(1, filter);
  const QARIPrtDefeaturingFilterWithRange_var values(filter.get());
  values->SetMinimum(600.0, strDefeaturingDefaultRange);
  values->SetMaximum(700.0, strDefeaturingDefaultRange);
  values->ActivateMinimum(strDefeaturingDefaultRange, 1);
  values->ActivateMaximum(strDefeaturingDefaultRange, 1);
  return defeaturing;
}

// Argument: the faces of the solid.
void BM_DefeaturingFilterRun(benchmark::State& state) {
  const int faces = static_cast<int>(state.range(0));
  QARResetSession();
  {
    const QARTestBoxPart box = QARBuildBoxPart();
    const QARIPrtDefeaturing_var defeaturing = DefeaturingOfPrism(box, faces);
    QARIPrtDefeaturingFilter_var filter;
    if (defeaturing) defeaturing->GetFilter(1, filter);
    const auto* body = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
    if (!filter || !body) {
      state.SkipWithError("the defeaturing has no filter");
      return;
    }
    for (auto _ : state) {
      const std::vector<QARFace*> found = filter->FindFaces(*body);
      if (found.size() != 2) state.SkipWithError("the filter did not find the top and the bottom");
      benchmark::DoNotOptimize(found.data());
    }
  }
  QARResetSession();
}
BENCHMARK(BM_DefeaturingFilterRun)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool runGoal = RatioReporter::AddGoal("BM_DefeaturingFilterRun", 1.2, true);

// Argument: the faces of the solid. The defeaturing is built once; each iteration reads what it
// took off.
void BM_DefeaturingFacesTakenOff(benchmark::State& state) {
  const int faces = static_cast<int>(state.range(0));
  QARResetSession();
  {
    const QARTestBoxPart box = QARBuildBoxPart();
    const QARIPrtDefeaturing_var defeaturing = DefeaturingOfPrism(box, faces);
    const QARISpecObject_var feature(defeaturing.get());
    if (!feature) {
      state.SkipWithError("the defeaturing was not made");
      return;
    }
    if (QARError* error = QARXHContext::Catch([&] { feature->Update(); })) error->Flush();
    for (auto _ : state) {
      const std::vector<QARFace*> takenOff = defeaturing->GetRemovedFaces();
      if (takenOff.size() != 2) state.SkipWithError("the defeaturing took off another count");
      benchmark::DoNotOptimize(takenOff.data());
    }
  }
  QARResetSession();
}
BENCHMARK(BM_DefeaturingFacesTakenOff)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool takenOffGoal = RatioReporter::AddGoal("BM_DefeaturingFacesTakenOff", 1.2);

}  // namespace

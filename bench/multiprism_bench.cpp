// The multi-pad widget panel as the user opens it: the dialog shown on a multi-pad of 10, 100 and
// 1,000 domains, its table built row by row, and one domain's first length typed in the table.
// The cost must grow at most linearly with the number of domains.
#include <benchmark/benchmark.h>

#include <string>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "multiprism/QARPrtMultiPrismPanelVid.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "testkit/QARMultiDomainSketch.h"

namespace {

// The dialog's father, as the definition command would be.
class PanelOwner : public QARCommand {
 public:
  PanelOwner() : QARCommand(nullptr, "MultiPadPanelOwner") {}
};

bool OpenPanelAndTypeLength(QARCommand* owner, const QARISpecObject_var& feature, double length) {
  auto* dialog = new QARPrtMultiPrismPanelVid(owner);
  dialog->SetFatherCommand(owner);
  dialog->SetFeature(feature);
  dialog->InitializeWithOkCancelPreview();
  dialog->SetVisibleFlag(1);
  auto* widget = dynamic_cast<QARPrtMultiPrismPanelVidWidget*>(dialog->GetApplicativeWidget());
  auto* table =
      widget ? dynamic_cast<QARKstVidGenericTable*>(widget->RetrieveSypNamedObject("MPrismDomainList")) : nullptr;
  auto* cell = table ? dynamic_cast<QARKstVidParameterFrame*>(table->GetItemAtRowWithProperty(1, "Limit_1")) : nullptr;
  const bool typed = cell && SUCCEEDED(cell->TypeValue(length));
  dialog->Release();
  return typed;
}

void BM_MultiPadPanelOpenedAndOneLengthTyped(benchmark::State& state) {
  FeaturePartScene scene(3);
  const int domains = static_cast<int>(state.range(0));
  QARSpecObject* body = scene.Profile()->GetFatherObject();
  QARSpecObject* sketch = QARAddMultiDomainSketch("Sketch.Domains", body, QARMathPlane(), domains);
  QARISpecObject_var feature = QARIPrtMultiPrismFactory_var(scene.Part())->CreateMultiPad(QARISpecObject_var(sketch));
  auto* owner = new PanelOwner();
  double length = 25.0;
  for (auto _ : state) {
    if (!OpenPanelAndTypeLength(owner, feature, length)) state.SkipWithError("the panel took no length");
    length = length == 25.0 ? 30.0 : 25.0;
  }
  owner->Release();
  state.SetComplexityN(domains);
}
BENCHMARK(BM_MultiPadPanelOpenedAndOneLengthTyped)->Arg(10)->Arg(100)->Arg(1000);
const bool panelGoal = RatioReporter::AddGoal("BM_MultiPadPanelOpenedAndOneLengthTyped", 1.5, true);

}  // namespace

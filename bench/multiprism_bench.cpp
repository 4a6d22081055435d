// The multi-pad widget panel as the user opens it: the dialog shown on a multi-pad of 10, 100 and
// 1,000 domains, its table built row by row, and one domain's first length typed in the table;
// and the edition with the classic panel: the command started (its list, its handles and extents
// per domain), one domain chosen in the list and its length typed, then Cancel. The cost must grow
// at most linearly with the number of domains.
#include <benchmark/benchmark.h>

#include <string>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "multiprism/QARPrtEditMultiPadCom.h"
#include "multiprism/QARPrtMultiPrismPanelVid.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/widgets.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARScriptedUser.h"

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

void BM_MultiPadClassicEditionOpenedAndOneLengthTyped(benchmark::State& state) {
  FeaturePartScene scene(3);
  QARSetVidDisplayRequired(false);
  const int domains = static_cast<int>(state.range(0));
  QARSpecObject* body = scene.Profile()->GetFatherObject();
  QARSpecObject* sketch = QARAddMultiDomainSketch("Sketch.Domains", body, QARMathPlane(), domains);
  QARISpecObject_var feature = QARIPrtMultiPrismFactory_var(scene.Part())->CreateMultiPad(QARISpecObject_var(sketch));
  QARScriptedUser user(scene.Part());
  for (auto _ : state) {
    QARCommandSelector::Get().StartCommand(new QARPrtEditMultiPadCom(feature));
    try {
      user.Select("DomainsList", "1");
      user.Type("FraEnd2", "25");
      user.Cancel();
    } catch (const ScriptFailure& failure) {
      state.SkipWithError(failure.what());
      break;
    }
  }
  state.SetComplexityN(domains);
}
BENCHMARK(BM_MultiPadClassicEditionOpenedAndOneLengthTyped)->Arg(10)->Arg(100)->Arg(1000);
const bool classicGoal = RatioReporter::AddGoal("BM_MultiPadClassicEditionOpenedAndOneLengthTyped", 1.5, true);

}  // namespace
